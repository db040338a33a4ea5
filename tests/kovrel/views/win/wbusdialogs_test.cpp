// The bus mode's list of nets (74) and the net-list block's dialog (77) under
// Wine, driven through their real controls and grid.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "KovObj.h"
#include "kovwintest.h"
#include "modeltest.h"
#include "mwbus.h"
#include "mwnetlist.h"
#include "scripteddialog.h"

namespace {

// Drives two modal dialogs by scripts that run while Execute is active, then checks both the
// result code and the data left behind. The bus dialog fills a list of names and keeps its history
// and last choice in statics, so its runs depend on one another's order. The net-list dialog edits
// a block inside a small project, whose board and saved form are then examined. Most checks sit
// inside the scripts, so the helpers and tests also confirm how each dialog was closed.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

using kovtest::Scripted;

// Turned into a vector of strings so that a whole list, order included, is compared in one check.
std::vector<std::string> Names(const DBusList::Names& names) {
  std::vector<std::string> out;
  for (int i = 0; i < names.Count(); ++i) out.push_back(names[i].Text());
  return out;
}

// Runs dialog 74 once: the script types and presses.
int RunBus(DBusList::Names& names, std::function<void(Scripted<WDBus>&)> script) {
  Scripted<WDBus> d(&names);
  d.script = std::move(script);
  int result = d.Execute(nullptr, &program);
  // The checks inside a script count for nothing if it was never called, so that is tested here.
  EXPECT_TRUE(d.ran);
  return result;
}

TEST(WDBus, AFaultyListStaysOpenAndAnEntryDoubleClickedActsAsOk) {
  // History and chosen are static and outlive a dialog; the exact counts and indexes below need
  // them to start empty and at 0.
  WDBus::History().Flush();
  WDBus::chosen = 0;
  DBusList::Names names(DBusList::maxNames, 0);
  EXPECT_EQ(RunBus(names,
                   [&](Scripted<WDBus>& d) {
                     HWND h = d.GetHWND();
                     EXPECT_EQ(kovtest::WindowText(h), "Ввод цепей для шины");
                     // An empty text keeps the dialog open without a box.
                     EXPECT_EQ(kovtest::PressForBox(h, IDOK, 500), "");
                     EXPECT_TRUE(d.Open());
                     // The second entry has an unclosed bracket. The whole text is refused: names
                     // stays at 0 although "A" alone is well formed.
                     d.Type(WDBus::listId, "A,B<1");
                     EXPECT_EQ(kovtest::PressForBox(h, IDOK), WDBus::syntaxError);
                     EXPECT_TRUE(d.Open());
                     EXPECT_EQ(names.Count(), 0);
                     // The range includes both ends: D<0:3> gives D0 to D3, and CLK makes five
                     // names.
                     d.Type(WDBus::listId, "D<0:3>,CLK");
                     d.Press(IDOK);
                   }),
            IDOK);
  EXPECT_EQ(Names(names), (std::vector<std::string>{"D0", "D1", "D2", "D3", "CLK"}));
  EXPECT_EQ(RunBus(names,
                   [&](Scripted<WDBus>& d) {
                     d.Type(WDBus::listId, "X,Y");
                     d.Press(IDOK);
                   }),
            IDOK);
  ASSERT_EQ(WDBus::History().Count(), 2);
  EXPECT_EQ(WDBus::chosen, 0);
  EXPECT_EQ(RunBus(names,
                   [&](Scripted<WDBus>& d) {
                     HWND h = d.GetHWND();
                     HWND list = GetDlgItem(h, WDBus::listId);
                     // The newest first, the one chosen last selected.
                     ASSERT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 2);
                     char item[64] = {};
                     SendMessageA(list, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(item));
                     EXPECT_STREQ(item, "D<0:3>,CLK");
                     EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 0);
                     EXPECT_EQ(d.Text(WDBus::listId), "X,Y");
                     EXPECT_FALSE(kovtest::SaveScreenshot(h, "wdbus").empty());
                     // Setting the selection by message sends the dialog no notification, so the
                     // double click is sent by hand: control id in the low word, code in the high
                     // word, list handle in lParam. The script presses no button, so IDOK can come
                     // only from this.
                     SendMessageA(list, CB_SETCURSEL, 1, 0);
                     SendMessageA(h, WM_COMMAND, MAKEWPARAM(WDBus::listId, CBN_DBLCLK), reinterpret_cast<LPARAM>(list));
                   }),
            IDOK);
  // Five, not seven: the list of this run replaces the X and Y left by the previous one.
  EXPECT_EQ(Names(names).size(), 5u);
  EXPECT_EQ(WDBus::chosen, 1);
  // The older entry is now the chosen one, yet using it again adds nothing to the history.
  EXPECT_EQ(WDBus::History().Count(), 2);
  // Cancel leaves no names.
  EXPECT_EQ(RunBus(names, [](Scripted<WDBus>& d) { d.Press(IDCANCEL); }), 0);
  EXPECT_EQ(names.Count(), 0);
}

