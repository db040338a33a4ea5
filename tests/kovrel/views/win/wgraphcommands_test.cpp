// The graphic windows' command table under Wine, on a mode holder of its own:
// the command states, paste from the real clipboard, undo, the tools and the
// coordinate entry with its real dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "KovObj.h"
#include "dcoordentry.h"
#include "dgraphtools.h"
#include "dmode.h"
#include "drulermode.h"
#include "dviewer.h"
#include "dviewtransform.h"
#include "dzoommode.h"
#include "kovwintest.h"
#include "wdentercoord.h"
#include "wgraphcommands.h"

namespace {

// Exercises the command table without a graphic window: the commands get a null window, a stub
// viewer and a select mode that records what it is asked. Tests query a command's state or run it,
// then look at the viewer's modes, the recorded keys and points, or the sheet. Paste reads the
// real clipboard, so tests that depend on it set its content first. Commands that open a dialog
// block until it closes, so a driver that answers it is set up beforehand. The last coordinate
// entry is static and outlives a test.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

// Counts redraws instead of painting, so a test can tell whether a command asked for one.
// CreateEditor gives null, so no text editor is available here.
class Holder : public DViewer {
 public:
  void ResumeMode(DMode*) override {}
  void Redraw() override { ++redraws; }
  DProp* GetDefProp() override { return &prop; }
  DEnvir* GetViewOptions() override { return DEnvir::envir; }
  DEditor* CreateEditor(const char*, DTextProp*) override { return nullptr; }
  DProp prop;
  int redraws = 0;
};

// Reports whatever command number it was built with, which lets one class stand for the select
// mode (106) or a tool (107). CanPaste agrees to a single mask and logs the masks it was asked
// about, so a test can also prove that it was not asked.
class Recording : public DMode {
 public:
  Recording(DViewer* v, DOwnerPic* d, int command) : DMode(v, d), command(command) {}
  bool CanCopy() override { return canCopy; }
  bool CanPaste(unsigned mask) override {
    asked.push_back(mask);
    return mask == accepted;
  }
  const char* GetPrompt() override { return ""; }
  const char* GetName() override { return "Recording"; }
  const char* GetGuideName() override { return ""; }
  int GetCursor() override { return 0; }
  int GetCommand() override { return command; }
  int command;
  bool canCopy = false;
  unsigned accepted = 5;
  std::vector<unsigned> asked;
};

// Lends the base the addresses of its own factor, grid and down, so a test sees directly what a
// command changed. The base is constructed before these members, so their values are not yet set
// while its constructor runs. The overrides record the call and do nothing else.
class Commands : public WGraphCommands {
 public:
  Commands(NWindow* w, DViewer* v) : WGraphCommands(w, v, &factor, &grid, &down) {}
  void SendModeCommand(int code) override { keys.push_back(code); }
  void EnterPoint(DPoint p) override { entered.push_back(p); }
  void FitWindow() override { ++fits; }
  double factor = 1000;
  DPoint grid = DPoint(2500, 2500);
  DPoint down;
  std::vector<int> keys;
  std::vector<DPoint> entered;
  int fits = 0;
};

// The holder is declared before the commands because they are built with its address. The sheet is
// both in the project and the holder's document, and the recording mode is installed as the select
// mode under number 106.
struct Fixture {
  Fixture() : project("test", true), sheet(new DSheetPic("Лист1", "")), commands(nullptr, &holder) {
    project.Insert(sheet);
    holder.document = sheet;
    select = new Recording(&holder, sheet, 106);
    holder.SetSelectMode(select);
  }
  // Folds the two answers into one number: -1 when the table does not know the command, otherwise
  // the state it wrote.
  int State(int id) {
    int state = -1;
    return commands.State(id, state) ? state : -1;
  }
  DProjectPic project;
  DSheetPic* sheet;
  Holder holder;
  Commands commands;
  Recording* select;
  DLineProp lineProp;
};

// Replaces the clipboard's content; format 0 just leaves it empty. After SetClipboardData succeeds
// the system owns the memory block, so it is not freed here. A failed assertion leaves this
// helper, not the calling test.
void PutClipboard(UINT format, const void* data, size_t size) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  if (format) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(h), data, size);
    GlobalUnlock(h);
    SetClipboardData(format, h);
  }
  CloseClipboard();
}

}  // namespace

