// The copy iterator: what it copies, and where copied wires go under each net rule.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dnetcopyiterator.h"
#include "selecttest.h"

namespace {

using selecttest::SelectTest;

// Counts the questions; answers a fixed rule.
class AskingIterator : public DNetCopyIterator {
 public:
  // The answer is fixed at construction and isn't checked here, so a test can also pass a rule
  // that doesn't exist, such as 7.
  AskingIterator(DSelectorPic& target, DOwnerPic* destination, DPoint offset, int answer)
      : DNetCopyIterator(target, destination, offset), answer(answer) {}
  int AskNetRule() override {
    ++questions;
    return answer;
  }
  int answer;
  int questions = 0;
};

class DNetCopyIteratorTest : public SelectTest {
 protected:
  // The source has two wires in XN5 and one in CLK, and the destination already owns a CLK, so one
  // net name collides and the other doesn't. Selecting net by net fixes the order of the copies:
  // the two XN5 wires first, then CLK.
  void SetUp() override {
    SelectTest::SetUp();
    target = new DSheetPic("S2", "");
    project->Insert(target);
    target->CreateNet("CLK");
    Wire("a", "XN5", DPoint(0, 0), DPoint(100, 0));
    Wire("b", "XN5", DPoint(100, 0), DPoint(100, 100));
    Wire("c", "CLK", DPoint(0, 500), DPoint(100, 500));
    for (DSheetNetPic* net : sheet->nets)
      for (DGraphObjectPic* g : net->children) g->Select(source);
  }
  // The selections are emptied before the base class tears down, so they no longer refer to the
  // objects when that happens.
  void TearDown() override {
    source.RemoveAll();
    copies.RemoveAll();
    SelectTest::TearDown();
  }
  // The net names of the copies in selection order.
  std::string NetsOfCopies() {
    // Reads the net from each copy's owner. A copy that doesn't sit in a sheet net shows as "?",
    // which makes the comparison fail instead of the test crashing.
    std::string r;
    for (int i = 0; i < copies.Count(); ++i) {
      auto* net = dynamic_cast<DSheetNetPic*>(copies.At(i)->owner);
      r += std::string(r.empty() ? "" : " ") + (net ? net->name.Text() : "?");
    }
    return r;
  }

  DSheetPic* target = nullptr;
  DSelectorPic source;
  DSelectorPic copies;
};

TEST_F(DNetCopyIteratorTest, NetRulesMapEachSourceNetOnce) {
  struct Case {
    int rule;
    const char* nets;  // "<new>" is the first unused default name
    // The count includes the CLK made beforehand. With newNames that net stays and two fresh ones
    // join it, giving 3; with the other rules the CLK wire goes into it and the XN5 wires add one
    // net, giving 2.
    int targetNets;
  } cases[] = {
      {DNetCopyIterator::keepNames, "XN5 XN5 CLK", 2},
      {DNetCopyIterator::defaultNames, "<new> <new> CLK", 2},
      {DNetCopyIterator::newNames, "<new> <new> <new2>", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // A fresh destination each time.
    target = new DSheetPic(("T" + std::to_string(c.rule)).c_str(), "");
    project->Insert(target);
    target->CreateNet("CLK");
    copies.RemoveAll();
    AskingIterator copy(copies, target, DPoint(1000, 0), c.rule);
    ForEachSelected(source, copy);
    // Three wires from two nets still lead to a single question, so the answer holds for the whole
    // copy.
    EXPECT_EQ(copy.questions, 1);
    ASSERT_EQ(copies.Count(), 3);
    std::string want = c.nets;
    std::string names = NetsOfCopies();
    // The fresh names are unused default names, one per source net.
    size_t at;
    auto* first = dynamic_cast<DSheetNetPic*>(copies.At(0)->owner);
    // The fresh names aren't known in advance, so the placeholders are replaced by the real ones.
    // That alone wouldn't reveal two source nets merged into one; the net count below does.
    auto* last = dynamic_cast<DSheetNetPic*>(copies.At(2)->owner);
    while ((at = want.find("<new2>")) != std::string::npos) want.replace(at, 6, last->name.Text());
    while ((at = want.find("<new>")) != std::string::npos) want.replace(at, 5, first->name.Text());
    EXPECT_EQ(names, want);
    if (c.rule != DNetCopyIterator::keepNames) {
      EXPECT_EQ(std::strncmp(first->name.Text(), "XN", 2), 0);
      EXPECT_STRNE(first->name.Text(), "XN5");
    }
    EXPECT_EQ(target->nets.Count(), c.targetNets);
    // The first wire starts at x=0 and the offset is 1000, so its copy starts at 1000.
    EXPECT_EQ(copies.At(0)->GetOverRect().x1, 1000);
    EXPECT_EQ(source.Count(), 3);
  }
}

TEST_F(DNetCopyIteratorTest, CopiesWhatStandsAloneAndSkipsTheRest) {
  source.RemoveAll();
  Line("L", DPoint(0, 0), DPoint(10, 0))->Select(source);
  Place("S", DPoint(0, 0))->Select(source);
  // No wire is selected, so the iterator is used directly, without a prepared answer to the net
  // question.
  DNetCopyIterator copy(copies, target, DPoint(0, 0));
  ForEachSelected(source, copy);
  EXPECT_EQ(copies.Count(), 2);
  EXPECT_EQ(target->graphics.Count() + target->symbols.Count(), 2);
  struct Case {
    int type;
    bool copied;
  } cases[] = {{otLine, true},     {otText, true},     {otSymImp, true},    {otPrtImp, true}, {otFillRect, true},
               {otLineSize, true}, {otIdent, false},   {otSheetNet, false}, {otTrase, false}, {otPlateNet, false},
               {otSymbol, false},  {otAlias, false},   {otPrt, false},      {otSheet, false}, {otNetList, false},
               {otProject, false}, {otPolygon, false}, {otVia, false},      {otArea, false},  {otTextDoc, false},
               {otSelector, false}};
  for (const Case& c : cases) EXPECT_EQ(DNetCopyIterator::IsCopiedType(c.type), c.copied) << c.type;
}

TEST_F(DNetCopyIteratorTest, WiresNeedASheetAndAKnownRule) {
  struct Case {
    DOwnerPic* destination;
    int rule;
    int code;
    const char* text;
  } cases[] = {
      {nullptr, DNetCopyIterator::keepNames, -1, "mwselector"},
      {nullptr, 7, 0, "WinCopyIterator::operator (): нет dest"},
  };
  // Destinations are filled in by row number, so the rows must keep their order. The first aims at
  // a symbol instead of a sheet, the second at a proper sheet but with rule 7.
  cases[0].destination = symbol;
  cases[1].destination = target;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AskingIterator copy(copies, c.destination, DPoint(0, 0), c.rule);
    try {
      ForEachSelected(source, copy);
      ADD_FAILURE() << "no error";
    } catch (const NCommon::NError& e) {
      EXPECT_STREQ(e.text, c.text);
      // A code of -1 in the table means that the error's code isn't compared, just its text.
      if (c.code >= 0) {
        EXPECT_EQ(e.code, c.code);
      }
    }
    // Neither error leaves anything in the selection of copies.
    EXPECT_EQ(copies.Count(), 0);
  }
}

}  // namespace
