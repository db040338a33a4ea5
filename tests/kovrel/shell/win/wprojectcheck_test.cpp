// The project check, the sheet order and the parameter and remark dialogs in
// a frame of the test's own process; the file read back with the model.
#include <functional>

#include "projecttest.h"
#include "wdeditparam.h"

using namespace projecttest;

namespace {

// Runs fn on a thread of its own with the dialog of that caption once it
// shows, while the test's thread runs what opens it.
class OnDialog {
 public:
  OnDialog(const std::string& caption, std::function<void(HWND)> fn) {
    thread = std::thread([this, caption, fn] {
      HWND w = OwnDialog(caption, {}, 8000);
      if (!w) return;
      found = true;
      fn(w);
    });
  }
  bool Join() {
    if (thread.joinable()) thread.join();
    return found;
  }
  ~OnDialog() { Join(); }

 private:
  std::thread thread;
  bool found = false;
};

// The box that the action opens from the dialog, answered with OK; its text.
std::string BoxFrom(HWND dialog, std::function<void()> action) {
  std::vector<HWND> skip{dialog};
  action();
  HWND box = OwnDialog("Ошибка!", skip, 5000);
  if (!box) return "";
  std::string text = kovtest::DialogStaticText(box);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(20);
  return text;
}

std::vector<std::string> ListItems(HWND list) {
  std::vector<std::string> out;
  int n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char buf[64] = "";
    SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf));
    out.push_back(buf);
  }
  return out;
}