TEST(WGraphCommands, StatesWithTheSelectModeAndNothingSelected) {
  Fixture f;
  // Paste (124) depends on the clipboard, so leftovers from another program or test must go first.
  PutClipboard(0, nullptr, 0);
  struct Case {
    // 0 is grey, 1 is enabled, 3 is enabled and shown pressed, and -1 marks a command the table
    // does not know. The select mode is active, hence 3 for 106; nothing has been done yet, hence
    // 0 for undo (215).
    int id, state;
  } cases[] = {{122, 0}, {123, 0}, {126, 0}, {158, 0}, {124, 0},  {127, 1},   {106, 3}, {107, 1}, {108, 1}, {109, 1},
               {110, 1}, {111, 1}, {192, 1}, {217, 1}, {147, 1},  {208, 1},   {103, 1}, {129, 1}, {133, 1}, {135, 1},
               {138, 1}, {139, 1}, {154, 1}, {160, 1}, {214, 1},  {215, 0},   {136, 1}, {137, 1}, {171, 1}, {119, 1},
               {120, 1}, {121, 1}, {130, 1}, {168, 1}, {999, -1}, {3025, -1}, {260, -1}};
  for (const Case& c : cases) EXPECT_EQ(f.State(c.id), c.state) << c.id;
  f.select->canCopy = true;
  // Paste is left out of this list: it follows the clipboard and CanPaste, not CanCopy.
  for (int id : {122, 123, 126, 158}) EXPECT_EQ(f.State(id), 1) << id;
}

TEST(WGraphCommands, ATemporaryModeShowsItsOwnButtonPressed) {
  Fixture f;
  f.holder.SetMode(new Recording(&f.holder, f.sheet, 107));
  EXPECT_EQ(f.State(107), 3);
  EXPECT_EQ(f.State(106), 1);
  EXPECT_EQ(f.State(127), 0) << "select-all only in the select mode";
  // The ruler runs over mode 107 without replacing it, yet the pressed button moves to 208: the
  // state follows the active mode, not the current one underneath.
  f.holder.CallMode(new DRulerMode(&f.holder, f.sheet, 100.0));
  EXPECT_EQ(f.State(208), 3);
  EXPECT_EQ(f.State(107), 1);
}

TEST(WGraphCommands, TheZoomToolsRunOverTheCurrentModeOnTheView) {
  Fixture f;
  // The command counts as handled even though there is no view and no mode is started.
  EXPECT_TRUE(f.commands.Command(136));
  EXPECT_FALSE(f.holder.GetTempMode()) << "no view to change";
  DViewTransform view;
  view.width = 200;
  view.height = 100;
  f.commands.view = &view;
  for (int id : {136, 137, 171}) {
    EXPECT_TRUE(f.commands.Command(id));
    ASSERT_TRUE(f.holder.GetTempMode()) << id;
    EXPECT_EQ(f.holder.GetTempMode()->GetCommand(), id);
    EXPECT_EQ(f.holder.GetCurrentMode(), f.select);
    EXPECT_EQ(f.State(id), 3) << id;
  }
  // The loop ended with 171, so its mode is still the temporary one. It has to point at the view's
  // own scale and centre to change them, which is why addresses are compared; the client size is
  // compared by value.
  auto* window = dynamic_cast<DZoomWindowMode*>(f.holder.GetTempMode());
  ASSERT_TRUE(window);
  EXPECT_EQ(window->scale, &view.scale);
  EXPECT_EQ(window->centre, &view.centre);
  EXPECT_EQ(window->clientWidth, 200);
  EXPECT_EQ(window->clientHeight, 100);
}

