// The base selection dialog under Wine, run through PBaseSelect as a plug-in
// would: the pattern from the selection, the filter, the value list, the apply
// step with its messages, the end codes and the colours of the first rows.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "pbasefixture.h"
#include "wdnominal.h"
#include "wdrowvalue.h"
#include "wrowlist.h"
#include "wlistbase.h"
#include "wselectbase.h"

using dialogscript::Step;
using pbasefixture::CellPoint;
using pbasefixture::Rec;

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

WSelectBase* Grid(HWND d) { return dialogscript::Object<WSelectBase>(GetDlgItem(d, WDNominal::gridId)); }

// SendMessageA returns only after the grid has handled the click, so a caller can read the new
// rows on its next line. A value dialog that the click opens also runs inside this call.
void Click(WSelectBase* g, int col, int row, UINT msg = WM_LBUTTONDOWN) {
  SendMessageA(g->GetHWND(), msg, 0, CellPoint(col, row));
}

// Collects column 0 of the records shown. Row 0 holds the captions and row 1 the pattern, so
// records start at row 2; with four records shown, the last is in row 5. A rowCount of 0 gives an
// empty list.
std::vector<std::string> Names(WSelectBase* g) {
  std::vector<std::string> out;
  for (int r = 2; r < g->rowCount; ++r) out.push_back(g->GetCellText(0, r));
  return out;
}

// Records whose resistance holds 4.7 kOhm: A (a range), B (equal), E (lo 4.7 kOhm).
const std::vector<Rec> records = {
    {"A", "К1", "PKG", {1000, 10000, pbsE12}},
    {"B", "К1", "PKG", {4700, 0, 0}},
    {"C", "К1", "PKG", {10, 100, pbsE12}},
    {"D", "К1", "PKG", {3300, 0, 0}},
    {"E", "К1", "PKG", {4700, 10000, pbsE6}},
    {"F", "К1", "PKG2", {4700, 0, 0}},
    {"G", "К1", "НЕТ", {0, 0, 0}},
};

class WDNominalTest : public pbasefixture::PBaseTest {
 protected:
  // Plays the steps against one PBaseSelect call and returns its end code. The call gets the
  // member result, so a test sets result.selection before Run and reads result.object and
  // result.project after it.
  int Run(std::deque<Step> steps) {
    bool clean = false;
    int end = dialogscript::Play(
        steps, [&] { return PBaseSelect(&parent, &info, &result); }, clean);
    EXPECT_TRUE(clean);
    return end;
  }
  // A step that answers the warning box, keeping its text.
  Step Box(std::string& text) {
    // The lambda keeps a reference to text, so the string must outlive Run.
    return {"Внимание!", [&text](HWND box) {
              text = kovtest::DialogStaticText(box);
              dialogscript::Command(box, IDOK);
            }};
  }
  DSelectResultEx result;
};

}  // namespace

