// The wire mode through the mode driver: wires and their nets, the net
// decisions at the first and further points with scripted answers, names typed
// into the bar (also over two sheets and a board), the proposed path to a free
// pin, and the overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dwiremode.h"
#include "modetest.h"

namespace {

using Log = kovtest::ModeLog;

// The window's questions answered from the viewer's queue: ChooseNetName takes
// the result (0, 1, 2), the two boxes any non-zero result as Yes.
class TestWireMode : public DWireMode {
 public:
  using DWireMode::DWireMode;
  kovtest::FakeViewer* Fake() { return static_cast<kovtest::FakeViewer*>(viewer); }
  int ChooseNetName(const char* first, const char* second) override {
    return Fake()->Ask(std::string("choose ") + first + " " + second).result;
  }
  bool ConfirmUnion() override { return Fake()->Ask("union").result != 0; }
  bool ConfirmRenameSheets() override { return Fake()->Ask("sheets").result != 0; }
};

// The nets of a sheet: "NAME: x,y-x,y x,y-x,y; ..." in sheet order.
std::string Nets(DSheetPic* sheet) {
  std::string out;
  for (DSheetNetPic* net : sheet->nets) {
    out += std::string(net->name.Text()) + ":";
    for (DGraphObjectPic* child : net->children)
      if (auto* w = dynamic_cast<DWirePic*>(child))
        out += " " + std::to_string(w->start.x) + "," + std::to_string(w->start.y) + "-" + std::to_string(w->end.x) +
               "," + std::to_string(w->end.y);
    out += "; ";
  }
  return out;
}

// The nets' lines in name order, so that the sheet's order does not count.
std::vector<std::string> Sorted(const std::string& nets) {
  std::vector<std::string> out;
  for (size_t from = 0; from < nets.size();) {
    size_t to = nets.find("; ", from);
    if (to == std::string::npos) to = nets.size();
    out.push_back(nets.substr(from, to - from));
    from = to + 2;
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The saved project, its save counter zeroed (each save counts on).
kovtest::Bytes Saved(DProjectPic& project) {
  kovtest::Bytes bytes = modeltest::SaveOf(project);
  for (size_t i = 4; i < 8 && i < bytes.size(); ++i) bytes[i] = 0;
  return bytes;
}

class DWireModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    viewer->grid = DPoint(100, 100);
    viewer->defProp.wireProp = DLineProp(10, 0, 5);
    sheet = Add(new DSheetPic("Лист", ""));
    pinSymbol = nullptr;
  }
  // The mode started and refreshed, as the window activates it.
  TestWireMode* Start(DSheetPic* on = nullptr) {
    wire = Make<TestWireMode>(on ? on : sheet);
    wire->Refresh(context);
    viewer->Take();
    return wire;
  }
  DSheetNetPic* Net(const char* name, DPoint a, DPoint b, DSheetPic* on = nullptr) {
    DSheetNetPic* net = (on ? on : sheet)->CreateNet(name);
    DLineProp prop(10, 0, 5);
    net->Insert(new DWirePic(a, b, prop));
    return net;
  }
  void Answer(std::vector<int> results) {
    for (int r : results) viewer->answers.push_back({r, ""});
  }
  void TypeName(const char* name) {
    TypeIntoBar([name](DProp& p) { p.netName = name; });
  }
  // A symbol with one pin at its origin on the left edge of its square
  // (0,-200)-(400,200); placed at a point, the pin lies there.
  DSymImpPic* PlacePin(DPoint at) {
    if (!pinSymbol) {
      pinSymbol = new DSymbolPic("PIN", "");
      pinSymbol->originSet = 1;
      pinSymbol->pinned = 1;
      project->Insert(pinSymbol);
      DLineProp line(0, 0, 0);
      pinSymbol->Insert(new DLinePic(DPoint(0, -200), DPoint(400, 200), line));
      modeltest::AddPinRow(*pinSymbol, 1, 500);
    }
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    auto* placed = new DSymImpPic(at, prop, "", pinSymbol, nullptr, "");
    sheet->Insert(placed);
    return placed;
  }
  std::vector<std::string> Asked() {
    std::vector<std::string> out;
    for (const Step& s : steps)
      for (const std::string& line : s.log)
        if (line.compare(0, 4, "ask ") == 0) out.push_back(line.substr(4));
    return out;
  }

  DSheetPic* sheet = nullptr;
  TestWireMode* wire = nullptr;
  DSymbolPic* pinSymbol = nullptr;
};

TEST_F(DWireModeTest, TwoClicksMakeOneOrthogonalWireOfAnAutomaticNet) {
  Start();
  std::string first = wire->netName.Text();
  EXPECT_EQ(first.compare(0, 2, "XN"), 0);
  EXPECT_STREQ(kovtest::Twin().bar.shown.netName.Text(), first.c_str());
  Run({C(0, 0), C(1000, 200), R});
  EXPECT_EQ(ActionNames(), (std::vector<std::string>{"", "Вставка цепи", "Вставка цепи"}));
  EXPECT_EQ(wire->state, DWireMode::stStart);
  // The inserting click marks the document changed (for the save question).
  EXPECT_NE(std::find(steps[1].log.begin(), steps[1].log.end(), "modified"), steps[1].log.end());
  // A new name after the wire, not used in the project.
  std::string next = wire->netName.Text();
  EXPECT_NE(next, first);
  EXPECT_EQ(next.compare(0, 2, "XN"), 0);
  EXPECT_STREQ(kovtest::Twin().bar.shown.netName.Text(), next.c_str());
  // As saved.
  DProjectPic loaded("u", false);
  modeltest::LoadInto(loaded, modeltest::SaveOf(*project));
  auto* again = dynamic_cast<DSheetPic*>(loaded.FindObject("Лист"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Nets(again), first + ": 0,0-1000,0; ");
}

TEST_F(DWireModeTest, NoSegmentNoNet) {
  Start();
  Run({C(0, 0), C(0, 0), R, C(500, 500), R});
  EXPECT_TRUE(sheet->nets.Count() == 0);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
}

TEST_F(DWireModeTest, AnUndoMidWireIsHarmless) {
  Start();
  // The third undo finds the journal empty; the net comes again for the last click.
  Run({C(0, 0), C(1000, 0), Undo, M(1000, 900), C(1000, 1000), C(0, 1000), Undo, Undo, Undo, C(0, 0)});
  EXPECT_EQ(Nets(sheet), std::string(wire->netName.Text()) + ": 0,1000-0,0; ");
}

TEST_F(DWireModeTest, StartNetDecisions) {
  struct Case {
    const char* name;
    const char* found;  // the net under the first point
    const char* bar;    // typed before, or null
    std::vector<int> answers;
    int state;         // after the first click
    const char* nets;  // after the second
    std::vector<std::string> actions;
  } cases[] = {
      {"automatic found, user name",
       "XN77",
       "DATA",
       {},
       1,
       "DATA: 0,0-0,1000 0,500-1000,500; ",
       {"Переименование", "Вставка цепи"}},
      {"user found, automatic name", "CLK", nullptr, {}, 1, "CLK: 0,0-0,1000 0,500-1000,500; ", {"", "Вставка цепи"}},
      {"two user names, refused", "CLK", "DATA", {0}, 0, "CLK: 0,0-0,1000; ", {"", ""}},
      {"two user names, the found", "CLK", "DATA", {1}, 1, "CLK: 0,0-0,1000 0,500-1000,500; ", {"", "Вставка цепи"}},
      {"two user names, the bar's",
       "CLK",
       "DATA",
       {2},
       1,
       "DATA: 0,0-0,1000 0,500-1000,500; ",
       {"Переименование", "Вставка цепи"}},
      {"the same user name", "CLK", "CLK", {1}, 1, "CLK: 0,0-0,1000 0,500-1000,500; ", {"", "Вставка цепи"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Net(c.found, DPoint(0, 0), DPoint(0, 1000));
    Start();
    if (c.bar) TypeName(c.bar);
    steps.clear();
    Answer(c.answers);
    Run({C(0, 500)});
    EXPECT_EQ(wire->state, c.state);
    Run({C(1000, 600)});
    std::string nets = Nets(sheet);
    EXPECT_EQ(nets, c.nets);
    EXPECT_EQ(ActionNames(), c.actions);
    EXPECT_EQ(Asked().size(), c.answers.size());
    TearDown();
  }
  SetUp();
}

TEST_F(DWireModeTest, EndNetDecisions) {
  struct Case {
    const char* name;
    const char* ended;  // the net under the second point
    std::vector<int> answers;
    const char* nets;
  } cases[] = {
      {"union refused", "DATA", {0}, "CLK: 0,0-0,1000; DATA: 1000,0-1000,1000; "},
      {"user names refused", "DATA", {1, 0}, "CLK: 0,0-0,1000; DATA: 1000,0-1000,1000; "},
      {"the first survives", "DATA", {1, 1}, "CLK: 0,0-0,1000 1000,0-1000,1000 0,500-1000,500; "},
      {"the second survives", "DATA", {1, 2}, "DATA: 1000,0-1000,1000 0,0-0,1000 0,500-1000,500; "},
      {"automatic joins the user net", "XN77", {1}, "CLK: 0,0-0,1000 1000,0-1000,1000 0,500-1000,500; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Net("CLK", DPoint(0, 0), DPoint(0, 1000));
    Net(c.ended, DPoint(1000, 0), DPoint(1000, 1000));
    Start();
    Answer(c.answers);
    Run({C(0, 500), C(1000, 500)});
    EXPECT_EQ(Nets(sheet), c.nets);
    if (c.answers[0] == 0) {
      EXPECT_EQ(Asked(), std::vector<std::string>{"union"});
      // The wire goes on from the first point.
      EXPECT_EQ(wire->a, DPoint(0, 500));
      EXPECT_EQ(wire->state, DWireMode::stNext);
    }
    if (c.answers.size() > 1) {
      EXPECT_EQ(Asked().back(), "choose CLK DATA");
    }
    TearDown();
  }
  SetUp();
}

TEST_F(DWireModeTest, NamesTypedIntoTheBar) {
  struct Case {
    const char* name;
    bool typedNet;    // the sheet has a net DATA
    bool currentNet;  // the wire's own net has a segment
    std::vector<int> answers;
    const char* nets;
    const char* after;  // the mode's name
  } cases[] = {
      {"both, joined", true, true, {1, 0}, "DATA: 2000,0-3000,0 0,0-1000,0; ", "DATA"},
      {"both, not joined", true, true, {0}, "XN: 0,0-1000,0; DATA: 2000,0-3000,0; ", "DATA"},
      {"only the typed", true, false, {}, "DATA: 2000,0-3000,0; ", "DATA"},
      {"only the current", false, true, {0}, "DATA: 0,0-1000,0; ", "DATA"},
      {"neither", false, false, {}, "", "DATA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.typedNet) Net("DATA", DPoint(2000, 0), DPoint(3000, 0));
    Start();
    std::string automatic = wire->netName.Text();
    if (c.currentNet) Run({C(0, 0), C(1000, 0)});
    Answer(c.answers);
    TypeName("DATA");
    std::string expected = c.nets;
    size_t at = expected.find("XN:");
    if (at != std::string::npos) expected.replace(at, 2, automatic);
    EXPECT_EQ(Sorted(Nets(sheet)), Sorted(expected));
    EXPECT_STREQ(wire->netName.Text(), c.after);
    EXPECT_STREQ(kovtest::Twin().bar.shown.netName.Text(), c.after);
    TearDown();
  }
  SetUp();
}

TEST_F(DWireModeTest, ARenameOverTwoSheetsIsOneUndo) {
  // A placed symbol with a part on the other sheet, its pin on the net SIG.
  DSymbolPic* symbol = modeltest::AddSymbol(*project, "SYM", 1, 2);
  auto* package = new DPrtPic("PKG", "");
  package->originSet = 1;
  package->pinned = 1;
  project->Insert(package);
  DLineProp line(0, 0, 0);
  package->Insert(new DLinePic(DPoint(-500, -500), DPoint(5000, 2000), line));
  modeltest::AddPads(*package, 2);
  DSheetPic* other = Add(new DSheetPic("Другой", ""));
  DSymImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  auto* placed = new DSymImpPic(DPoint(0, 0), prop, "COMP", symbol, package, "");
  other->Insert(placed);
  Net("SIG", DPoint(-1000, 0), DPoint(0, 0), other);
  Net("SIG", DPoint(0, 3000), DPoint(1000, 3000));
  ASSERT_NE(placed->placedPart, nullptr);
  ASSERT_STREQ(placed->pins[0].net, "SIG");
  project->GetUndo()->Reset();
  kovtest::Bytes before = Saved(*project);

  Start();
  Run({C(500, 3000)});  // the wire takes the net SIG
  ASSERT_STREQ(wire->netName.Text(), "SIG");
  Answer({1});
  TypeName("BUS");
  EXPECT_EQ(Asked(), std::vector<std::string>{"sheets"});
  EXPECT_EQ(Nets(sheet), "BUS: 0,3000-1000,3000; ");
  EXPECT_EQ(Nets(other), "BUS: -1000,0-0,0; ");
  EXPECT_STREQ(placed->pins[0].net, "BUS");
  DPlatePic* board = placed->placedPart->GetPlate();
  ASSERT_NE(board, nullptr);
  ASSERT_NE(board->GetNet("BUS"), nullptr);
  EXPECT_EQ(board->GetNet("BUS")->pinPoints.Count(), 1);
  EXPECT_EQ(ActionName(), "Переименование");

  Run({R, Undo});
  EXPECT_EQ(Nets(other), "SIG: -1000,0-0,0; ");
  EXPECT_STREQ(placed->pins[0].net, "SIG");
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  EXPECT_EQ(Saved(*project), before);
}

TEST_F(DWireModeTest, TheFinishInsertsTheProposalOneGridStepOutOfTheSymbol) {
  PlacePin(DPoint(2000, 1000));   // the pin on the left edge
  viewer->options.smartNets = 0;  // inserted also when not shown
  Start();
  Run({C(0, 0), M(100, 100), F});
  EXPECT_EQ(Nets(sheet).substr(Nets(sheet).find(':')), ": 0,0-1900,0 1900,0-1900,1000 1900,1000-2000,1000; ");
  EXPECT_EQ(ActionNames().back(), "Вставка цепи");
  ASSERT_EQ(project->GetUndo()->IsEmpty(), false);
  UndoLastAction(viewer.get());
  EXPECT_EQ(sheet->nets.Count(), 0);  // all three in one action
}

TEST_F(DWireModeTest, ABlockingSymbolTurnsTheCornerOrShiftsTheMiddleLeg) {
  struct Case {
    const char* name;
    std::vector<DPoint> blockers;
    std::vector<DPoint> path;  // A, S1, S2, S3
  } cases[] = {
      {"free", {}, {{0, 0}, {1900, 0}, {1900, 1000}, {2000, 1000}}},
      // Something just right of A: the path first runs up.
      {"turned", {{1, 0}}, {{0, 0}, {0, 0}, {0, 1000}, {2000, 1000}}},
      // And just above: the middle leg moves a step away from the pin.
      {"shifted", {{1, 0}, {0, 1}}, {{0, 0}, {-100, 0}, {-100, 1000}, {2000, 1000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlacePin(DPoint(2000, 1000));
    for (DPoint p : c.blockers) {
      DLineProp line(0, 0, 0);
      sheet->Insert(new DLinePic(p, DPoint(p.x + 200, p.y), line));
    }
    Start();
    Run({C(0, 0), M(100, 100)});
    std::vector<DPoint> path{wire->a, wire->s1, wire->s2, wire->s3};
    EXPECT_EQ(path, c.path);
    TearDown();
  }
  SetUp();
}

TEST_F(DWireModeTest, WithNoFreePinTheFinishInsertsOnlyTheDirectSegment) {
  Start();
  Run({C(0, 0), M(700, 300), F});
  std::string nets = Nets(sheet);
  EXPECT_EQ(nets.substr(nets.find(':')), ": 0,0-700,300; ");
}

TEST_F(DWireModeTest, TheOverlayHidesAndShowsTheProposalOnlyWithSmartNets) {
  PlacePin(DPoint(2000, 1000));
  for (int smart : {1, 0}) {
    SCOPED_TRACE(smart);
    viewer->options.smartNets = static_cast<uint8_t>(smart);
    Start();
    Run({C(0, 0), M(300, 700)});
    ExpectHideUndoesShow(wire);
    kovtest::RecordingContext c;
    c.SetInvertMode();
    wire->Show(c);
    int proposal = 0;
    for (const kovtest::DrawCall& call : c.calls)
      if (call.layer == DWireMode::proposalLayer || call.op == "DrawCursor") ++proposal;
    EXPECT_EQ(proposal > 0, smart == 1);
  }
}

TEST_F(DWireModeTest, PromptsAndANonSheetDocument) {
  Start();
  EXPECT_STREQ(wire->GetPrompt(), "Укажите начальную точку цепи");
  EXPECT_STREQ(wire->GetGuideName(), "WireFirst");
  Run({C(0, 0)});
  EXPECT_STREQ(wire->GetPrompt(), "Укажите очередную точку цепи");
  EXPECT_STREQ(wire->GetGuideName(), "WireNext");
  EXPECT_EQ(wire->GetCursor(), 94);
  EXPECT_EQ(wire->GetCommand(), 149);
  EXPECT_EQ(wire->GetPropKind(), 5);
  EXPECT_STREQ(wire->GetName(), "MWire");

  auto* symbol = Add(new DSymbolPic("SYM", ""));
  TestWireMode bad(viewer.get(), symbol);
  try {
    bad.EnterPoint(DPoint(0, 0), context);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 0);
    EXPECT_STREQ(e.text, "DWireMode: документ не схема");
  }
}

}  // namespace