// A project with a sheet, a placed symbol (pins "1", "2") on a package of
// pads "1" to "3" on the default board, and a net-list block.
struct NetListProject {
  NetListProject() : project("test", true) {
    // Layers get their defaults before objects that refer to them are created.
    DLayerManager::man.SetDefaults();
    sheet = new DSheetPic("Лист", "");
    project.Insert(sheet);
    DSymbolPic* symbol = modeltest::AddSymbol(project, "SYM");
    modeltest::PlaceSymbol(*sheet, DPoint(0, 0), symbol, modeltest::AddPackage(project, "PKG", 3));
    // Looked up after the symbol is placed. The cast gives null if no such board exists, which the
    // first net-list test asserts against.
    board = dynamic_cast<DPlatePic*>(project.FindObject(DSheetPic::defaultBoard));
    DTextProp prop;
    prop.height = 500;
    block = new DNetListPic(DPoint(0, 5000), prop);
    sheet->Insert(block);
    // A known starting text shows whether a later change reached the block or stayed in the edit
    // control.
    block->text = "старый";
  }
  // Owns the objects that the three pointers below refer to, so these are valid only as long as
  // the project lives.
  DProjectPic project;
  DSheetPic* sheet = nullptr;
  DPlatePic* board = nullptr;
  DNetListPic* block = nullptr;
};

NetTableWnd* Grid(HWND dialog) {
  // The grid control keeps its object's address in its window's extra bytes at offset 0.
  // GetWindowLongA returns 32 bits, so the address must fit in them.
  return reinterpret_cast<NetTableWnd*>(GetWindowLongA(GetDlgItem(dialog, WDNetList::gridId), 0));
}

