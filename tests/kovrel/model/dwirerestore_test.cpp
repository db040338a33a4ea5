// Undo of a wire's move: the pins on the segment the wire leaves and on the one
// it comes back to are tested again, so every pin (and the placed part's pin on
// the board) is connected exactly as before the action.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "consistencywalk.h"
#include "jointtest.h"

namespace {

// Symbol, pin, connected, net of every sheet pin; board, net, part, pin of every pin point.
using Pins = std::set<std::tuple<uint32_t, int, int, std::string>>;
using Points = std::set<std::tuple<uint32_t, std::string, uint32_t, int>>;

class WireRestore : public jointtest::JointTest {
 protected:
  bool Journal() const override { return true; }

  Pins PinsOf() {
    Pins out;
    for (DSymImpPic* s : sheet->symbols)
      for (int i = 0; i < s->pins.Count(); ++i)
        out.emplace(s->GetSerial(), i, s->pins[i].connected, s->pins[i].connected ? s->pins[i].net.Text() : "");
    return out;
  }
  Points PointsOf() {
    Points out;
    for (DPlatePic* board : project->boards)
      for (DPlateNetPic* net : board->nets)
        for (const DNetPinPoint& pp : net->pinPoints)
          out.emplace(board->GetSerial(), net->name.Text(), pp.part ? pp.part->GetSerial() : 0, pp.pin);
    return out;
  }
  // A move as the select mode completes it.
  static void Move(DWirePic* wire, DPoint d) {
    wire->SaveState();
    wire->Move(d);
    wire->MoveComplete(DPoint(0, 0));
  }
  // The set-up and the action each in an action of their own; after the undo of
  // the second the pins are as the first left them.
  void SetUpActAndUndo(const std::function<void()>& setUp, const std::function<void()>& action) {
    project->undo->BeginAction();
    setUp();
    project->undo->EndAction("set-up");
    Pins pins = PinsOf();
    Points points = PointsOf();
    project->undo->BeginAction();
    action();
    project->undo->EndAction("move");
    project->undo->Undo();
    EXPECT_EQ(PinsOf(), pins);
    EXPECT_EQ(PointsOf(), points);
    EXPECT_TRUE(kovtest::IsSound(*project));
  }
};

// Two symbols: pin A of the first at (0, 0), of the second at (3000, 0).
TEST_F(WireRestore, PinsAreConnectedAsBeforeTheUndoneMove) {
  DWirePic* w = nullptr;
  DSheetNetPic* net = nullptr;
  struct Case {
    const char* what;
    std::function<void()> setUp, act;
  };
  const std::vector<Case> cases = {
      {"a free wire moved onto a pin", [&] { w = Wire(net, DPoint(-1000, 0), DPoint(-500, 0)); },
       [&] { Move(w, DPoint(500, 0)); }},
      {"a wire moved from one pin onto another", [&] { w = Wire(net, DPoint(-1000, 0), DPoint(0, 0)); },
       [&] { Move(w, DPoint(3000, 0)); }},
      {"a wire moved onto a pin another wire of the net holds",
       [&] {
         Wire(net, DPoint(0, -1000), DPoint(0, 0));
         w = Wire(net, DPoint(-1000, 200), DPoint(-500, 200));
       },
       [&] { Move(w, DPoint(500, -200)); }},
      {"a wire moved onto a pin, then deleted", [&] { w = Wire(net, DPoint(-1000, 0), DPoint(-500, 0)); },
       [&] {
         Move(w, DPoint(500, 0));
         w->Destroy();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Place(DPoint(0, 0));
    Place(DPoint(3000, 0));
    net = sheet->CreateNet("N1");
    SetUpActAndUndo(c.setUp, c.act);
  }
}

// What the move connected is really connected before the undo.
TEST_F(WireRestore, TheMoveConnectsThePinItEndsOn) {
  DSymImpPic* s = Place(DPoint(0, 0));
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* w = Wire(net, DPoint(-1000, 0), DPoint(-500, 0));
  project->undo->BeginAction();
  Move(w, DPoint(500, 0));
  project->undo->EndAction("move");
  EXPECT_TRUE(s->pins[0].connected);
  EXPECT_TRUE(s->placedPart->pins[0].connected);
  project->undo->Undo();
  EXPECT_FALSE(s->pins[0].connected);
  EXPECT_FALSE(s->placedPart->pins[0].connected);
}

}  // namespace