TEST(WGraphCommands, WithoutAModeEditCommandsAreGrey) {
  Fixture f;
  Holder empty;
  Commands commands(nullptr, &empty);
  // With text on the clipboard, a grey paste can come only from the missing mode.
  const char text[] = "текст";
  PutClipboard(CF_TEXT, text, sizeof text);
  for (int id : {122, 123, 124, 126, 158, 127}) {
    int state = -1;
    EXPECT_TRUE(commands.State(id, state));
    EXPECT_EQ(state, 0) << id;
  }
  int state = -1;
  EXPECT_TRUE(commands.State(107, state));
  EXPECT_EQ(state, 1);
}

TEST(WGraphCommands, PasteFollowsTheClipboard) {
  Fixture f;
  UINT format = RegisterClipboardFormatA("KOVREL_Clipboard");
  // The block begins with a 32-bit mask that is passed to CanPaste. The recording mode accepts 5,
  // so 5 enables paste and 6 leaves it grey.
  uint32_t accepted = 5, refused = 6;
  PutClipboard(format, &accepted, sizeof accepted);
  EXPECT_EQ(f.State(124), 1);
  PutClipboard(format, &refused, sizeof refused);
  EXPECT_EQ(f.State(124), 0);
  // Three bytes cannot hold the four-byte mask. Padded with a zero they would read as 5 and be
  // accepted, so the empty log below shows that the mode was not even asked.
  const char shortBlock[3] = {5, 0, 0};
  PutClipboard(format, shortBlock, sizeof shortBlock);
  f.select->asked.clear();
  EXPECT_EQ(f.State(124), 0) << "a block without a whole mask";
  EXPECT_TRUE(f.select->asked.empty());

  const char text[] = "abc";
  PutClipboard(CF_TEXT, text, sizeof text);
  // Plain text carries no mask of its own, so the mode is asked with textMask instead, and its
  // refusal still greys the command.
  f.select->accepted = WGraphCommands::textMask;
  EXPECT_EQ(f.State(124), 1);
  f.select->accepted = 5;
  EXPECT_EQ(f.State(124), 0);

  // Held open by another thread: grey, and no box.
  PutClipboard(format, &accepted, sizeof accepted);
  // The first event tells this thread that the clipboard is held, the second lets the other thread
  // release it. The 5000 ms limits keep a failure from hanging the run.
  HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr), done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread holder([&] {
    // Wine tells the openers apart by their windows.
    HWND own = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    OpenClipboard(own);
    SetEvent(opened);
    WaitForSingleObject(done, 5000);
    CloseClipboard();
    DestroyWindow(own);
  });
  WaitForSingleObject(opened, 5000);
  EXPECT_EQ(f.State(124), 0);
  EXPECT_FALSE(kovtest::FindOwnWindow("#32770", 200));
  SetEvent(done);
  // The join guarantees that the clipboard is closed before the state is asked again and that
  // nobody still waits on the handles.
  holder.join();
  EXPECT_EQ(f.State(124), 1);
  CloseHandle(opened);
  CloseHandle(done);
  PutClipboard(0, nullptr, 0);
}

TEST(WGraphCommands, EditCommandsGoToTheModeAsKeys) {
  Fixture f;
  for (int id : {122, 123, 124, 126, 127, 158}) EXPECT_TRUE(f.commands.Command(id));
  // The keys follow the order of the loop: 122 gives 1017, 123 gives 1019, 124 gives 1018. They
  // are sent although canCopy is false here, so Command does not consult the state; the mode has
  // to cope with a key it cannot serve.
  EXPECT_EQ(f.commands.keys, std::vector<int>({1017, 1019, 1018, 1014, 1020, 1021}));
  EXPECT_FALSE(f.commands.Command(3025));
  EXPECT_FALSE(f.commands.Command(261));
  EXPECT_TRUE(f.commands.Command(135));
  EXPECT_EQ(f.commands.fits, 1);
  EXPECT_TRUE(f.commands.Command(160));
  EXPECT_EQ(f.holder.redraws, 1);
}