// Both symbols carry К1, PKG and 4.7 кОм, which become the pattern in row 1. The filter then keeps
// A because 1000..10000 spans 4700, B because it is equal, and E because its range starts there. C
// ends at 100, D is 3300, F has another package and G another component.
TEST_F(WDNominalTest, SelectionFillsThePatternAndApplyReachesThePlacedSymbols) {
  MakeBase(records);
  DSymImpPic* a = Place(DPoint(0, 0), symbol, package, "К1", "R=4.7 кОм\r\n");
  DSymImpPic* b = Place(DPoint(5000, 0), symbol, package, "К1", "R=4.7 кОм\r\n");
  DLineProp lineProp(10, 0, 0);
  auto* line = new DLinePic(DPoint(0, 0), DPoint(100, 0), lineProp);
  sheet->Insert(line);
  DSelectorPic selection;
  selection.Insert(a);
  selection.Insert(b);
  selection.Insert(line);  // skipped by the apply step
  result.selection = &selection;
  std::vector<std::string> first, cleared, picked;
  std::string pattern;
  COLORREF caption = 0, rose = 0;
  int end = Run({{"Резисторы", [&](HWND d) {
                    WSelectBase* g = Grid(d);
                    first = Names(g);
                    // The cell texts share one buffer.
                    for (int c = 1; c < 4; ++c) pattern += std::string(c > 1 ? "/" : "") + g->GetCellText(c, 1);
                    caption = dialogscript::Pixel(g->GetHWND(), 85, 3);
                    rose = dialogscript::Pixel(g->GetHWND(), 85, 28);
                    EXPECT_FALSE(kovtest::SaveScreenshot(d, "wdnominal").empty());
                    // Clearing the part condition lets F in; its row is taken whole.
                    Click(g, 2, 1, WM_RBUTTONDOWN);
                    cleared = Names(g);
                    // With F let in, the rows are A at 2, B at 3, E at 4 and F at 5. Taking F puts
                    // its own fields into the pattern, so F alone still matches.
                    Click(g, 0, 5);
                    picked = Names(g);
                    dialogscript::Command(d, IDOK);
                  }}});
  EXPECT_EQ(end, WDNominal::endApplied);
  EXPECT_EQ(first, std::vector<std::string>({"A", "B", "E"}));
  EXPECT_EQ(pattern, "К1/PKG/4.7 кОм");
  EXPECT_EQ(cleared, std::vector<std::string>({"A", "B", "E", "F"}));
  EXPECT_EQ(picked, std::vector<std::string>({"F"}));
  EXPECT_EQ(caption, RGB(192, 192, 192));
  EXPECT_EQ(rose, RGB(192, 128, 128));

  // The result is checked on a copy that went through save and load, so the new component,
  // parameters and package must survive in the stored form and not only in the live objects.
  std::unique_ptr<DProjectPic> saved(new DProjectPic("u", false));
  LoadInto(*saved, SaveOf(*project));
  auto* sheet2 = dynamic_cast<DSheetPic*>(saved->FindObject("S1"));
  ASSERT_NE(sheet2, nullptr);
  int placed = 0;
  for (DSymImpPic* s : sheet2->symbols) {
    ++placed;
    EXPECT_STREQ(s->component.Text(), "К1");
    EXPECT_STREQ(s->param.Text(), "ЦЕНА=1\r\nNAME=F\r\nR=4.7 кОм\r\n");
    ASSERT_NE(s->package, nullptr);
    EXPECT_STREQ(s->package->GetName(), "PKG2");
  }
  EXPECT_EQ(placed, 2);
}

// No selection is set, so the pattern starts empty and all seven records show. The steps follow
// the order in which the windows open: the dialog, the box for the missing component, the box for
// the name НЕТ, and the value list. The last three open while the first step's script is at work.
TEST_F(WDNominalTest, ApplyRefusesMissingAndUnknownFieldsAndTheListPicksAValue) {
  MakeBase(records);
  std::string unset, unknown;
  std::vector<std::string> all, onlyG, listed, afterList;
  int end = Run({{"Резисторы",
                  [&](HWND d) {
                    WSelectBase* g = Grid(d);
                    all = Names(g);
                    dialogscript::Command(d, IDOK);
                    Click(g, 0, 8);
                    onlyG = Names(g);
                    dialogscript::Command(d, IDOK);
                    // Drops the conditions taken from G; with component НЕТ still in the pattern,
                    // B could not match later.
                    dialogscript::Command(d, WDNominal::cmClear);
                    Click(g, 0, 0);
                    afterList = Names(g);
                    // The list picked a name. Taking the row brings in the component and package
                    // too, without which IDOK would stop at the box for an unset field again.
                    Click(g, 0, 2);
                    dialogscript::Command(d, IDOK);
                  }},
                 Box(unset),
                 Box(unknown),
                 {"Выберите значение", [&](HWND l) {
                    auto* list = dialogscript::Object<WListBase>(GetDlgItem(l, WDListBase::listId));
                    for (int i = 0; i < list->GetCount(); ++i) listed.push_back(list->GetItemText(i));
                    // The point lies 5 pixels into the second item, index 1, which is B.
                    SendMessageA(list->GetHWND(), WM_LBUTTONDOWN, 0, MAKELPARAM(10, WListBase::itemHeight + 5));
                  }}});
  EXPECT_EQ(end, WDNominal::endApplied);
  EXPECT_EQ(all, std::vector<std::string>({"A", "B", "C", "D", "E", "F", "G"}));
  EXPECT_EQ(unset, "Не задано поле \"Компонент\"! Укажите значение для этого поля или нажмите \"Отмена\"");
  EXPECT_EQ(onlyG, std::vector<std::string>({"G"}));
  EXPECT_EQ(unknown,
            "Объект с именем \"НЕТ\" не найден! Укажите другое значение для этого поля или нажмите \"Отмена\"");
  EXPECT_EQ(listed, std::vector<std::string>({"A", "B", "C", "D", "E", "F", "G"}));
  EXPECT_EQ(afterList, std::vector<std::string>({"B"}));
  // Without a selection the result takes the component page, which takes the record.
  EXPECT_EQ(result.object, alias);
  EXPECT_EQ(result.project, project.get());
  EXPECT_STREQ(alias->param.Text(), "ЦЕНА=1\r\nNAME=B\r\nR=4.7 кОм\r\n");
  EXPECT_EQ(alias->prt, package);
}

