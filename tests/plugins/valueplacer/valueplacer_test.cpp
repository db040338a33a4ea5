/*
 * Checks the value placer on a project built in memory: symbols are put on a sheet, PlaceValues or
 * PlaceValuesCommand runs, and the sheet's free texts are compared as strings. The fixture's Place
 * sets each designator at a known spot against its symbol's rectangle, and Texts turns the results
 * into lines with position, alignment and height. Expected positions come from rectangles and
 * designators noted before the run. The command tests also compare saved bytes, to show that undo
 * restores the project and that a refused call leaves it alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "modeltest.h"
#include "recordingview.h"
#include "valueplacer.h"
#include "viewlink.h"

namespace {

using Lines = std::vector<std::string>;

using kovtest::RecordingView;

// Where the designator starts, against the symbol's rectangle.
enum Where { above, below, inside, leftOf };

class ValuePlacer : public modeltest::DefaultTables {
 protected:
  void SetUp() override {
    modeltest::DefaultTables::SetUp();
    project = std::make_unique<DProjectPic>("user", true);
    symbol = modeltest::AddSymbol(*project, "S");
    sheet = new DSheetPic("Лист", "");
    project->Insert(sheet);
  }
  void TearDown() override {
    project.reset();
    modeltest::DefaultTables::TearDown();
  }

  // Adds one symbol and numbers it by the order of calls. The first stands at y 20000 as DD1, the
  // second at 25000 as DD2, because count is raised in the position expression and read afterwards
  // for the designator.
  DSymImpPic* Place(const char* param, Where where, int section = 0, const char* component = "К155ЛА3") {
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    auto* placed = new DSymImpPic(DPoint(10000, 20000 + 5000 * count++), prop, component, symbol, nullptr, param);
    sheet->Insert(placed);
    placed->SetIdentInfo("DD", count, section);
    DRect r = placed->GetOverRect();
    // Puts the corners in order, so that y1 is the bottom and y2 the top. The offsets below rely
    // on this, with y growing upwards.
    r.Norm();
    DPoint at;
    switch (where) {
      case above: at = DPoint(r.x1 + 40, r.y2 + 500); break;
      case below: at = DPoint(r.x1 + 40, r.y1 - 300); break;
      case inside: at = DPoint(r.x1 + 40, (r.y1 + r.y2) / 2); break;
      case leftOf: at = DPoint(r.x1 - 700, (r.y1 + r.y2) / 2); break;
    }
    // The position is written straight into the designator's properties, which gives the placer a
    // known starting point whatever SetIdentInfo left there.
    placed->identProp.position = at;
    placed->identProp.hAlign = DTextProp::alignCenter;
    placed->identProp.height = 180;
    return placed;
  }

  // The sheet's free texts: "text x,y alignment [layer name]".
  Lines Texts() {
    Lines lines;
    for (int i = 0; i < sheet->graphics.Count(); ++i) {
      auto* t = dynamic_cast<DTextPic*>(sheet->graphics[i]);
      if (!t) continue;
      std::string line = std::string(t->text.Text()) + " " + std::to_string(t->textProp.position.x) + "," +
                         std::to_string(t->textProp.position.y) + " al" + std::to_string(t->textProp.hAlign) + " h" +
                         std::to_string(t->textProp.height);
      // The suffix appears just for texts outside the values layer, so an expected line without it
      // also asserts the layer.
      if (t->textProp.layer != DLayerManager::man.FindLayer("Значения")) line += " off-layer";
      lines.push_back(line);
    }
    return lines;
  }

  static std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

  std::unique_ptr<DProjectPic> project;
  DSymbolPic* symbol = nullptr;
  DSheetPic* sheet = nullptr;
  int count = 0;
};

}  // namespace

TEST(ValueGrid, NextStepAboveAndTruncatedBelowZero) {
  // The results agree with adding 250 and then cutting to a multiple of 250 toward zero. 249 gives
  // 499 and so 250, and 250 gives 500. Below zero, -100 gives 150 and so 0, and -600 gives -350
  // and so -250, where rounding down would give -500.
  const int cases[][2] = {{0, 250}, {100, 250}, {249, 250}, {250, 500}, {-100, 0}, {-250, 0}, {-600, -250}};
  for (const auto& c : cases) EXPECT_EQ(ValueGrid(c[0]), c[1]) << c[0];
}

TEST_F(ValuePlacer, TextsBesideEachSymbol) {
  struct Case {
    const char* name;
    const char* param;
    Where where;
    int section;
    const char* component;
  };
  // The order of the cases fixes the numbers: the case at index k becomes DD(k+1). A section other
  // than 0 shows up as a suffix, as in DD5.1.
  const Case cases[] = {
      {"value, designator above", "Значение=100к\r\n", above, 0, "К155ЛА3"},
      {"value and voltage", "Значение=10мк\r\nUном=16В\r\n", above, 0, "К155ЛА3"},
      {"designator below", "Значение=100к\r\nUном=50В\r\n", below, 0, "К155ЛА3"},
      {"designator inside", "Значение=100к\r\n", inside, 0, "К155ЛА3"},
      {"no value: the component", "Прочее=1\r\n", inside, 1, "К155ЛА3"},
      {"second section, inside", "", inside, 2, "К155ЛА3"},
      {"second section, below", "", below, 2, "К155ЛА3"},
      {"second section, to the left", "", leftOf, 2, "К155ЛА3"},
      {"no value, no name", "", above, 0, ""},
  };
  std::vector<DRect> rects;
  std::vector<DPoint> idents;
  // All symbols are placed and measured before the placer runs once over the sheet, so the
  // expectations rest on the state it started from.
  for (const Case& c : cases) {
    DSymImpPic* s = Place(c.param, c.where, c.section, c.component);
    DRect r = s->GetOverRect();
    r.Norm();
    ASSERT_LT(r.y1 + 500, r.y2) << c.name;  // a body to be beside
    rects.push_back(r);
    idents.push_back(s->identProp.position);
  }
  PlaceValues(*sheet);

  auto G = ValueGrid;
  Lines want;
  auto text = [&](const std::string& t, int x, int y, int al) {
    want.push_back(t + " " + At(x, y) + " al" + std::to_string(al) + " h180");
  };
  // The value takes the designator's place, the designator moves up a line.
  text("100к", idents[0].x, idents[0].y, 1);
  // 375 is the line step in each layout here. In this case the value keeps the y of the designator
  // and the designator goes to y + 375.
  text("DD1", idents[0].x, idents[0].y + 375, 1);
  text("10мк*16В", idents[1].x, idents[1].y, 1);
  text("DD2", idents[1].x, idents[1].y + 375, 1);
  // Below: the value on the grid above the rectangle's bottom, the designator a line higher.
  text("100к*50В", idents[2].x, G(rects[2].y1), 1);
  // The height comes from the rectangle and the x stays that of the designator. A bottom at 19900
  // would put the value at 20000 and the designator at 20375.
  text("DD3", idents[2].x, G(rects[2].y1) + 375, 1);
  // Inside: both right of the rectangle, left aligned, the value a line lower.
  text("100к", G(rects[3].x2), idents[3].y - 375, 0);
  // Here the designator keeps its own y and the value goes below it, the reverse of the case above
  // the symbol. The x is the grid step past the right edge.
  text("DD4", G(rects[3].x2), idents[3].y, 0);
  text("К155ЛА3", G(rects[4].x2), idents[4].y - 375, 0);
  text("DD5.1", G(rects[4].x2), idents[4].y, 0);
  // Second sections get their designator only.
  text("DD6.2", idents[5].x, idents[5].y, 1);
  text("DD7.2", idents[6].x, G(rects[6].y1), 1);
  text("DD8.2", G(rects[7].x2), idents[7].y, 0);
  // A first section with neither value nor component name gets no value text, so its designator
  // has nothing to make room for and stays at its place.
  text("DD9", idents[8].x, idents[8].y, 1);
  EXPECT_EQ(Texts(), want);
  // The symbols keep their own designators.
  EXPECT_EQ(sheet->symbols[0]->identProp.position, idents[0]);
}

TEST_F(ValuePlacer, RunAgainRegeneratesTheLayer) {
  Place("Значение=100к\r\n", above);
  Place("Значение=1мк\r\n", inside);
  DTextProp prop;
  prop.layer = DLayerManager::man.NeedLayer("Значения");
  // This text sits on the values layer and is gone after the run, though the placer did not create
  // it.
  sheet->Insert(new DTextPic("от руки", prop));
  prop.layer = 9;
  sheet->Insert(new DTextPic("комментарий", prop));
  PlaceValues(*sheet);
  const Lines first = Texts();
  // Five texts: the comment on layer 9, then a value and a designator for each of the two symbols.
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[0].rfind("комментарий", 0), 0u);  // another layer: kept
  // The second run has to replace the four texts of the first. Adding to them would give nine
  // lines.
  PlaceValues(*sheet);
  EXPECT_EQ(Texts(), first);
}

TEST_F(ValuePlacer, CommandIsOneUndoAction) {
  Place("Значение=100к\r\n", above);
  Place("Значение=1к\r\n", below);
  // The layer's texts among others: the undo puts each back where it stood.
  const int values = DLayerManager::man.NeedLayer("Значения");
  // The foreign text stands between texts that the command removes. An undo that merely appended
  // the removed ones would change their order and so the saved bytes.
  for (const char* t : {"первый", "чужой", "второй", "третий"}) {
    DTextProp prop;
    prop.layer = std::string(t) == "чужой" ? 9 : values;
    sheet->Insert(new DTextPic(t, prop));
  }
  const kovtest::Bytes saved = modeltest::SaveOf(*project);

  DSelectResultEx result;
  result.object = sheet;
  RecordingView view;
  int parent = 0;
  // The address of an int stands in for the window, so the command may check the pointer for null
  // but must not use it as a window.
  EXPECT_EQ(PlaceValuesCommand(reinterpret_cast<NWindow*>(&parent), &result, &view), 2);
  EXPECT_EQ(view.log, "post 160 ");
  // The foreign text plus two values and two designators; the three other texts on the values
  // layer have been removed.
  EXPECT_EQ(Texts().size(), 5u);
  NCommon::NString name;
  project->GetUndo()->GetActionName(name);
  EXPECT_STREQ(name.Text(), "Расстановка значений");
  project->GetUndo()->Undo();
  EXPECT_EQ(modeltest::SaveOf(*project), saved);
  // The sheet belongs to the project, so the result lets go of it before being destroyed.
  result.object = nullptr;
}

TEST_F(ValuePlacer, RefusesAllButASheet) {
  Place("Значение=100к\r\n", above);
  auto* board = new DPlatePic("Плата", "");
  project->Insert(board);
  const kovtest::Bytes saved = modeltest::SaveOf(*project);
  int parent = 0;
  auto* window = reinterpret_cast<NWindow*>(&parent);
  DSelectResultEx result;
  struct Call {
    NWindow* parent;
    DSelectResultEx* result;
    DBasePic* object;
  };
  // One condition is broken per call: no parent, no result, then a board, a symbol and nothing in
  // place of the sheet.
  for (const Call& c : {Call{nullptr, &result, sheet}, Call{window, nullptr, sheet}, Call{window, &result, board},
                        Call{window, &result, symbol}, Call{window, &result, nullptr}}) {
    result.object = c.object;
    RecordingView view;
    try {
      // The refusal must come as an NError. A normal return reaches ADD_FAILURE, and the empty log
      // below shows that nothing was posted to the view first.
      PlaceValuesCommand(c.parent, c.result, &view);
      ADD_FAILURE() << "ran";
    } catch (const NCommon::NError& e) {
      EXPECT_STREQ(e.text, "valueplacer");
    }
    EXPECT_EQ(view.log, "");
  }
  result.object = nullptr;
  EXPECT_EQ(modeltest::SaveOf(*project), saved);
}