// Each row of the tool table, on a sheet: offered, its mode started by its
// command and shown pressed, a measurement over the select mode; a row for
// other kinds of document is not the table's there.
TEST(WGraphCommands, EachToolOfTheTableStartsItsModeWhereItFits) {
  // With an empty table the loop would check nothing and the test would still pass.
  ASSERT_GT(graphToolCount, 0);
  for (int i = 0; i < graphToolCount; ++i) {
    const DGraphTool& tool = graphTools[i];
    // A fresh fixture for each row, so a mode started by one tool cannot affect the next.
    Fixture f;
    // The zoom tools change the window's view.
    DViewTransform view;
    view.width = 200;
    view.height = 100;
    f.commands.view = &view;
    if (!tool.Fits(f.sheet)) {
      EXPECT_EQ(f.State(tool.command), -1) << tool.command;
      EXPECT_FALSE(f.commands.Command(tool.command)) << tool.command;
      continue;
    }
    EXPECT_EQ(f.State(tool.command), 1) << tool.command;
    EXPECT_TRUE(f.commands.Command(tool.command)) << tool.command;
    DMode* mode = f.holder.GetActiveMode();
    ASSERT_TRUE(mode) << tool.command;
    EXPECT_EQ(mode->GetCommand(), tool.command);
    EXPECT_EQ(f.State(tool.command), 3) << tool.command;
    // A measurement runs over the select mode; the others replace it.
    EXPECT_EQ(f.holder.GetCurrentMode() == f.select, f.holder.GetTempMode() == mode) << tool.command;
  }
}

TEST(WGraphCommands, ToolsBecomeTheModeAndEndModeReturnsToSelect) {
  Fixture f;
  struct Case {
    int id;
  } tools[] = {{107}, {108}, {109}, {110}, {111}, {147}, {192}, {217}};
  for (const Case& c : tools) {
    EXPECT_TRUE(f.commands.Command(c.id));
    ASSERT_TRUE(f.holder.GetCurrentMode()) << c.id;
    EXPECT_EQ(f.holder.GetCurrentMode()->GetCommand(), c.id);
    EXPECT_EQ(f.State(c.id), 3) << c.id;
  }
  EXPECT_TRUE(f.commands.Command(106));
  EXPECT_EQ(f.holder.GetCurrentMode(), f.select);
  // 217 was the last tool in the list, so it is the one remembered when 106 brings back the same
  // select mode object.
  EXPECT_EQ(f.holder.GetPreviousMode()->GetCommand(), 217);
  EXPECT_TRUE(f.commands.Command(208));
  ASSERT_TRUE(f.holder.GetTempMode());
  EXPECT_EQ(f.holder.GetTempMode()->GetCommand(), 208);
  EXPECT_EQ(f.holder.GetCurrentMode(), f.select);

  // Only graphic documents take tools.
  DAliasPic alias;
  f.holder.document = &alias;
  try {
    f.commands.Command(107);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "wgraphwindow");
  }
  // The alias is destroyed before the fixture, so the holder must not keep pointing at it.
  f.holder.document = f.sheet;
}

TEST(WGraphCommands, UndoTurnsGreyOnceTheLastActionIsUndone) {
  Fixture f;
  EXPECT_EQ(f.State(215), 0);
  // Inserted through the mode, not straight into the sheet, so that the action can be undone.
  f.select->InsertObject(new DLinePic(DPoint(0, 0), DPoint(100, 0), f.lineProp));
  EXPECT_EQ(f.State(215), 1);
  EXPECT_EQ(f.sheet->graphics.Count(), 1);
  int redraws = f.holder.redraws;
  EXPECT_TRUE(f.commands.Command(215));
  EXPECT_EQ(f.sheet->graphics.Count(), 0);
  EXPECT_EQ(f.holder.redraws, redraws + 1);
  EXPECT_EQ(f.State(215), 0);
  EXPECT_TRUE(f.commands.Command(215)) << "nothing left: nothing happens";
}