// Types into the cell as the user does: F2, the text, Enter.
void EditCell(NetTableWnd* grid, int col, int row, const char* text) {
  // The cell is chosen by setting the fields directly; F2 then opens the editor on it. The
  // messages are sent, not posted, so the editor can be checked as soon as each call returns.
  grid->curCol = col;
  grid->curRow = row;
  SendMessageA(grid->GetHWND(), WM_KEYDOWN, VK_F2, 1);
  ASSERT_TRUE(grid->editor);
  SetWindowTextA(grid->editor->GetHWND(), text);
  SendMessageA(grid->editor->GetHWND(), WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_FALSE(grid->editor);
}

TEST(WDNetList, RowsTakeEffectAtOnceAndOnlyApplyStoresTheText) {
  NetListProject p;
  ASSERT_TRUE(p.board);
  ASSERT_EQ(p.board->parts.Count(), 1);
  NCommon::NString ident;
  // The designator is read from the placed part instead of being written into the test, so the
  // expected sentence follows whatever name the project gave it.
  p.board->parts[0]->GetIdent(ident);
  std::string designator = ident.Text();
  std::string expected = "1. Вывод 3 микросхемы " + designator + " подключить к цепи VCC\r\n";

  Scripted<WDNetList> d(p.block);
  d.script = [&](Scripted<WDNetList>& d) {
    HWND h = d.GetHWND();
    EXPECT_EQ(kovtest::WindowText(h), "Список цепей");
    EXPECT_EQ(d.Text(WDNetList::textId), "старый");
    NetTableWnd* grid = Grid(h);
    ASSERT_TRUE(grid);
    // The header counts as a row: one here with no data, three after two insertions. Deleting the
    // current row 2 then moves the cursor up to row 1.
    EXPECT_EQ(grid->rowCount, 1);
    EXPECT_STREQ(grid->GetCellText(1, 0), "Номер вывода");
    // Nothing to delete on the header row.
    d.Press(WDNetList::deleteId);
    EXPECT_EQ(p.block->rows.Count(), 0);
    d.Press(WDNetList::insertId);
    d.Press(WDNetList::insertId);
    EXPECT_EQ(p.block->rows.Count(), 2);
    EXPECT_EQ(grid->rowCount, 3);
    EXPECT_EQ(grid->curRow, 2);
    d.Press(WDNetList::deleteId);
    EXPECT_EQ(p.block->rows.Count(), 1);
    EXPECT_EQ(grid->curRow, 1);
    // Columns 0, 1 and 2 take the part, its pin and the net, the three values the automatic text
    // is built from.
    EditCell(grid, 0, 1, designator.c_str());
    EditCell(grid, 1, 1, "3");
    EditCell(grid, 2, 1, "VCC");
    EXPECT_EQ(std::string(grid->GetCellText(2, 1)), "VCC");
    d.Press(WDNetList::autoTextId);
    EXPECT_EQ(d.Text(WDNetList::textId), expected);
    EXPECT_FALSE(kovtest::SaveScreenshot(h, "wdnetlist").empty());
    d.Press(IDOK);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), IDOK);
  EXPECT_EQ(std::string(p.block->text.Text()), expected);
  ASSERT_NE(p.board->GetNet("VCC"), nullptr);

  // The pad's net is in the saved file.
  DProjectPic loaded("test", false);
  modeltest::LoadInto(loaded, modeltest::SaveOf(p.project));
  auto* board = dynamic_cast<DPlatePic*>(loaded.FindObject(DSheetPic::defaultBoard));
  ASSERT_TRUE(board && board->parts.Count() == 1);
  // Pins are indexed from zero, so pad "3" is at index 2.
  EXPECT_TRUE(board->parts[0]->pins[2].connected);
  EXPECT_STREQ(board->parts[0]->pins[2].net, "VCC");

  // Another close keeps the rows but not the text.
  Scripted<WDNetList> again(p.block);
  again.script = [&](Scripted<WDNetList>& d) {
    d.Type(WDNetList::textId, "другой");
    d.Press(WDNetList::insertId);
    d.Press(IDCANCEL);
  };
  EXPECT_EQ(again.Execute(nullptr, &program), 0);
  EXPECT_EQ(std::string(p.block->text.Text()), expected);
  // One row from the first run plus the one inserted before Cancel; the typed text was dropped.
  EXPECT_EQ(p.block->rows.Count(), 2);
}

// The errors of a block missing: the dialog's, and the grid's for each message.
TEST(WDNetList, WithoutABlockTheDialogAndTheGridRefuse) {
  try {
    WDNetList refused(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 186);
    EXPECT_STREQ(e.text, "wdnetlist");
  }
  NetListProject p;
  Scripted<WDNetList> d(p.block);
  d.script = [&](Scripted<WDNetList>& d) {
    NetTableWnd* grid = Grid(d.GetHWND());
    ASSERT_TRUE(grid);
    // The constructor refuses a null block, so the dialog is opened with a real one and the grid's
    // pointer is cleared afterwards.
    grid->block = nullptr;
    struct Case {
      int line;
      std::function<void()> send;
    } cases[] = {{114, [&] { grid->WmUser0(0, 0); }},
                 {125, [&] { grid->WmUser1(0, 0); }},
                 {142, [&] { grid->WmUser2(0, 0); }},
                 {159, [&] { grid->WmUser3(0, 0); }}};
    for (const Case& c : cases) {
      try {
        // The handlers are called directly, not through SendMessage, so an exception goes straight
        // to the catch below without crossing a window procedure. Each handler has its own code,
        // which tells which one refused.
        c.send();
        ADD_FAILURE() << c.line;
      } catch (const NCommon::NError& e) {
        EXPECT_EQ(e.code, c.line);
        EXPECT_STREQ(e.text, "wdnetlist");
      }
    }
    d.Press(IDCANCEL);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 0);
}

}  // namespace
