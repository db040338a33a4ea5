/*
 * Tests ACorrSymPin, which takes a list of named and numbered pins and writes the numbers into a
 * symbol's pins of the same name. Numbers of supply pins are gathered in the symbol's ЦЕПИ
 * parameter, and a message box lists names the symbol lacks. The lists come from Pins, and
 * RecordingBoxes stands in for the message boxes, so the tests can compare the symbol, the box
 * texts and the state after an undo.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovObj.h"
#include "modeltest.h"
#include "objectlist.h"
#include "pincorrection.h"

namespace {

class RecordingBoxes : public WizardBoxes {
 public:
  // Caption and text are joined by one space, so an expected entry reads "Внимание! " and then the
  // message.
  void Show(const char* text, const char* caption) override { shown.push_back(std::string(caption) + " " + text); }
  std::vector<std::string> shown;
};

APinList Pins(std::vector<std::pair<const char*, const char*>> entries) {
  APinList list(pinListRoom, pinListStep);
  for (auto& e : entries) {
    APinInfo p;
    p.name = e.first;
    p.number = e.second;
    list.Add(p);
  }
  return list;
}

// A symbol of the project with pins of these names and no numbers.
DSymbolPic* SymbolWith(DProjectPic& project, std::vector<const char*> names) {
  auto* symbol = new DSymbolPic("S", "");
  project.Insert(symbol);
  DSymPinProp prop;
  DTextProp text;
  for (const char* n : names) symbol->Insert(new DSymPinPic(DPoint(0, 0), prop, n, text, text));
  return symbol;
}

// A pin whose number is an empty string prints as "d0= ", one for which GetNumber(0) gives null as
// "d0=- ".
std::string Numbers(DSymbolPic& symbol) {
  std::string s;
  for (DSymPinPic* p : symbol.pins) s += std::string(p->name) + "=" + (p->GetNumber(0) ? p->GetNumber(0) : "-") + " ";
  return s;
}

std::string Supplies(DSymbolPic& symbol) {
  NCommon::NString value;
  return symbol.param.GetString("ЦЕПИ", value) ? value.Text() : "none";
}

const char heading[] = "Выводы присутствующие в Altera и отсутствующие в символе:\n\r";

class PinCorrection : public modeltest::DefaultTables {};

}  // namespace

TEST_F(PinCorrection, NumbersSuppliesAndTheReport) {
  struct Case {
    const char* name;
    APinList pins;
    std::vector<const char*> symbolPins;
    const char* numbers;
    const char* supplies;
    std::string report;
  };
  // In the first case GND takes 10 and 20, while VCCINT and VCC share +5V in list order, 5 before
  // 15. VCC is also reported as absent from the symbol; GND and VCCINT are not. RESERVE and an
  // empty name stay out of the report too.
  const Case cases[] = {
      {"supplies and a missing VCC",
       Pins({{"GND", "10"}, {"GND", "20"}, {"VCCINT", "5"}, {"VCC", "15"}, {"D0", "3"}}),
       {"D0"},
       "D0=3 ",
       "GND(10;20);+5V(5;15)",
       std::string(heading) + "VCC\n\r"},
      {"no supplies", Pins({{"D0", "3"}}), {"D0"}, "D0=3 ", "GND();+5V()", heading},
      {"names compare case and all",
       Pins({{"D0", "3"}, {"RESERVE", "9"}, {"", "8"}}),
       {"d0"},
       "d0= ",
       "GND();+5V()",
       std::string(heading) + "D0\n\r"},
      {"of two pins of one name the first", Pins({{"Q", "7"}}), {"Q", "Q"}, "Q=7 Q= ", "GND();+5V()", heading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DProjectPic project("user", true);
    DSymbolPic* symbol = SymbolWith(project, c.symbolPins);
    RecordingBoxes boxes;
    EXPECT_EQ(ACorrSymPin(c.pins, symbol, boxes, "Коррекция номеров Altera"), 1);
    EXPECT_EQ(symbol->sectionCount, 1);
    EXPECT_EQ(Numbers(*symbol), c.numbers);
    EXPECT_EQ(Supplies(*symbol), c.supplies);
    // Comparing the whole vector demands exactly one box, shown even when no name is missing; its
    // text is then the heading alone.
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"Внимание! " + c.report});
  }
}

TEST_F(PinCorrection, OneUndoRestoresNumbersAndParameter) {
  DProjectPic project("user", true);
  DSymbolPic* symbol = SymbolWith(project, {"D0", "D1"});
  symbol->SetNumSection(1);
  symbol->pins[0]->numbers[0] = "99";
  symbol->param.SetString("ЦЕПИ", "GND(1);+5V(2)");
  // Taken after the old number 99 and the old supplies are set, so the undo has to bring back
  // these values and not an empty symbol.
  const std::string before = kovtest::ObjectText(project) + symbol->param.Text();
  RecordingBoxes boxes;
  ACorrSymPin(Pins({{"D0", "3"}, {"D1", "4"}, {"GND", "7"}}), symbol, boxes, "Коррекция номеров Altera");
  EXPECT_EQ(Numbers(*symbol), "D0=3 D1=4 ");
  EXPECT_EQ(Supplies(*symbol), "GND(7);+5V()");
  NCommon::NString name;
  project.GetUndo()->GetActionName(name);
  EXPECT_STREQ(name.Text(), "Коррекция номеров Altera");
  project.GetUndo()->Undo();
  EXPECT_EQ(kovtest::ObjectText(project) + symbol->param.Text(), before);
}

TEST_F(PinCorrection, NoSymbolIsAnError) {
  RecordingBoxes boxes;
  EXPECT_EQ(ACorrSymPin(Pins({{"D0", "3"}}), nullptr, boxes, "x"), 0);
  EXPECT_EQ(boxes.shown, std::vector<std::string>{"Ошибка! ACorrSymPin:System"});
}