TEST(WGraphCommands, TypedCoordinatesReachTheMode) {
  Fixture f;
  f.commands.down = DPoint(5000, 5000);
  // Clears what an earlier test may have left in the static entry.
  DCoordEntry::shared = DCoordEntry();
  struct Entry {
    const char *x, *y;
    bool relative;
    // Typed values are multiplied by the factor of 1000, and an accepted point becomes the base
    // for the next relative one. Absolute 2 gives 2000, whatever the starting point; relative 10
    // gives 2000 + 10000 = 12000; relative 1 gives 13000.
    int wantX, wantY;
  } entries[] = {{"2", "0", false, 2000, 0}, {"10", "5", true, 12000, 5000}, {"1", "1", true, 13000, 6000}};
  for (const Entry& e : entries) {
    {
      kovtest::DialogDriver driver("Ввод координат", [&](HWND h) {
        SetDlgItemTextA(h, WDEnterCoord::xId, e.x);
        SetDlgItemTextA(h, WDEnterCoord::yId, e.y);
        CheckDlgButton(h, WDEnterCoord::relativeId, e.relative ? BST_CHECKED : BST_UNCHECKED);
        PostMessageA(h, WM_COMMAND, IDOK, 0);
      });
      EXPECT_TRUE(f.commands.Command(103));
    }
    ASSERT_FALSE(f.commands.entered.empty());
    EXPECT_EQ(f.commands.entered.back().x, e.wantX) << e.x;
    EXPECT_EQ(f.commands.entered.back().y, e.wantY) << e.y;
  }
  EXPECT_EQ(f.commands.entered.size(), 3u);

  // Cancel: nothing; a digit starts the X field.
  std::string shown;
  {
    kovtest::DialogDriver driver("Ввод координат", [&](HWND h) {
      shown = kovtest::WindowText(GetDlgItem(h, WDEnterCoord::xId));
      SetDlgItemTextA(h, WDEnterCoord::xId, "99");
      PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    });
    f.commands.EnterCoordinates('5');
  }
  EXPECT_EQ(shown, "5");
  EXPECT_EQ(f.commands.entered.size(), 3u);
  EXPECT_EQ(f.commands.down.x, 13000);
  // The X of the last accepted entry: neither the digit 5 nor the typed 99 is stored on cancel.
  EXPECT_EQ(DCoordEntry::shared.x, 1.0);
}

TEST(WGraphCommands, GridAndUnitsDialogsChangeTheWindowsValues) {
  Fixture f;
  {
    kovtest::DialogDriver driver("Сетка", [&](HWND h) {
      // A comma works as the decimal separator: 1,25 times the factor of 1000 gives 1250.
      SetDlgItemTextA(h, 420, "1,25");
      SetDlgItemTextA(h, 438, "5");
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(f.commands.Command(138));
  }
  EXPECT_EQ(f.commands.grid.x, 1250);
  EXPECT_EQ(f.commands.grid.y, 5000);
  EXPECT_EQ(f.holder.redraws, 1);
  {
    kovtest::DialogDriver driver("Единицы измерений", [&](HWND h) {
      SetDlgItemTextA(h, 425, "2540");
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(f.commands.Command(139));
  }
  EXPECT_EQ(f.commands.factor, 2540.0);
  EXPECT_EQ(f.holder.redraws, 1) << "no redraw for the units";
}

TEST(WGraphCommands, ParametersEditTheDocumentAndMarkTheProject) {
  Fixture f;
  f.sheet->param = "R=1";
  // Cleared so that the 1 checked below comes from this command and not from setting up the
  // project.
  f.project.modified = 0;
  std::string shown;
  {
    kovtest::DialogDriver driver("Параметры", [&](HWND h) {
      char text[64] = "";
      GetDlgItemTextA(h, 449, text, sizeof text);
      shown = text;
      SetDlgItemTextA(h, 449, "R=2");
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(f.commands.Command(130));
  }
  EXPECT_EQ(shown, "R=1");
  EXPECT_STREQ(f.sheet->param.Text(), "R=2");
  EXPECT_EQ(f.project.modified, 1);
  // No window of a kind: export and import have no list and open nothing.
  EXPECT_TRUE(f.commands.Command(120));
  EXPECT_TRUE(f.commands.Command(121));
}