// Clicks the item of the left list of the sheet dialog.
void Pick(HWND dialog, const std::string& name) {
  HWND list = GetDlgItem(dialog, 612);
  int at = static_cast<int>(
      SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str())));
  SendMessageA(list, LB_SETCURSEL, at, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(612, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

}  // namespace

TEST_F(ProjectCommands, CheckSheetOrderParametersAndRemark) {
  std::string line = MissingLine();
  WProgram program(GetModuleHandleA(nullptr), SW_SHOW, line.c_str());
  ASSERT_TRUE(Launch(program));
  WProjectWindow* window = frame->GetProjectWindow();
  DeleteFileA((dir + "q.kvp").c_str());
  DeleteFileA((dir + "q.bak").c_str());
  kovtest::PumpMessages(200);
  DProjectPic* project = window->projects[0].project;

  // The check of a project without boards.
  std::vector<Seen> seen = Run(198, {{"Сообщение!", "", IDOK}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Ошибок не обнаружено.");
  // A part taken off its board leaves two pin points of a net.
  auto* board = new DPlatePic("B", "");
  project->Insert(board);
  auto* part = new DPrtImpPic(nullptr);
  part->pins.Add(DPrtImpPin());
  part->pins.Add(DPrtImpPin());
  board->parts.Add(part);
  part->owner = board;
  auto* net = new DPlateNetPic("N");
  board->Insert(net);
  net->InsertPinPoint(part, 0);
  net->InsertPinPoint(part, 1);
  board->parts.TakeOut(part);
  part->owner = nullptr;
  project->modified = 0;
  EXPECT_EQ(frame->GetCommandState(116), 0);
  seen = Run(198, {{"Сообщение!", "", IDOK}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Удалено 2 повисших компонентов.");
  EXPECT_EQ(frame->GetCommandState(116), 1);
  DBasePic::Dispose(part);

  // Sheets numbered 2, 0, 1 are listed by number and renumbered in the new order.
  const char* sheetNames[3] = {"A", "B", "C"};
  const int numbers[3] = {2, 0, 1};
  DSheetPic* sheets[3];
  for (int i = 0; i < 3; ++i) {
    sheets[i] = new DSheetPic(sheetNames[i], "");
    project->Insert(sheets[i]);
  }
  for (int i = 0; i < 3; ++i) sheets[i]->sheetNumber = numbers[i];
  std::vector<std::string> listed, afterClear, leftWhenRefused, rightWhenRefused;
  std::string refusal;
  project->modified = 0;
  {
    OnDialog d("Изменение порядка листов схем", [&](HWND w) {
      listed = ListItems(GetDlgItem(w, 612));
      kovtest::SaveScreenshot(w, "wdsheetnum");
      Pick(w, "C");
      Pick(w, "A");
      SendMessageA(w, WM_COMMAND, 614, 0);
      afterClear = ListItems(GetDlgItem(w, 612));
      Pick(w, "C");
      Pick(w, "A");
      refusal = BoxFrom(w, [&] { PostMessageA(w, WM_COMMAND, IDOK, 0); });
      leftWhenRefused = ListItems(GetDlgItem(w, 612));
      rightWhenRefused = ListItems(GetDlgItem(w, 613));
      Pick(w, "B");
      PostMessageA(w, WM_COMMAND, IDOK, 0);
    });
    SendMessageA(window->GetHWND(), WM_COMMAND, 221, 0);
    ASSERT_TRUE(d.Join());
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(afterClear, (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(refusal, "Исходный список должен быть пустой");
  EXPECT_EQ(leftWhenRefused, (std::vector<std::string>{"B"}));
  EXPECT_EQ(rightWhenRefused, (std::vector<std::string>{"C", "A"}));
  EXPECT_EQ(sheets[2]->sheetNumber, 0);
  EXPECT_EQ(sheets[0]->sheetNumber, 1);
  EXPECT_EQ(sheets[1]->sheetNumber, 2);
  // Confirmed changes are the project's: the close asks about them.
  EXPECT_EQ(project->modified, 1);
  project->modified = 0;

  // The remark and a document's parameters through dialog 37.
  bool programsShown = true;
  std::string shownRemark;
  {
    OnDialog d("Параметры", [&](HWND w) {
      programsShown = IsWindowVisible(GetDlgItem(w, 444)) != 0;
      shownRemark = kovtest::WindowText(GetDlgItem(w, 449));
      kovtest::SetRemoteText(GetDlgItem(w, 449), "Строка 1\r\nСтрока 2");
      kovtest::SaveScreenshot(w, "wdeditremark");
      PostMessageA(w, WM_COMMAND, IDOK, 0);
    });
    SendMessageA(window->GetHWND(), WM_COMMAND, 222, 0);
    ASSERT_TRUE(d.Join());
  }
  EXPECT_FALSE(programsShown);
  EXPECT_EQ(shownRemark, "<html><body><h3 align=\"center\">Пустой проект</h3></body></html>");
  EXPECT_STREQ(project->remark.Text(), "Строка 1\r\nСтрока 2");
  EXPECT_EQ(project->modified, 1);
  sheets[0]->param = "R=1\r\nC=2";
  std::string shownParams;
  {
    OnDialog d("Параметры", [&](HWND w) {
      shownParams = kovtest::WindowText(GetDlgItem(w, 449));
      kovtest::SetRemoteText(GetDlgItem(w, 449), "R=10\r\nU=5");
      PostMessageA(w, WM_COMMAND, IDOK, 0);
    });
    WDEditParam dialog(sheets[0]);
    EXPECT_EQ(dialog.Execute(frame, currentProgram), 1);
    ASSERT_TRUE(d.Join());
  }
  EXPECT_EQ(shownParams, "R=1\r\nC=2");
  EXPECT_STREQ(sheets[0]->param.Text(), "R=10\r\nU=5");
  {
    OnDialog d("Параметры", [&](HWND w) {
      kovtest::SetRemoteText(GetDlgItem(w, 449), "X=0");
      PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
    });
    WDEditParam dialog(sheets[0]);
    EXPECT_EQ(dialog.Execute(frame, currentProgram), 0);
    ASSERT_TRUE(d.Join());
  }
  EXPECT_STREQ(sheets[0]->param.Text(), "R=10\r\nU=5");
  try {
    WDEditParam none(nullptr);
    ADD_FAILURE();
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 17);
    EXPECT_STREQ(e.text, "wdeditparam.cpp");
  }

  // Saved: the repaired board, the sheet numbers, the texts.
  Command(117, {{saveTitle, dir + "q", 0}});
  {
    Saved saved(dir + "q.kvp");
    ASSERT_EQ(saved.project.boards.Count(), 1);
    EXPECT_EQ(saved.project.boards[0]->nets.Count(), 0);
    EXPECT_STREQ(saved.project.remark.Text(), "Строка 1\r\nСтрока 2");
    ASSERT_EQ(saved.project.sheets.Count(), 3);
    for (DSheetPic* s : saved.project.sheets) {
      if (std::string(s->GetName()) == "A") {
        EXPECT_EQ(s->sheetNumber, 1);
        EXPECT_STREQ(s->param.Text(), "R=10\r\nU=5");
      }
      if (std::string(s->GetName()) == "B") {
        EXPECT_EQ(s->sheetNumber, 2);
      }
      if (std::string(s->GetName()) == "C") {
        EXPECT_EQ(s->sheetNumber, 0);
      }
    }
  }
  project->modified = 0;
  SendMessageA(frame->GetHWND(), WM_CLOSE, 0, 0);
}
