// A parameter base of resistors for the base dialog tests: fields text 20,
// component page, part and resistance in Ом (record size 101), a project
// with a symbol, parts "PKG" and "PKG2", the component page "К1" and a sheet.
#ifndef KOVREL_TEST_PBASEFIXTURE_H
#define KOVREL_TEST_PBASEFIXTURE_H

#include <cstring>
#include <string>
#include <vector>

#include "../../model/jointtest.h"
#include "NWindow.h"
#include "dialogscript.h"
#include "pbtable.h"

namespace pbasefixture {

struct Rec {
  const char* name;
  const char* alias;
  const char* part;
  PBPhisValue value;
};

class PBaseTest : public jointtest::JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    ASSERT_TRUE(dialogscript::ClassesReady());
    fields[0] = {"Имя", "NAME", nullptr, pftText, 0, 80, 20};
    fields[1] = {"Компонент", nullptr, nullptr, pftAlias, 0, 80, otAlias};
    fields[2] = {"Корпус", nullptr, nullptr, pftPrt, 0, 80, otPrt};
    fields[3] = {"Сопротивление", "R", "Ом", pftPhis, 0, 120, 0};
    info = {"Резисторы", "RES", 4, fields, project.get()};
    size = PPrepareInfo(&info);
    package2 = MakePackage("PKG2", 2);
    alias = new DAliasPic("К1", symbol, package, "ЦЕНА=1");
    project->Insert(alias);
    host = CreateWindowA("STATIC", "host", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
    parent.Attach(host);
  }
  void TearDown() override {
    DestroyWindow(host);
    JointTest::TearDown();
  }

  // The base object with these records.
  DDataBasePic* MakeBase(const std::vector<Rec>& recs) {
    auto* base = new DDataBasePic("RES", "");
    project->Insert(base);
    PBTableWrite t(size, &base->content);
    t.AppendRecords(static_cast<int>(recs.size()) - t.Count());
    for (int i = 0; i < static_cast<int>(recs.size()); ++i) {
      char* r = static_cast<char*>(t.GetRecordW(i));
      std::memset(r, 0, size);
      std::strcpy(r + fields[0].offset, recs[i].name);
      std::strcpy(r + fields[1].offset, recs[i].alias);
      std::strcpy(r + fields[2].offset, recs[i].part);
      PSetPhis(r + fields[3].offset, recs[i].value);
    }
    t.Save();
    return base;
  }
  std::string Cell(PBTable& t, int field, int record) {
    char text[pbTextSize] = {};
    Print(t, text, &info, field, record);
    return text;
  }

  PBField fields[4];
  PBInfo info;
  int size = 0;
  DPrtPic* package2 = nullptr;
  DAliasPic* alias = nullptr;
  HWND host = nullptr;
  NWindow parent;
};

// The centre of a grid cell (all columns 80 wide but the last, rows 25 high).
inline LPARAM CellPoint(int col, int row) { return MAKELPARAM(80 * col + 40, 25 * row + 12); }

}  // namespace pbasefixture

#endif
