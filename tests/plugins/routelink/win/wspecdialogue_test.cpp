// Board preparation on Windows: the progress window lists the steps in order,
// the boxes have their captions and owners, the window goes with the command.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "NProgram.h"
#include "kovwintest.h"
#include "routefixture.h"
#include "wdprocess.h"
#include "wspecdialogue.h"

namespace {

// The program object is built once for the whole file, and both tests hand its address to their
// WSpecDialogue.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

struct Box {
  std::string caption, text;
  HWND owner;
};

// Answers the boxes "Внимание!" (Yes) and "Ошибка!" (OK) as they come, until
// stopped; each is recorded with its owner.
class BoxAnswerer {
 public:
  // The thread starts polling as soon as the object is built, so a test creates it before the call
  // that raises the boxes. A modal box holds up the test's own thread, which therefore cannot
  // answer it.
  BoxAnswerer()
      : thread([this] {
          HWND last = nullptr;  // answered already, maybe still closing
          while (!stop) {
            for (const char* caption : {"Внимание!", "Ошибка!"}) {
              // "#32770" is the window class of standard Windows dialogs, message boxes among
              // them. A box is recognised by this class together with its exact caption.
              HWND h = FindWindowA("#32770", caption);
              if (!h || !IsWindowVisible(h) || h == last) continue;
              last = h;
              // Texts and owner are read before the answer is posted, since the box may be
              // destroyed as soon as it gets the command.
              boxes.push_back({kovtest::WindowText(h), kovtest::DialogStaticText(h), GetWindow(h, GW_OWNER)});
              if (boxes.size() == 1) kovtest::SaveScreenshot(h, "routelink_box");
              // The first byte of the caption picks the button. In code page 1251 "В" is 0xC2, so
              // "Внимание!" gets Yes, while "Ошибка!" starts with 0xCE and gets OK. With the
              // literals in another encoding the comparison would no longer tell the two apart.
              PostMessageA(h, WM_COMMAND, caption[0] == '\xC2' ? IDYES : IDOK, 0);
            }
            Sleep(20);
          }
        }) {}
  ~BoxAnswerer() { Stop(); }
  // May be called twice, as a test calls it and then the destructor does: joinable() is false
  // after the first join. The vector has no lock, so boxes may be read only after this returns.
  void Stop() {
    stop = true;
    if (thread.joinable()) thread.join();
  }
  std::vector<Box> boxes;

 private:
  // Declared before the thread, as boxes is, because members are initialised in declaration order
  // and the thread uses both at once.
  std::atomic<bool> stop{false};
  std::thread thread;
};

// Reads the list box line by line in display order. LB_GETTEXT takes no buffer size, so a line
// must fit in 511 bytes and the terminating null.
std::vector<std::string> ListOf(HWND dialog) {
  std::vector<std::string> lines;
  HWND list = GetDlgItem(dialog, WDProcess::listId);
  int n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[512] = {};
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    lines.push_back(text);
  }
  return lines;
}

class WinRouteTest : public routetest::RouteTest {
 protected:
  void SetUp() override {
    RouteTest::SetUp();
    owner = CreateWindowA("STATIC", "Плата", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
  }
  void TearDown() override {
    DestroyWindow(owner);
    RouteTest::TearDown();
  }
  HWND owner = nullptr;
};

TEST_F(WinRouteTest, StepsListedBoxesOwnedWindowGone) {
  // Leads to the first box, which says that the purpose of this layer is not recognised.
  // Preparation goes on after the OK.
  DLayerManager::man.NeedLayer("Верхний слой (маска)");
  placed[1]->SetIdentInfo("R", 1, 0);
  Net("A.B");
  // The counter supplies the number of the replacement name: "A.B" becomes "XN40" in the expected
  // list.
  project->netNameCounter = 40;
  NWindow parent(owner);
  HWND shown = nullptr;
  std::vector<std::string> lines;
  BoxAnswerer answers;
  {
    WSpecDialogue dialogue(&parent, &program);
    SpecPrepare prepare(dialogue);
    ASSERT_TRUE(prepare.PrepareBoard(board));
    ASSERT_NE(dialogue.Process(), nullptr);
    // The handle is kept beyond the block, so that IsWindow can show afterwards that the window
    // went with the dialogue.
    shown = dialogue.Process()->hWnd;
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_EQ(kovtest::WindowText(shown), "Экспорт для Specctra");
    kovtest::PumpMessages(100);
    kovtest::SaveScreenshot(shown, "routelink_process");
    lines = ListOf(shown);
  }
  answers.Stop();
  EXPECT_FALSE(IsWindow(shown));
  std::vector<std::string> want = {"Преобразуется \"Конструктив\"",
                                   "Проверка нумерации",
                                   "Ренумерация",
                                   "Проверка контура платы",
                                   "Поиск слоя контура платы",
                                   "Поиск контура платы",
                                   "Проверка контура трассировки",
                                   "Поиск слоя контура трассировки",
                                   "Поиск контура границы трассировки",
                                   "Проверка цепей",
                                   "Имя цепи \"A.B\" заменено на \"XN40\"",
                                   "Проверка контактных площадок"};
  EXPECT_EQ(lines, want);
  ASSERT_EQ(answers.boxes.size(), 3u);
  EXPECT_EQ(answers.boxes[0].caption, "Ошибка!");
  EXPECT_EQ(answers.boxes[0].text.rfind("Назначение слоя \"Верхний слой (маска)\" не распознано", 0), 0u)
      << answers.boxes[0].text;
  // The error box belongs to the progress window, while the two questions below belong to the
  // window the command was given.
  EXPECT_EQ(answers.boxes[0].owner, shown);
  EXPECT_EQ(answers.boxes[1].caption, "Внимание!");
  EXPECT_EQ(answers.boxes[1].text, "Требуется ренумерация позиционных обозначений. Выполнить ее автоматически?");
  EXPECT_EQ(answers.boxes[1].owner, owner);
  EXPECT_EQ(answers.boxes[2].text, "Цепь содержит недопустимые символы. Переименовать?");
  EXPECT_EQ(answers.boxes[2].owner, owner);
}

TEST_F(WinRouteTest, AMissingRoleIsOwnedByTheProgressWindow) {
  DLayerManager& m = DLayerManager::man;
  // Renaming the pad layer takes its role away, which makes PrepareBoard fail after a single error
  // box, without the later questions.
  ASSERT_TRUE(m.SetLayerName(pads, "Прочее"));
  NWindow parent(owner);
  HWND shown = nullptr;
  BoxAnswerer answers;
  {
    WSpecDialogue dialogue(&parent, &program);
    SpecPrepare prepare(dialogue);
    EXPECT_FALSE(prepare.PrepareBoard(board));
    shown = dialogue.Process()->hWnd;
  }
  answers.Stop();
  EXPECT_FALSE(IsWindow(shown));
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "Ошибка!");
  EXPECT_EQ(answers.boxes[0].text, "Не определено ни одного слоя контактных площадок!");
  EXPECT_EQ(answers.boxes[0].owner, shown);
}

}  // namespace
