// The board's net index against the walk over its nets: through random edits
// with undo, both find the same net for every name, and the same edits leave
// the same project.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "jointtest.h"

namespace {

// The order counts: edits that move or insert nets draw from the first four entries, while pin
// connections draw from all seven. A name added here is reached only if the literal 4 or 7 in
// EditOrFail changes with it.
const char* const kNames[] = {"A", "B", "VCC", "GND", "LONGNAME", "LONGNAM", ""};

// A linear congruential generator, so a seed gives the same edits in each run. The result lies in
// 0 to n-1 and n must not be zero. The state is held by shared pointer, so copies of the returned
// function continue one sequence instead of repeating it.
std::function<int(int)> Random(uint32_t seed) {
  auto state = std::make_shared<uint32_t>(seed);
  return [state](int n) {
    *state = *state * 1103515245u + 12345u;
    // The upper 16 bits are used because the low bits of such a generator repeat after a short
    // period.
    return static_cast<int>((*state >> 16) % static_cast<uint32_t>(n));
  };
}

// Edits run inside an open undo action: MakeBoard opens the first, and Commit and Undo each close
// the current one and open the next. The tests switch between index and walk through the static
// netIndexFrom, 0 for the index and INT_MAX for the walk.
class DPlateNetIndexTest : public jointtest::JointTest {
 protected:
  bool Journal() const override { return true; }
  void SetUp() override {
    // The threshold is static and outlives the test, so it is kept here and put back in TearDown.
    saved = DPlatePic::netIndexFrom;
    JointTest::SetUp();
    MakeBoard();
  }
  void TearDown() override {
    JointTest::TearDown();
    DPlatePic::netIndexFrom = saved;
  }
  void MakeBoard() {
    board = new DPlatePic("Плата", "");
    project->Insert(board);
    project->undo->BeginAction();
  }
  void Commit() {
    project->undo->EndAction("test");
    project->undo->BeginAction();
  }
  void Undo() {
    // The open action is ended first, so edits made since the last Commit belong to what Undo
    // steps back over.
    project->undo->EndAction("test");
    project->undo->Undo();
    project->undo->BeginAction();
  }
  // Gives the first match in list order, which settles what the index must answer when two nets
  // share a name.
  DPlateNetPic* Walk(const char* name) {
    for (DPlateNetPic* net : board->nets)
      if (net->name == name) return net;
    return nullptr;
  }
  void AgreeEverywhere() {
    for (const char* name : kNames) ASSERT_EQ(board->GetNet(name), Walk(name)) << name;
    // Names as the nets store them can differ from the ones asked for, since long names are cut,
    // so the stored spellings are looked up too.
    for (DPlateNetPic* net : board->nets) ASSERT_EQ(board->GetNet(net->name.Text()), Walk(net->name.Text()));
  }
  // One random edit: parts placed, moved and destroyed; pins connected and
  // disconnected; nets merged; nets of a name held twice; commit or undo. An
  // edit the model refuses (a pin whose net went with a merge) is refused the
  // same way by both lookups.
  void Edit(const std::function<int(int)>& next) {
    try {
      EditOrFail(next);
    } catch (const NCommon::NError&) {
      ++refused;
    }
  }
  // How many numbers are drawn depends on the board's state, so two runs that part in one edit go
  // on to draw different edits and end in clearly different projects.
  void EditOrFail(const std::function<int(int)>& next) {
    // Needs at least one part, because next(0) would divide by zero; the callers check the count
    // first.
    auto anyPart = [&] { return board->parts[next(board->parts.Count())]; };
    switch (next(10)) {
      case 0: {
        DPrtImpProp prop;
        prop.angle = DAngle(0);
        prop.mirror = 0;
        prop.side = 1;
        auto* part = new DPrtImpPic(DPoint(next(50) * 1000, next(50) * 1000), prop, package, 0);
        part->keep = 1;
        board->Insert(part);
        break;
      }
      case 1:
      case 2:
        if (board->parts.Count()) anyPart()->PinConnect(next(2), kNames[next(7)]);
        break;
      case 3:
        if (board->parts.Count()) anyPart()->PinDisconnect(next(2));
        break;
      case 4:
        if (board->parts.Count()) {
          DPrtImpPic* part = anyPart();
          part->SaveState();
          part->Move(DPoint(1000, 0));
        }
        break;
      case 5:
        if (board->parts.Count()) {
          DPrtImpPic* part = anyPart();
          // A refusal thrown here skips Destroy, so the part stays on the board with its earlier
          // pins already disconnected.
          for (int pin = 0; pin < part->pins.Count(); ++pin) part->PinDisconnect(pin);
          part->Destroy();
        }
        break;
      case 6:
        if (board->nets.Count()) board->nets[next(board->nets.Count())]->MoveTo(kNames[next(4)]);
        break;
      case 7: board->Insert(new DPlateNetPic(kNames[next(4)])); break;
      case 8: Commit(); break;
      default: Undo(); break;
    }
  }
  DPlatePic* board = nullptr;
  int saved = 0;
  int refused = 0;
};

TEST_F(DPlateNetIndexTest, FindsTheNetsTheWalkFindsThroughEdits) {
  DPlatePic::netIndexFrom = 0;
  auto next = Random(2626);
  for (int step = 0; step < 500; ++step) {
    SCOPED_TRACE(step);
    Edit(next);
    AgreeEverywhere();
    // ASSERT in AgreeEverywhere leaves only that helper, so the loop has to stop itself at the
    // first disagreement.
    if (HasFatalFailure()) return;
  }
}

// A load fills the nets without Insert: the index starts again.
TEST_F(DPlateNetIndexTest, ALoadedBoardIsIndexedAfresh) {
  DPlatePic::netIndexFrom = 0;
  for (int i = 0; i < 6; ++i) {
    DPrtImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    prop.side = 1;
    auto* part = new DPrtImpPic(DPoint(i * 5000, 0), prop, package, 0);
    part->keep = 1;
    board->Insert(part);
    // Six parts over four names: A gets parts 0 and 4, B parts 1 and 5, VCC part 2, GND part 3.
    part->PinConnect(0, kNames[i % 4]);
  }
  AgreeEverywhere();
  project->undo->EndAction("test");
  NCommon::NMemoryFile f(0, 4096);
  {
    DStream s(f);
    project->Save(11, s);
  }
  f.Seek(0, 0);
  // This frees the old project, so board dangles until it is taken from the loaded one below.
  project.reset(new DProjectPic("u", true));
  {
    DStream s(f);
    project->Load(s);
  }
  ASSERT_EQ(project->boards.Count(), 1);
  board = project->boards[0];
  project->undo->BeginAction();
  AgreeEverywhere();
  ASSERT_NE(board->GetNet("GND"), nullptr);
  // B gains pin 1 of part 0 and loses pin 0 of part 1, so the index is tried on edits after the
  // load as well as on the loaded nets.
  board->parts[0]->PinConnect(1, "B");
  board->parts[1]->PinDisconnect(0);
  AgreeEverywhere();
}

TEST_F(DPlateNetIndexTest, EditsThroughTheIndexLeaveWhatTheWalkLeaves) {
  // Builds a new project and replays one seed under the given threshold. The threshold is set
  // before the board is made, so the whole life of the board runs under one kind of lookup.
  auto run = [&](int from) {
    project->undo->EndAction("test");
    DPlatePic::netIndexFrom = from;
    project.reset(new DProjectPic("u", true));
    package = MakePackage("PKG", 2);
    MakeBoard();
    auto next = Random(4343);
    for (int step = 0; step < 400; ++step) Edit(next);
    project->undo->EndAction("test");
    NCommon::NMemoryFile f(0, 4096);
    DStream s(f);
    project->Save(11, s);
    project->undo->BeginAction();
    return kovtest::Content(f);
  };
  kovtest::Bytes walked = run(INT_MAX);
  int walkRefused = refused;
  // Reset so that the second run counts its own refusals; equal counts show that both lookups
  // refused equally often, which the saved bytes alone would not tell.
  refused = 0;
  kovtest::Bytes indexed = run(0);
  EXPECT_EQ(refused, walkRefused);
  EXPECT_EQ(kovtest::Hex(indexed), kovtest::Hex(walked));
}

}  // namespace
