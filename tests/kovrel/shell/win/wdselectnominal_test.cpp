// The nominal selection dialog under Wine, run through FSelectNominal: grouped
// rows, keys, clicks and scrolling of its table, the in-place list, colours.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "dialogscript.h"
#include "kovwintest.h"
#include "wdselectnominal.h"
#include "wnominaltable.h"

using dialogscript::Step;

namespace {

// Plays scripted steps against the modal dialog that FSelectNominal opens, then checks what the
// steps saw once the dialog has ended. A Table supplies the records and column descriptions; its
// print callbacks format each cell as usual and also note the text in the global map, so a forced
// repaint shows which cells were drawn. Because the callbacks turn a cell address into a record
// number through the global row pointer, the Table built last must be the one on screen. The last
// test passes null arguments and expects a throw.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

#pragma pack(push, 1)
// The value starts at byte 8, right after the name; the second column in Table repeats that offset
// as a literal, so both must change together.
struct Row {
  char name[8];
  int value;
};
#pragma pack(pop)

// The cells printed by the last paint, by record and column.
std::map<int, std::map<int, std::string>> printed;
Row* shown = nullptr;

// Integer division lets a pointer to either cell give its record. A record takes 12 bytes, so the
// value of record 2 lies at 2 * 12 + 8 = 32, and 32 / 12 is 2.
int RecordOf(const void* cell) {
  return static_cast<int>((static_cast<const char*>(cell) - reinterpret_cast<char*>(shown)) / sizeof(Row));
}
void PrintName(char* buf, const void* cell, DNField* f) {
  DNPFStr(buf, cell, f);
  printed[RecordOf(cell)][0] = buf;
}
void PrintValue(char* buf, const void* cell, DNField* f) {
  DNPFInt(buf, cell, f);
  printed[RecordOf(cell)][1] = buf;
}

// The info points into this object's own vector and field array, so a copied Table would still
// refer to the original, and growing the rows afterwards could leave the pointers dangling.
struct Table {
  explicit Table(std::vector<Row> rows) : rows(rows) {
    fields[0] = {0, DNCFStr, PrintName, nullptr, "Имя", 80, 0};
    fields[1] = {8, DNCFInt, PrintValue, nullptr, "Номинал", 40, 0};
    info = {sizeof(Row), static_cast<int>(this->rows.size()), 0, reinterpret_cast<char*>(this->rows.data()), fields, 2};
    shown = this->rows.data();
  }
  std::vector<Row> rows;
  DNField fields[2];
  DNInfo info;
};

HWND TableOf(HWND dialog) { return dialogscript::Item(dialog, WDSelectNominal::tableId); }
WNominalTable* Of(HWND dialog) { return dialogscript::Object<WNominalTable>(TableOf(dialog)); }

// The rows of the last paint: a cell left empty shows as a space.
std::vector<std::string> Painted(HWND dialog, int count) {
  // Cells from earlier paints would otherwise hide that a cell is now left out. RDW_UPDATENOW
  // makes the repaint finish before the map is read.
  printed.clear();
  RedrawWindow(TableOf(dialog), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  std::vector<std::string> out;
  for (int r = 0; r < count; ++r) {
    // A record with no printed cell is skipped, so the result can be shorter than count.
    if (!printed.count(r)) continue;
    auto& cells = printed[r];
    out.push_back((cells.count(0) ? cells[0] : " ") + " " + (cells.count(1) ? cells[1] : " "));
  }
  return out;
}

void Key(HWND dialog, int key) { SendMessageA(TableOf(dialog), WM_KEYDOWN, key, 0); }

}  // namespace

// From record 0, three downs stop at the last record, 2; page up gives 0 and a second one stays
// there; page down gives 2 and up gives 1.
TEST(WDSelectNominal, GroupsRepeatedValuesAndKeysStayInTheTable) {
  ASSERT_TRUE(dialogscript::ClassesReady());
  Table t({{"A", 1}, {"A", 2}, {"B", 2}});
  DSelectResultEx result;
  std::vector<std::string> rows;
  std::vector<int> currents;
  COLORREF header = 0, band = 0;
  std::string cls;
  bool clean = false;
  int end = dialogscript::Play(
      {{"Номиналы",
        [&](HWND d) {
          char name[32] = {};
          GetClassNameA(TableOf(d), name, sizeof name);
          cls = name;
          // GetFocus sees only the calling thread's focus, so this step has to run on the dialog's
          // thread.
          EXPECT_EQ(GetFocus(), TableOf(d));
          rows = Painted(d, 3);
          for (int i = 0; i < 3; ++i) Key(d, VK_DOWN);
          currents.push_back(t.info.current);
          Key(d, VK_PRIOR);
          currents.push_back(t.info.current);
          Key(d, VK_PRIOR);
          currents.push_back(t.info.current);
          Key(d, VK_NEXT);
          currents.push_back(t.info.current);
          Key(d, VK_UP);
          currents.push_back(t.info.current);
          WNominalTable* table = Of(d);
          RECT rc;
          GetClientRect(TableOf(d), &rc);
          header = dialogscript::Pixel(TableOf(d), rc.right - 3, 2);
          // The current record 1 is the second data row.
          band = dialogscript::Pixel(TableOf(d), rc.right - 3, 2 * table->rowHeight + table->rowHeight / 2);
          EXPECT_FALSE(kovtest::SaveScreenshot(d, "wdselectnominal").empty());
          // Ends the dialog, so everything that needs its windows is read before this into locals.
          dialogscript::Command(d, IDOK);
        }}},
      [&] { return FSelectNominal(nullptr, &t.info, "Номиналы", &result); }, clean);
  EXPECT_TRUE(clean);
  EXPECT_EQ(end, IDOK);
  EXPECT_EQ(cls, "WNominalTable");
  EXPECT_EQ(rows, std::vector<std::string>({"A 1", "  2", "B 2"}));
  EXPECT_EQ(currents, std::vector<int>({2, 0, 0, 2, 1}));
  EXPECT_EQ(t.info.current, 1) << "the chosen record stays current";
  EXPECT_EQ(header, RGB(128, 128, 128));
  EXPECT_EQ(band, RGB(0, 0, 255));
}

TEST(WDSelectNominal, ClicksScrollAndTheInPlaceList) {
  std::vector<Row> many;
  // Names run Ra to Rz and start again at record 26, so neighbours always differ and no name
  // repeats its predecessor.
  for (int i = 0; i < 30; ++i) many.push_back({{'R', static_cast<char>('a' + i % 26), 0}, i});
  Table t(many);
  t.info.current = 3;
  DSelectResultEx result;
  struct Seen {
    // The starting values make a script that never ran fail: a list height of -1 is not at most a
    // client height of -2.
    int top = -1, current = -1, afterHeader = -1, bottomTop = -1, pageDown = -1;
    bool open = false, closed = false;
    int listLeft = -1, listWidth = -1, listHeight = -1, clientHeight = -2, items = -1, lastLeft = -1;
    std::string listClass, error;
    bool stillShown = false;
  } seen;
  bool clean = false;
  int end = dialogscript::Play(
      {{"Много",
        [&](HWND d) {
          WNominalTable* table = Of(d);
          HWND w = TableOf(d);
          seen.top = table->top;
          SendMessageA(w, WM_VSCROLL, SB_BOTTOM, 0);
          seen.bottomTop = table->top;
          // Back to the first record, so that the page down is measured from there.
          SendMessageA(w, WM_VSCROLL, SB_TOP, 0);
          SendMessageA(w, WM_VSCROLL, SB_PAGEDOWN, 0);
          seen.pageDown = table->top;
          // The first data row shows record top.
          dialogscript::Click(w, 5, table->rowHeight + 2);
          seen.current = t.info.current;
          dialogscript::Click(w, 5, 2);
          seen.afterHeader = t.info.current;

          // The columns are 80 and 40 wide, so x = 100 falls in the second one and the list should
          // start at 80.
          dialogscript::Click(w, 100, 30, WM_RBUTTONDOWN);
          seen.open = table->ListOpen();
          HWND list = table->List();
          char name[32] = {};
          GetClassNameA(list, name, sizeof name);
          seen.listClass = name;
          RECT r, client;
          GetWindowRect(list, &r);
          // The screen rectangle is converted as two points, giving edges comparable with the
          // column positions.
          MapWindowPoints(nullptr, w, reinterpret_cast<POINT*>(&r), 2);
          GetClientRect(w, &client);
          seen.listLeft = r.left;
          seen.listWidth = r.right - r.left;
          seen.listHeight = r.bottom - r.top;
          seen.clientHeight = client.bottom;
          seen.items = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
          dialogscript::Click(w, 5, 2);
          // The handle taken while the list was open shows that its window is destroyed, not
          // merely hidden.
          seen.closed = !table->ListOpen() && !IsWindow(list);
          // Beyond the columns: the last column.
          dialogscript::Click(w, 300, 30, WM_RBUTTONDOWN);
          GetWindowRect(table->List(), &r);
          MapWindowPoints(nullptr, w, reinterpret_cast<POINT*>(&r), 2);
          seen.lastLeft = r.left;
          // A null table is refused; the table shown stays.
          SendMessageA(w, WM_USER, 0, 0);
          seen.stillShown = table->info == &t.info;
          dialogscript::Command(d, IDCANCEL);
        }},
       {"Ошибка!",
        [&](HWND box) {
          seen.error = kovtest::DialogStaticText(box);
          dialogscript::Command(box, IDOK);
        }}},
      [&] { return FSelectNominal(nullptr, &t.info, "Много", &result); }, clean);
  EXPECT_TRUE(clean);
  // Cancel comes back as 0, not as IDCANCEL.
  EXPECT_EQ(end, 0);
  EXPECT_EQ(seen.top, 3) << "the table opens at the current record";
  EXPECT_EQ(seen.bottomTop, 29) << "SB_BOTTOM makes the last record the top row";
  EXPECT_GT(seen.pageDown, 1);
  EXPECT_EQ(seen.current, seen.pageDown);
  EXPECT_EQ(seen.afterHeader, seen.pageDown) << "the header selects nothing";
  EXPECT_TRUE(seen.open);
  EXPECT_EQ(seen.listClass, "ListBox");
  EXPECT_EQ(seen.listLeft, 80);
  EXPECT_EQ(seen.listWidth, 60);
  // Asked as high as the client; the list keeps whole lines.
  EXPECT_LE(seen.listHeight, seen.clientHeight);
  // A list box rounds its height down to whole lines, so it may fall short of the client, here by
  // less than 20 pixels.
  EXPECT_GT(seen.listHeight, seen.clientHeight - 20);
  EXPECT_EQ(seen.items, 0);
  EXPECT_TRUE(seen.closed);
  EXPECT_EQ(seen.lastLeft, 80);
  EXPECT_EQ(seen.error, "wobjectbrowser.cpp : 232");
  EXPECT_TRUE(seen.stillShown);
}

TEST(WDSelectNominal, MissingArgumentsThrow) {
  Table t({{"A", 1}});
  DSelectResultEx result;
  struct Case {
    DNInfo* info;
    const char* caption;
    DSelectResultEx* result;
  } cases[] = {{&t.info, nullptr, &result}, {nullptr, "x", &result}, {&t.info, "x", nullptr}};
  // Each case nulls one argument and keeps the other two valid, so the throw can be put down to
  // that one. No script runs here: a call that opened the dialog would wait for an answer.
  for (const Case& c : cases) {
    try {
      FSelectNominal(nullptr, c.info, c.caption, c.result);
      ADD_FAILURE() << "no error";
    } catch (const NCommon::NError& e) {
      EXPECT_EQ(e.code, 256);
      EXPECT_STREQ(e.text, "wobjectbrowser.cpp");
    }
  }
}