TEST_F(WDNominalTest, ARangeRecordAsksForItsSeriesValue) {
  // Only A to E go in, so the series present are E12 in A and C, and E6 in E. That is why the
  // dialog has two tabs although the clicked record A allows E12 alone.
  MakeBase({records.begin(), records.begin() + 5});
  std::string value, tabs;
  std::vector<std::string> names;
  int end = Run({{"Резисторы",
                  [&](HWND d) {
                    WSelectBase* g = Grid(d);
                    Click(g, 0, 2);
                    value = g->GetCellText(3, 1);
                    names = Names(g);
                    dialogscript::Command(d, IDCANCEL);
                  }},
                 {"Выберите значение", [&](HWND w) {
                    tabs = std::to_string(SendMessageA(GetDlgItem(w, WDRowValue::tabId), TCM_GETITEMCOUNT, 0, 0));
                    auto* list = dialogscript::Object<WRowList>(GetDlgItem(w, WDRowValue::listId));
                    for (int i = 0; i < list->GetCount(); ++i)
                      if (std::string(list->GetItemText(i)) == "4.7 кОм") list->OnClick(i);
                  }}});
  EXPECT_EQ(end, WDNominal::endCancelled);
  EXPECT_EQ(tabs, "2") << "E6 and E12 of the records shown";
  EXPECT_EQ(value, "4.7 кОм");
  EXPECT_EQ(names, std::vector<std::string>({"A"}));
}

TEST_F(WDNominalTest, ButtonsEndWithTheirCodesAndNoBaseShowsAnEmptyGrid) {
  // The expected codes are written as numbers, which pins the values a caller receives and not
  // just the names.
  struct Case {
    int button, end;
  } cases[] = {{IDCANCEL, 3}, {WDNominal::cmBack, 4}, {WDNominal::cmHome, 6}};
  for (const Case& c : cases) {
    int rows = -1;
    bool open = true;
    EXPECT_EQ(Run({{"Резисторы",
                    [&](HWND d) {
                      rows = Grid(d)->rowCount;
                      open = Grid(d)->info != nullptr;
                      dialogscript::Command(d, c.button);
                    }}}),
              c.end);
    EXPECT_EQ(rows, 0) << "no base in the project";
    EXPECT_FALSE(open);
  }
  EXPECT_EQ(project->FindObject("RES"), nullptr) << "selecting creates no base";
  // Each pass makes one of the three arguments null. The call must throw before a dialog opens,
  // since no script is there to close one.
  for (int i = 0; i < 3; ++i) {
    try {
      PBaseSelect(i == 0 ? nullptr : &parent, i == 1 ? nullptr : &info, i == 2 ? nullptr : &result);
      ADD_FAILURE() << "no error";
    } catch (const NCommon::NError& e) {
      EXPECT_EQ(e.code, 19);
      EXPECT_STREQ(e.text, "wdnominal");
    }
  }
}
