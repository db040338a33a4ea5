// The base maintenance dialog under Wine, run through PBaseControl as a plug-in
// would: a new base, in-place edits written back on close, Ins, the column
// fill between the marks and the menu.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "pbasefixture.h"
#include "wcontrolbase.h"
#include "wdpbase.h"

using pbasefixture::CellPoint;
using pbasefixture::Rec;

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

const char* const caption = "Обслуживание базы [Резисторы]";

WControlBase* Grid(HWND d) { return dialogscript::Object<WControlBase>(GetDlgItem(d, WDPBase::gridId)); }

// Types text into the current cell through the in-place editor and Enter.
void Type(WControlBase* g, int col, int row, const char* text) {
  // MoveCursor takes steps relative to the current cell, hence the differences.
  g->MoveCursor(col - g->curCol, row - g->curRow, false);
  RedrawWindow(g->GetHWND(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // F2 opens the editor as a window of its own, so the text and Enter go to the editor and not to
  // the grid.
  SendMessageA(g->GetHWND(), WM_KEYDOWN, VK_F2, 0);
  ASSERT_NE(g->editor, nullptr);
  SetWindowTextA(g->editor->GetHWND(), text);
  SendMessageA(g->editor->GetHWND(), WM_KEYDOWN, VK_RETURN, 0);
}

// A body that cannot be written.
struct FullFile : NCommon::NMemoryFile {
  FullFile() : NMemoryFile(16, 16) {}
  void Write(const void*, int) override { throw NCommon::NError(7, "Диск полон"); }
};

class WDPBaseTest : public pbasefixture::PBaseTest {
 protected:
  // Closes the dialog after the script, and closing is what writes the edits back. Checks on the
  // stored base therefore belong after Run, while checks on the grid belong inside the script.
  int Run(std::function<void(HWND, WControlBase*)> script) {
    bool clean = false;
    int end = dialogscript::Play(
        {{caption,
          [&](HWND d) {
            script(d, Grid(d));
            dialogscript::Command(d, IDCANCEL);
          }}},
        [&] { return PBaseControl(&parent, &info); }, clean);
    EXPECT_TRUE(clean);
    return end;
  }
  DDataBasePic* Base() { return dynamic_cast<DDataBasePic*>(project->FindObject("RES")); }
  // Reads the stored content through a new table and not the grid, so it shows what reached the
  // project. RES must exist, since its content is used directly.
  std::vector<std::string> Column(int field) {
    PBTableRead t(size, Base()->content);
    std::vector<std::string> out;
    for (int i = 0; i < t.Count(); ++i) out.push_back(Cell(t, field, i));
    return out;
  }
};

}  // namespace

// The project starts without a base, so the dialog itself has to create RES; the lookup inside the
// script shows that it exists while the dialog is still open.
TEST_F(WDPBaseTest, NewBaseShowsOneEmptyRecordAndEditsAreWrittenBack) {
  int rows = -1, cols = -1, type = -1;
  std::string head, title;
  EXPECT_EQ(Run([&](HWND d, WControlBase* g) {
              title = kovtest::WindowText(d);
              DContainerPic* made = project->FindObject("RES");
              type = made ? made->GetObjType() : -1;
              rows = g->rowCount;
              cols = g->colCount;
              head = g->GetCellText(3, 0);
              Type(g, 0, 1, "R1");
              Type(g, 3, 1, "4.7 кОм");
              EXPECT_FALSE(kovtest::SaveScreenshot(d, "wdpbase").empty());
            }),
            0);
  EXPECT_EQ(title, caption);
  EXPECT_EQ(type, otDataBase);
  EXPECT_EQ(rows, 2) << "the captions and one empty record";
  EXPECT_EQ(cols, 4);
  EXPECT_EQ(head, "Сопротивление");
  EXPECT_TRUE(project->modified);

  // The expected bytes are a 4-byte record size followed by one zeroed record, with the name at
  // its start and the value at the offset of field 3.
  std::vector<char> want(4 + size, 0);
  int32_t bytes = size;
  std::memcpy(want.data(), &bytes, 4);
  std::strcpy(want.data() + 4, "R1");
  PSetPhis(want.data() + 4 + fields[3].offset, PBPhisValue{4700, 0, 0});
  ASSERT_EQ(Base()->content.Length(), static_cast<int>(want.size()));
  EXPECT_EQ(std::memcmp(Base()->content.Data(), want.data(), want.size()), 0);
}

// Starts with R1 and R2 in rows 1 and 2. Ins on row 2 gives R1, R2, R2, four rows with the
// captions. The add command appends an empty record, and deleting row 1 takes R1 away, which
// leaves R2, R2 and the empty one, again four rows.
TEST_F(WDPBaseTest, InsCopiesTheCurrentRecordAndTheButtonsReachTheGrid) {
  MakeBase({{"R1", "К1", "PKG", {100, 0, 0}}, {"R2", "К1", "PKG", {200, 0, 0}}});
  EXPECT_EQ(Run([&](HWND d, WControlBase* g) {
              g->MoveCursor(0, 2 - g->curRow, false);
              SendMessageA(g->GetHWND(), WM_KEYDOWN, VK_INSERT, 0);
              EXPECT_EQ(g->rowCount, 4);
              g->MoveCursor(0, -g->curRow, false);
              dialogscript::Command(d, WControlBase::cmAdd);  // the "Добавить" button: a zeroed record
              g->MoveCursor(0, 1 - g->curRow, false);
              dialogscript::Command(d, WControlBase::cmDelete);
              EXPECT_EQ(g->rowCount, 4);
            }),
            0);
  EXPECT_EQ(Column(0), std::vector<std::string>({"R2", "R2", ""}));
  EXPECT_EQ(Column(3), std::vector<std::string>({"200  Ом", "200  Ом", ""}));
}

// Row 1 is A, so marks 2 and 5 span B to E, and B's 200 Ом is copied down to the rest. Marks set
// in reverse give the same result, an end of 9 fills no further than the last record, and 7 with 9
// changes nothing. In the last case E is deleted after being marked, and the fill covers C and D.
TEST_F(WDPBaseTest, SpreadCopiesBetweenTheMarksInsideTheTableOnly) {
  struct Case {
    int start, end, deleteRow;
    std::vector<std::string> values;
  } cases[] = {
      {2, 5, 0, {"100  Ом", "200  Ом", "200  Ом", "200  Ом", "200  Ом"}},
      {5, 2, 0, {"100  Ом", "200  Ом", "200  Ом", "200  Ом", "200  Ом"}},
      {2, 9, 0, {"100  Ом", "200  Ом", "200  Ом", "200  Ом", "200  Ом"}},
      {7, 9, 0, {"100  Ом", "200  Ом", "300  Ом", "400  Ом", "500  Ом"}},
      {2, 5, 5, {"100  Ом", "200  Ом", "200  Ом", "200  Ом"}},
  };
  DDataBasePic* base = nullptr;
  for (const Case& c : cases) {
    // Each case needs fresh values. The old base leaves the project before it is disposed of, so
    // the project does not hold a freed object and Base() finds the new one.
    if (base) {
      project->Remove(base);
      DBasePic::Dispose(base);
    }
    base = MakeBase({{"A", "", "", {100, 0, 0}},
                     {"B", "", "", {200, 0, 0}},
                     {"C", "", "", {300, 0, 0}},
                     {"D", "", "", {400, 0, 0}},
                     {"E", "", "", {500, 0, 0}}});
    Run([&](HWND, WControlBase* g) {
      // Puts the cursor in the resistance column; the later moves shift rows only, so both marks
      // lie in that column.
      g->MoveCursor(3 - g->curCol, c.start - g->curRow, false);
      SendMessageA(g->GetHWND(), WM_COMMAND, WControlBase::cmMarkStart, 0);
      g->MoveCursor(0, c.end - g->curRow, false);
      SendMessageA(g->GetHWND(), WM_COMMAND, WControlBase::cmMarkEnd, 0);
      if (c.deleteRow) {
        g->MoveCursor(0, c.deleteRow - g->curRow, false);
        SendMessageA(g->GetHWND(), WM_COMMAND, WControlBase::cmDelete, 0);
      }
      SendMessageA(g->GetHWND(), WM_COMMAND, WControlBase::cmSpread, 0);
    });
    EXPECT_EQ(Column(3), c.values) << c.start << ".." << c.end;
    EXPECT_EQ(Column(0).size(), c.values.size());
    EXPECT_EQ(Column(0)[2], "C") << "the other columns stay";
  }
}

TEST_F(WDPBaseTest, TheContextMenuAndMissingArguments) {
  std::vector<std::string> items;
  Run([&](HWND, WControlBase* g) {
    HMENU popup = GetSubMenu(g->menu.GetHMenu(), 0);
    char text[64];
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
      UINT id = GetMenuItemID(popup, i);
      // GetMenuItemID gives 0 for a separator, which has no text to compare.
      if (id == 0) continue;
      GetMenuStringA(popup, i, text, sizeof text, MF_BYPOSITION);
      items.push_back(std::to_string(id) + " " + text);
    }
    EXPECT_EQ(g->GetCommandState(WControlBase::cmCreate), 1);
  });
  EXPECT_EQ(items, std::vector<std::string>({"594 Пометить &начало", "595 Пометить &конец", "596 &Размножить значение",
                                             "597 &Выбрать...", "598 &Создать...", "600 &Добавить запись",
                                             "601 &Удалить запись"}));
  for (int i = 0; i < 2; ++i) {
    try {
      PBaseControl(i ? &parent : nullptr, i ? nullptr : &info);
      ADD_FAILURE() << "no error";
    } catch (const NCommon::NError& e) {
      EXPECT_EQ(e.code, 41);
      EXPECT_STREQ(e.text, "wdpbase");
    }
  }
}

// Plays its own steps instead of using Run, because closing the dialog opens an error box that
// needs a second step.
TEST_F(WDPBaseTest, AFailedWriteBackIsShown) {
  FullFile full;
  std::string shown;
  bool clean = false;
  dialogscript::Play(
      {{caption,
        [&](HWND d) {
          WControlBase* g = Grid(d);
          // The grid keeps a raw pointer, so the old table is deleted before it is replaced. The
          // file full is declared outside the dialog's run because the new table writes to it when
          // the dialog closes.
          delete g->table;
          g->table = new PBTableWrite(size, &full);
          Type(g, 0, 1, "R1");
          dialogscript::Command(d, IDCANCEL);
        }},
       {"Ошибка!",
        [&](HWND box) {
          shown = kovtest::DialogStaticText(box);
          dialogscript::Command(box, IDOK);
        }}},
      [&] { return PBaseControl(&parent, &info); }, clean);
  EXPECT_TRUE(clean);
  EXPECT_EQ(shown, "Диск полон : 7");
  EXPECT_TRUE(project->modified);
}
