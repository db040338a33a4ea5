/*
 * Writes whole export files for symbols, parts, sheets and boards into memory and checks them
 * against stored goldens, by searching for single records, and by parsing them with pdif::Read.
 * The fixture's Symbol, Part and Place build a small project, and Write takes one Save call from
 * Open to Finish on a fresh DUserOperator. Definitions are numbered by pairs of type and part, and
 * names such as sym0.sym or prt1.prt tie the instances to them. CheckReferences follows those
 * names through the parsed tree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "KovObj.h"
#include "dlayermanager.h"
#include "duseroperator.h"
#include "pdifreader.h"

namespace {

using pdif::Record;
using Records = std::vector<std::unique_ptr<Record>>;

// With KOV_UPDATE_GOLDENS=1 the text is stored and nothing is compared. Both directions are
// binary, so the CR LF line ends take part in the comparison. A missing file ends this helper
// only; the calling test goes on.
void Golden(const std::string& got, const char* name) {
  std::string path = std::string(KOV_TEST_DATA) + "/pdifwriter/" + name;
  const char* update = std::getenv("KOV_UPDATE_GOLDENS");
  if (update && *update == '1') {
    std::ofstream(path, std::ios::binary) << got;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good()) << path;
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(got, want.str()) << name;
}

// The search moves on by one character, so overlapping matches would count too.
int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// A record with too few values gives an empty string here, so it fails a comparison and is not
// read past its end.
std::string Word(const Record& r, size_t i = 0) { return i < r.values.size() ? r.values[i].text : std::string(); }

// The references of a file: every instance names a definition written before
// it, every pad stack a PAD_DEF, every IPT pad is a pad of its definition.
void CheckReferences(const Record& component) {
  const Record* detail = component.Child("DETAIL");
  ASSERT_TRUE(detail);
  std::set<std::string> padDefs;
  if (const Record* stack = detail->Child("PAD_STACK")) {
    // PAD_DEF names are gathered in a pass of their own, so their order does not matter. COMP_DEF
    // names are gathered during the walk further down, so there an instance that comes before its
    // definition fails.
    for (auto& c : stack->children)
      if (c->name == "PAD_DEF") padDefs.insert(Word(*c));
    for (auto& c : stack->children)
      if (c->name == "Pad") {
        EXPECT_TRUE(padDefs.count(Word(*c, 1))) << Word(*c, 1);
      }
  }
  const Record* sub = detail->Child("SUBCOMP");
  ASSERT_TRUE(sub);
  std::map<std::string, const Record*> defs;
  for (auto& c : sub->children) {
    if (c->name == "COMP_DEF") defs[Word(*c)] = c.get();
    if (c->name != "I") continue;
    auto def = defs.find(Word(*c));
    // Fatal, because the iterator is followed into the definition below.
    ASSERT_NE(def, defs.end()) << Word(*c);
    const Record* ipt = c->Child("IPT");
    if (!ipt) continue;
    const Record* pins = def->second->Child("PIN_DEF");
    ASSERT_TRUE(pins);
    std::set<std::string> pads;
    for (auto& p : pins->children)
      if (p->name == "P") pads.insert(Word(*p));
    // Values of kind word are taken as pad names; values of other kinds are passed over.
    for (auto& v : ipt->values)
      if (v.kind == pdif::Value::word) {
        EXPECT_TRUE(pads.count(v.text)) << v.text;
      }
  }
}

class PdifLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    project.reset(new DProjectPic("u", false));
  }
  // The project and its objects go first, while the layer table they were made with still stands.
  void TearDown() override {
    project.reset();
    DLayerManager::man.SetDefaults();
  }

  template <class F>
  std::string Write(F fn) {
    NCommon::NMemoryFile f(0, 4096);
    DUserOperator w;
    FillPdifLayerNames(w.layerNames);
    w.Open(f);
    try {
      fn(w);
    } catch (...) {
      // A failed write ends with Drop in place of Finish, and the error goes on to the test.
      w.Drop();
      throw;
    }
    w.Finish();
    return std::string(f.Data(), static_cast<size_t>(f.Length()));
  }

  static Records Parse(const std::string& text) {
    Records top = pdif::Read(text);
    // A file is one COMPONENT record with the rest inside it. These checks are not fatal, so a
    // caller must make sure the result is not empty before using it.
    EXPECT_EQ(top.size(), 1u);
    if (!top.empty()) {
      EXPECT_EQ(top[0]->name, "COMPONENT");
    }
    return top;
  }

  // The project owns the symbol. Pins A and B both get the number 2i + 1 in section i, so the
  // first section reads 1 1 and the second 3 3.
  DSymbolPic* Symbol(const char* name, int sections) {
    auto* s = new DSymbolPic(name, "");
    s->originSet = 1;
    s->origin = DPoint(0, 0);
    s->ident.prefix = "DD";
    project->Insert(s);
    DLineProp line(10, 0, 0);
    s->Insert(new DLinePic(DPoint(0, 0), DPoint(500, 0), line));
    DSymPinProp prop;
    prop.layer = 1;
    DTextProp name1, number1;
    name1.layer = 3;
    number1.layer = 2;
    for (int p = 0; p < 2; ++p) {
      auto* pin = new DSymPinPic(DPoint(0, 250 * p), prop, NCommon::NConstString<8>(p ? "B" : "A"), name1, number1);
      s->Insert(pin);
    }
    // Called once the pins are in, since the loop below fills as many numbers as each pin then
    // has.
    s->SetNumSection(sections);
    for (DSymPinPic* pin : s->pins)
      for (int i = 0; i < pin->numberCount; ++i) pin->numbers[i] = std::to_string(i * 2 + 1).c_str();
    return s;
  }

  // The project owns the part. It has pads 1 and 2, 1000 apart, and an outline of 1000 by 2000;
  // param is the text from which the Smd record is decided.
  DPrtPic* Part(const char* name, const char* param) {
    auto* p = new DPrtPic(name, param);
    p->originSet = 1;
    p->origin = DPoint(0, 0);
    project->Insert(p);
    DLineProp line(40, 0, 1);
    p->Insert(new DRectPic(DPoint(0, 0), DPoint(1000, 2000), line));
    DPrtPinProp pad;
    pad.layer = 11;
    pad.pad = 1;
    DTextProp t;
    for (int i = 0; i < 2; ++i)
      p->Insert(new DPrtPinPic(DPoint(0, 1000 * i), pad, NCommon::NConstString<8>(i ? "2" : "1"), t, t));
    return p;
  }

  // part may be null, which makes a different pair for the definitions. The designator is set
  // after Insert, so it replaces whatever Insert may have given.
  DSymImpPic* Place(DSheetPic* sheet, DSymbolPic* s, DPrtPic* part, const char* prefix, int number) {
    DSymImpProp prop;
    auto* placed = new DSymImpPic(DPoint(1000, 1000), prop, "K", s, part, "");
    sheet->Insert(placed);
    placed->prefix = prefix;
    placed->identNumber = number;
    placed->subNumber = 0;
    return placed;
  }

  DPrtImpPic* Place(DPlatePic* board, DPrtPic* p, int number) {
    DPrtImpProp prop;
    prop.side = 1;
    auto* placed = new DPrtImpPic(DPoint(5000, 5000), prop, p, 0);
    board->Insert(placed);
    std::strcpy(placed->component, "DIP");
    placed->prefix = "D";
    placed->identNumber = number;
    return placed;
  }

  std::unique_ptr<DProjectPic> project;
};

TEST_F(PdifLayoutTest, SymbolAndPartFiles) {
  DSymbolPic* s = Symbol("R", 2);
  std::string got = Write([&](DUserOperator& w) { w.SaveSymbol(*s, "C:\\x\\r.sym"); });
  Golden(got, "symbol.pdf");
  // The header takes the file name without its folder: 16 characters and the line end make 18.
  EXPECT_EQ(got.substr(0, 18), "{COMPONENT r.sym\r\n");
  EXPECT_NE(got.find("{DBtype \"Schematic\"}"), std::string::npos);
  EXPECT_NE(got.find("SYMB"), std::string::npos);
  EXPECT_NE(got.find("{Gs 10 10}"), std::string::npos);
  // One Sd for each section, with the numbers of both pins in it.
  EXPECT_NE(got.find("{Sd A 1 1}"), std::string::npos) << got;
  EXPECT_NE(got.find("{Sd B 3 3}"), std::string::npos) << got;
  Records top = Parse(got);
  ASSERT_FALSE(top.empty());
  const Record* detail = top[0]->Child("DETAIL");
  ASSERT_TRUE(detail);
  EXPECT_TRUE(detail->children.empty());
  ASSERT_TRUE(top[0]->Child("SYMBOL"));
  EXPECT_TRUE(top[0]->Child("SYMBOL")->Child("PKG"));

  // Only the explicit "да" gives Y; "нет" and an empty parameter both give N. The empty case has
  // no golden.
  const struct {
    const char* param;
    const char* smd;
  } cases[] = {{"Планарный=да", "{Smd \"Y\"}"}, {"Планарный=нет", "{Smd \"N\"}"}, {"", "{Smd \"N\"}"}};
  for (auto& c : cases) {
    DPrtPic* p = Part("DIP-8", c.param);
    got = Write([&](DUserOperator& w) { w.SavePart(*p, "C:\\x\\d.prt"); });
    EXPECT_NE(got.find(c.smd), std::string::npos) << c.param;
    EXPECT_NE(got.find("{DBtype \"PC-Board\"}"), std::string::npos);
    EXPECT_NE(got.find("{Gs 100 100}"), std::string::npos);
    Parse(got);
    if (*c.param) {
      EXPECT_NE(got.find("{Ty 10000}"), std::string::npos);
      Golden(got, std::strcmp(c.smd, "{Smd \"Y\"}") == 0 ? "part.pdf" : "partn.pdf");
    }
  }
}

TEST_F(PdifLayoutTest, SheetWritesOneDefinitionPerPairBeforeItsInstances) {
  DSymbolPic* s = Symbol("R", 1);
  DPrtPic* p = Part("R0805", "");
  auto* sheet = new DSheetPic("Схема", "");
  project->Insert(sheet);
  // The first two share symbol and part, and so the definition sym0. The third has no part, which
  // makes another pair, sym1.
  DSymImpPic* a = Place(sheet, s, p, "R", 1);
  Place(sheet, s, p, "R", 2);
  DSymImpPic* nameless = Place(sheet, s, nullptr, "", 7);
  a->pins[0].connected = 1;
  a->pins[0].net = "N5";
  std::string got = Write([&](DUserOperator& w) { w.SaveSheet(*sheet, "C:\\x\\s.sch"); });
  Golden(got, "sheet.pdf");
  EXPECT_EQ(Count(got, "{COMP_DEF sym0.sym"), 1);
  EXPECT_EQ(Count(got, "{COMP_DEF sym1.sym"), 1);
  EXPECT_EQ(Count(got, "{I sym0.sym"), 2);
  // The last definition is compared with the first instance, so no instance can stand between
  // definitions.
  EXPECT_LT(got.rfind("{COMP_DEF"), got.find("{I "));
  // Pin A is on net N5; pin B has no net and is written as "?".
  EXPECT_NE(got.find("{CN\r\nA N5\r\nB ?\r\n"), std::string::npos) << got;
  // The nameless one: a CN name, its Rd still with the number.
  size_t at = got.find("{I sym1.sym CN");
  ASSERT_NE(at, std::string::npos) << got;
  EXPECT_NE(got.find("{Rd \"7\"", at), std::string::npos);
  Records top = Parse(got);
  if (!top.empty()) CheckReferences(*top[0]);
  // The counter goes on in the next export.
  std::string first = got.substr(at + 14, got.find("\r\n", at) - at - 14);
  got = Write([&](DUserOperator& w) { w.SaveSheet(*sheet, "C:\\x\\s.sch"); });
  at = got.find("{I sym1.sym CN");
  ASSERT_NE(at, std::string::npos);
  // Each export has one nameless symbol and a writer of its own, so a step of 1 shows that the
  // counter outlives the writer.
  EXPECT_EQ(std::stoi(got.substr(at + 14)), std::stoi(first) + 1);
  (void)nameless;
}

TEST_F(PdifLayoutTest, RegistryAndSectionNames) {
  DUserOperator w;
  EXPECT_EQ(w.FindDefinition("a", "b"), -1);
  // A pair that is not registered gives an error word as its name and no exception.
  EXPECT_STREQ(w.DefinitionName("a", "b", true), "ошибка");
  CompEqual pair;
  pair.type = std::string(40, 't').c_str();
  pair.part = "p";
  w.definitions.Add(pair);
  pair.type = "x";
  w.definitions.Add(pair);
  // The stored type had 40 characters and the one looked for has 35, yet they match: both are cut
  // to the same length, so types that differ only beyond the cut share a definition.
  EXPECT_EQ(w.FindDefinition(std::string(35, 't').c_str(), "p"), 0);
  EXPECT_STREQ(w.DefinitionName("x", "p", true), "sym1.sym");
  EXPECT_STREQ(w.DefinitionName("x", "p", false), "prt1.prt");
  // One letter up to Z, then two, the second running from A to Y in 25 steps. For 51, 51 - 26 = 25
  // is one full round with nothing over, hence BA; 50 is still AY.
  const struct {
    int i;
    const char* name;
  } names[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {50, "AY"}, {51, "BA"}, {75, "BY"}, {76, "CA"}};
  for (auto& n : names) EXPECT_EQ(DUserOperator::SectionName(n.i), n.name) << n.i;
}

TEST_F(PdifLayoutTest, BoardPadStacksDefinitionsAndSections) {
  DPrtPic* p = Part("DIP-8", "");
  DPrtPic* q = Part("DIP-8W", "");
  DPrtPic* pad = Part("PAD", "");
  auto* board = new DPlatePic("Плата", "");
  project->Insert(board);
  // The middle entry has no pad and gets no record. The others keep their numbers, so KP0 and KP2
  // stand without a KP1.
  for (int i = 0; i < 3; ++i) {
    DPadAssotiation e;
    e.pinType = i;
    e.pad = i == 1 ? nullptr : pad;
    board->padTable.Add(e);
  }
  DPrtImpPic* a = Place(board, p, 1);
  // One section more than there are letters, so the Sna list must end in AA.
  a->sectionCapacity = 27;
  // Both pins get the same name, so a single Sp record lists pads 1 and 2.
  a->SetPinName(0, "X");
  a->SetPinName(1, "X");
  a->pins[0].connected = 1;
  std::strcpy(a->pins[0].net, "GND");
  Place(board, q, 2);
  // With no prefix its instance gets a CN name. It shares q with the one before, so no third
  // definition is written.
  DPrtImpPic* nameless = Place(board, q, 0);
  nameless->prefix = "";
  std::string got;
  got = Write([&](DUserOperator& w) { w.SaveBoard(*board, "C:\\x\\b.pcb"); });
  // The pads' own records come from the records part; only what is laid out here.
  Golden(got, "board.pdf");
  EXPECT_EQ(Count(got, "{COMP_DEF prt0.prt"), 1);
  EXPECT_EQ(Count(got, "{COMP_DEF prt1.prt"), 1);
  EXPECT_EQ(Count(got, "{Pad "), 2);
  EXPECT_EQ(Count(got, "{PAD_DEF KP0.PS\r\n"), 1);
  EXPECT_EQ(Count(got, "{PAD_DEF KP2.PS\r\n"), 1);
  EXPECT_EQ(Count(got, "{COMP_DEF KP0.PS\r\n"), 1);
  EXPECT_EQ(Count(got, "{COMP_DEF KP2.PS\r\n"), 1);
  EXPECT_EQ(Count(got, "KP1.PS"), 0);
  EXPECT_NE(got.find("{Sna A B C D E F G H I J K L M N O P Q R S T U V W X Y Z AA }"), std::string::npos);
  EXPECT_NE(got.find("{Sp X\r\n1\r\n2\r\n}"), std::string::npos) << got;
  EXPECT_NE(got.find("{CN\r\n1 GND\r\n2 ?\r\n}"), std::string::npos);
  EXPECT_NE(got.find("{I prt1.prt CN"), std::string::npos);
  Records top = Parse(got);
  if (!top.empty()) CheckReferences(*top[0]);

  // Without table entries the PAD_STACK record is left out entirely, while SUBCOMP stays.
  board->padTable.Flush();
  got = Write([&](DUserOperator& w) { w.SaveBoard(*board, "C:\\x\\b.pcb"); });
  EXPECT_EQ(got.find("PAD_STACK"), std::string::npos);
  EXPECT_NE(got.find("{SUBCOMP"), std::string::npos);
}

TEST_F(PdifLayoutTest, PlacedPartWithoutItsPartWritesNothing) {
  auto* board = new DPlatePic("Плата", "");
  project->Insert(board);
  board->parts.Add(new DPrtImpPic(static_cast<DOwnerPic*>(nullptr)));
  // The writer is run by hand here because the file inside Write() is gone once the error gets
  // out, and its length is needed after Drop.
  NCommon::NMemoryFile f(0, 256);
  DUserOperator w;
  w.Open(f);
  try {
    w.SaveBoard(*board, "C:\\x\\b.pcb");
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 220);
    EXPECT_STREQ(e.text, "convertgraph");
  }
  w.Drop();
  // A failed export must leave an empty file and not the beginning of one.
  EXPECT_EQ(f.Length(), 0);
}

}  // namespace

// A placed symbol's sections are named as its board part's SPKG lists them,
// also past the 23rd and the 26th section.
TEST_F(PdifLayoutTest, SymbolSectionsAreTheBoardPartsSections) {
  auto words = [](const Record* r) {
    std::vector<std::string> out;
    if (r)
      for (auto& v : r->values) out.push_back(v.text);
    return out;
  };
  // With 27 sections the last index is 26, named AA; with 52 it is 51, named BA. Names of one and
  // of two letters are thus both compared.
  for (int n : {1, 23, 24, 27, 52}) {
    DSymbolPic* s = Symbol(("U" + std::to_string(n)).c_str(), n);
    auto* sheet = new DSheetPic("Схема", "");
    project->Insert(sheet);
    Place(sheet, s, nullptr, "DD", 1);
    Records top = Parse(Write([&](DUserOperator& w) { w.SaveSheet(*sheet, "C:\\x\\s.sch"); }));
    ASSERT_FALSE(top.empty());
    const Record* sub = top[0]->Child("DETAIL")->Child("SUBCOMP");
    const Record* pkg = sub && sub->Child("COMP_DEF") ? sub->Child("COMP_DEF")->Child("PKG") : nullptr;
    ASSERT_TRUE(pkg) << n;
    std::vector<std::string> sd;
    // The first value of an Sd is its section's name; the pin numbers follow.
    for (auto& c : pkg->children)
      if (c->name == "Sd") sd.push_back(Word(*c));

    DPrtPic* p = Part("DIP", "");
    auto* board = new DPlatePic("Плата", "");
    project->Insert(board);
    Place(board, p, 1)->sectionCapacity = n;
    top = Parse(Write([&](DUserOperator& w) { w.SaveBoard(*board, "C:\\x\\b.pcb"); }));
    ASSERT_FALSE(top.empty());
    sub = top[0]->Child("DETAIL")->Child("SUBCOMP");
    const Record* spkg = sub && sub->Child("COMP_DEF") ? sub->Child("COMP_DEF")->Child("SPKG") : nullptr;
    ASSERT_TRUE(spkg) << n;
    std::vector<std::string> sna = words(spkg->Child("Sna"));
    EXPECT_EQ(sd.size(), static_cast<size_t>(n));
    EXPECT_EQ(sd, sna) << n;
    // Two equal lists could still repeat a name; a set of the same size shows that neither does.
    EXPECT_EQ(std::set<std::string>(sna.begin(), sna.end()).size(), sna.size()) << n;
  }
}
