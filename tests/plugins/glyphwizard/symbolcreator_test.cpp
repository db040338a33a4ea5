/*
 * Tests how the symbol wizard turns its two lists of rows into a drawn symbol. A test fills
 * symbolRows, 0 for the left side and 1 for the right, points wizardSymbol at a symbol and calls
 * BuildSymbol, which reads these globals and inserts lines, a box, circles and pins. The result is
 * checked through the recorded insertions, the object properties, the commands sent to the view,
 * or an undo. The last tests cover the row texts and the advance of a row's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "modeltest.h"
#include "objectlist.h"
#include "recordingview.h"
#include "symbolcreator.h"
#include "symbolrows.h"
#include "viewlink.h"

namespace {

using Lines = std::vector<std::string>;
using kovtest::objectlist::P;

// A symbol that lists what is inserted into it, in order, in short.
class RecordingSymbol : public DSymbolPic {
 public:
  RecordingSymbol() : DSymbolPic("S", "") {}
  // The text is noted before the object goes on to the base class, so the order of insertion is
  // kept while pins and graphics still fill up. An object of another type is noted as an empty
  // string.
  void Insert(DBasePic* o) override {
    std::string s;
    if (auto* l = dynamic_cast<DLinePic*>(o))
      s = "line " + P(l->a) + " " + P(l->b);
    else if (auto* r = dynamic_cast<DRectPic*>(o))
      s = "rect " + P(r->p1) + " " + P(r->p2);
    else if (auto* c = dynamic_cast<DCirclePic*>(o))
      s = "circle " + P(c->centre) + " r" + std::to_string(c->radius);
    else if (auto* p = dynamic_cast<DSymPinPic*>(o))
      s = "pin " + P(p->point) + " " + p->name.Text() + " t" + std::to_string(p->pinProp.type) + " num " +
          P(p->numberProp.position) + " name " + P(p->nameProp.position);
    inserted.push_back(s);
    DSymbolPic::Insert(o);
  }
  Lines inserted;
};

using kovtest::RecordingView;

Pin Row(int kind, const char* name = "", int index = 0, int mark = 0) {
  Pin p{};
  p.rowKind = kind;
  p.name = name;
  p.kindIndex = index;
  p.mark = mark;
  return p;
}

// The expected objects stand in insertion order. Names are placed at x 625 or 3375, the middles of
// the side columns 0 to 1250 and 2750 to 4000, and marks on the box edge at x 0 or 4000. A group
// sign is a diamond of four lines and a fifth line chosen by the index: 250 below the centre for
// 0, 250 above for 1, through it for 2. Index 3 draws nothing.
struct LayoutCase {
  const char* name;
  std::vector<Pin> left, right;
  DPoint origin;
  Lines inserted;
};

// With n rows on the longer side the box is (n + 1) * 500 high, and rows go down from 500 below
// its top. Three left and five right rows give 3000, with the first row at 2500 and the fifth at
// 500. The origin's y is the height less 500 for each left row, here 3000 - 1500 = 1500; without
// left rows it is the full height. An empty row draws nothing but keeps its place.
const LayoutCase layoutCases[] = {
    {"both sides empty",
     {},
     {},
     DPoint(-750, 500),
     {"rect 0,0 4000,500", "line 1250,0 1250,500", "line 2750,0 2750,500"}},
    {"three left, five right",
     {Row(rowPin, "A", 1), Row(rowEmpty), Row(rowPin, "C", 2)},
     {Row(rowPin, "R1"), Row(rowSeparator), Row(rowGroupSign, "", 2), Row(rowEmpty), Row(rowPin, "R5", 5)},
     DPoint(-750, 1500),
     {"rect 0,0 4000,3000", "line 1250,0 1250,3000", "line 2750,0 2750,3000", "line -750,2500 0,2500",
      "pin -750,2500 A t1 num -500,2750 name 625,2500", "line -750,1500 0,1500",
      "pin -750,1500 C t2 num -500,1750 name 625,1500", "line 4000,2500 4750,2500",
      "pin 4750,2500 R1 t0 num 4500,2750 name 3375,2500", "line 2750,2000 4000,2000", "line 3250,1500 3375,1250",
      "line 3500,1500 3375,1250", "line 3250,1500 3375,1750", "line 3500,1500 3375,1750", "line 3500,1500 3250,1500",
      "line 4000,500 4750,500", "pin 4750,500 R5 t5 num 4500,750 name 3375,500"}},
    {"left marks",
     {Row(rowPin, "I", 0, markInverse), Row(rowPin, "R", 0, markRising), Row(rowPin, "F", 0, markFalling),
      Row(rowPin, "X", 7, markAnalog), Row(rowSeparator)},
     {},
     DPoint(-750, 500),
     {"rect 0,0 4000,3000", "line 1250,0 1250,3000", "line 2750,0 2750,3000", "line -750,2500 0,2500",
      "circle 0,2500 r125", "pin -750,2500 I t0 num -500,2750 name 625,2500", "line -750,2000 0,2000",
      "line -125,1875 125,2125", "pin -750,2000 R t0 num -500,2250 name 625,2000", "line -750,1500 0,1500",
      "line 125,1375 -125,1625", "pin -750,1500 F t0 num -500,1750 name 625,1500", "line -750,1000 0,1000",
      "line -125,875 125,1125", "line 125,875 -125,1125", "pin -750,1000 X t7 num -500,1250 name 625,1000",
      "line 0,500 1250,500"}},
    {"right marks",
     {},
     {Row(rowPin, "I", 3, markInverse), Row(rowPin, "R", 0, markRising), Row(rowPin, "F", 0, markFalling),
      Row(rowPin, "X", 0, markAnalog)},
     DPoint(-750, 2500),
     {"rect 0,0 4000,2500", "line 1250,0 1250,2500", "line 2750,0 2750,2500", "line 4000,2000 4750,2000",
      "circle 4000,2000 r125", "pin 4750,2000 I t3 num 4500,2250 name 3375,2000", "line 4000,1500 4750,1500",
      "line 3875,1375 4125,1625", "pin 4750,1500 R t0 num 4500,1750 name 3375,1500", "line 4000,1000 4750,1000",
      "line 4125,875 3875,1125", "pin 4750,1000 F t0 num 4500,1250 name 3375,1000", "line 4000,500 4750,500",
      "line 4125,375 3875,625", "line 3875,375 4125,625", "pin 4750,500 X t0 num 4500,750 name 3375,500"}},
    {"group signs, a long name",
     {Row(rowGroupSign, "", 0), Row(rowGroupSign, "", 1), Row(rowGroupSign, "", 3), Row(rowPin, "ABCDEFGHIJKL")},
     {},
     DPoint(-750, 500),
     {"rect 0,0 4000,2500", "line 1250,0 1250,2500", "line 2750,0 2750,2500", "line 500,2000 625,1750",
      "line 750,2000 625,1750", "line 500,2000 625,2250", "line 750,2000 625,2250", "line 750,1750 500,1750",
      "line 500,1500 625,1250", "line 750,1500 625,1250", "line 500,1500 625,1750", "line 750,1500 625,1750",
      "line 750,1750 500,1750", "line -750,500 0,500", "pin -750,500 ABCDEFG t0 num -500,750 name 625,500"}},
};

class Glyphs : public modeltest::DefaultTables {
 protected:
  // The rows and both pointers are globals that outlive a test, while the symbols and views they
  // point to live in the test's body. Clearing them keeps a later test from reaching a destroyed
  // object.
  void TearDown() override {
    symbolRows[0].Flush();
    symbolRows[1].Flush();
    wizardSymbol = nullptr;
    wizardView = nullptr;
    modeltest::DefaultTables::TearDown();
  }
  static void SetRows(const std::vector<Pin>& left, const std::vector<Pin>& right) {
    symbolRows[0].Flush();
    symbolRows[1].Flush();
    for (const Pin& p : left) symbolRows[0].Add(p);
    for (const Pin& p : right) symbolRows[1].Add(p);
  }
};

}  // namespace

TEST_F(Glyphs, LayoutOfTheRows) {
  for (const LayoutCase& c : layoutCases) {
    SCOPED_TRACE(c.name);
    SetRows(c.left, c.right);
    RecordingSymbol symbol;
    wizardSymbol = &symbol;
    BuildSymbol();
    EXPECT_EQ(symbol.inserted, c.inserted);
    EXPECT_EQ(P(symbol.origin), P(c.origin));
    EXPECT_EQ(symbol.originSet, 1);
  }
}

TEST_F(Glyphs, PropertiesOfTheObjects) {
  DLayerManager& man = DLayerManager::man;
  const int before = man.Count();
  SetRows({Row(rowPin, "D0", 2)}, {});
  DProjectPic project("user", true);
  auto* symbol = new DSymbolPic("S", "");
  project.Insert(symbol);
  wizardSymbol = symbol;
  BuildSymbol();
  // Whichever layers were missing are made, each once.
  const int body = man.FindLayer("Изображение корпуса"), legs = man.FindLayer("Ножки"),
            numbers = man.FindLayer("Номера ножек"), names = man.FindLayer("Имена ножек");
  for (int layer : {body, legs, numbers, names}) EXPECT_GE(layer, 0);
  // The number made is not compared with 4, because an earlier test in the same process may have
  // left some of the layers behind. What matters is that the second build adds none.
  const int made = man.Count() - before;
  BuildSymbol();
  EXPECT_EQ(man.Count() - before, made);
  // One pin row gives four graphics: the box, the two column lines and the pin's stem. The box is
  // inserted first, so it is graphics[0].
  ASSERT_GE(symbol->graphics.Count(), 4);
  auto* rect = dynamic_cast<DRectPic*>(symbol->graphics[0]);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->lineProp.width, 0);
  EXPECT_EQ(rect->lineProp.style, 0);
  EXPECT_EQ(rect->lineProp.layer, body);
  ASSERT_GE(symbol->pins.Count(), 1);
  DSymPinPic* pin = symbol->pins[0];
  EXPECT_EQ(pin->pinProp.layer, legs);
  EXPECT_EQ(pin->pinProp.type, 2);  // the wizard's index as it is
  for (const DTextProp* t : {&pin->numberProp, &pin->nameProp}) {
    EXPECT_EQ(t->height, 375);
    EXPECT_EQ(t->font, 0);
    EXPECT_EQ(t->angle.value, 0);
    EXPECT_EQ(t->hAlign, DTextProp::alignCenter);
    EXPECT_EQ(t->vAlign, DTextProp::alignMiddle);
  }
  EXPECT_EQ(pin->numberProp.layer, numbers);
  EXPECT_EQ(pin->nameProp.layer, names);
}

TEST_F(Glyphs, WindowIsEmptiedFirstAndFittedAfter) {
  SetRows({Row(rowPin, "D0")}, {});
  RecordingSymbol symbol;
  RecordingView view;
  wizardSymbol = &symbol;
  wizardView = &view;
  BuildSymbol();
  // The first three commands come before the new objects and 135 after them. RecordingView only
  // logs, so the symbol keeps its contents here.
  EXPECT_EQ(view.log, "send 106 send 127 send 126 send 135 ");
  // Without a window the new objects join what the symbol holds.
  wizardView = nullptr;
  BuildSymbol();
  // Each build inserts the box, two column lines, a stem and a pin, so two builds give 2 * 5 = 10
  // objects.
  EXPECT_EQ(symbol.inserted.size(), 10u);
  EXPECT_EQ(symbol.pins.Count(), 2);
}

TEST_F(Glyphs, WithoutASymbolTheBuildFails) {
  wizardSymbol = nullptr;
  try {
    BuildSymbol();
    ADD_FAILURE() << "built without a symbol";
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "creator");
  }
  SymbolCreator c;
  // The creator can be constructed without a symbol; the error comes only when something is to be
  // added.
  EXPECT_THROW(c.AddLine(0, 0, 1, 1), NCommon::NError);
}

TEST_F(Glyphs, OneUndoTakesTheBuildBack) {
  SetRows({Row(rowPin, "D0"), Row(rowPin, "D1")}, {Row(rowPin, "Q")});
  DProjectPic project("user", true);
  DSymbolPic* symbol = modeltest::AddSymbol(project, "S", 1, 1);
  // The build replaces this origin with -750,500: two left rows make the box 1500 high, and 1500 -
  // 2 * 500 = 500.
  symbol->origin = DPoint(30, 40);
  const std::string before = kovtest::ObjectText(project);
  wizardSymbol = symbol;
  wizardCommand = "Создание символа";
  BuildSymbol();
  // Without this check a build that changed nothing would also pass the comparison after the undo.
  EXPECT_NE(kovtest::ObjectText(project), before);
  NCommon::NString name;
  project.GetUndo()->GetActionName(name);
  EXPECT_STREQ(name.Text(), "Создание символа");
  project.GetUndo()->Undo();
  EXPECT_EQ(kovtest::ObjectText(project), before);
}

TEST_F(Glyphs, RowTexts) {
  // The index is read against a different list for each row kind: 2 is "Вход/выход" for a pin but
  // "Тристабильный" for a group sign. A separator's text leaves out its name.
  const struct {
    Pin row;
    const char* text;
  } cases[] = {
      {Row(rowPin, "D0", 0, markNormal), "+D0:Вход"},
      {Row(rowPin, "Q", 1, markInverse), "-Q:Выход"},
      {Row(rowPin, "C", 2, markRising), "/C:Вход/выход"},
      {Row(rowPin, "C", 6, markFalling), "\\C:Тристабильный вход/выход"},
      {Row(rowPin, "A", 7, markAnalog), "xA:Аналоговый"},
      {Row(rowSeparator, "X"), "Разделитель"},
      {Row(rowGroupSign, "", 2), "Группа:Тристабильный"},
      {Row(rowGroupSign, "", 0), "Группа:С открытым коллектором"},
      {Row(rowEmpty), "Пусто"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatRow(c.row), c.text);
}

TEST_F(Glyphs, NextNames) {
  const struct {
    const char* name;
    const char* next;
  } cases[] = {{"D0", "D1"},           {"A9", "A10"}, {"X12Y", "X13Y"}, {"CLK", "CLK"},
               {"9999999", "1000000"}, {"", ""},      {"A1B2", "A1B3"}};
  for (const auto& c : cases) {
    // The row starts as a separator to show that NextRowName makes it a pin row even when the name
    // has no digits to advance. The last run of digits is the one counted up, so A1B2 gives A1B3.
    // A name holds 7 characters, so 9999999 becomes 10000000 and is cut to 1000000.
    Pin row = Row(rowSeparator, c.name);
    NextRowName(row);
    EXPECT_STREQ(row.name.Text(), c.next) << c.name;
    EXPECT_EQ(row.rowKind, rowPin);
  }
}
