// The sheet's index against the walk over the sheet: through random edits with
// and without undo, both name the same net at every point that matters.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "modeltest.h"
#include "sheettest.h"

namespace {

class DSheetIndexTest : public sheettest::SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    saved = DSheetPic::indexFrom;
    DSheetPic::indexFrom = 0;
    // Outside the edits: an undo of its insertion would free it.
    End();
    MakeSymbol();
    Begin();
  }
  // A symbol of two pins, at (0, 0) and (0, 300).
  void MakeSymbol() {
    symbol = new DSymbolPic("SYM", "");
    symbol->originSet = 1;
    symbol->pinned = 1;
    project->Insert(symbol);
    symbol->SetNumSection(1);
    modeltest::AddPinRow(*symbol, 2, 300);
  }
  void TearDown() override {
    DSheetPic::indexFrom = saved;
    SheetTest::TearDown();
  }
  // The index's answer and the walk's at p.
  void Agree(DPoint p) {
    NCommon::NConstString<8> viaIndex("?"), viaWalk("?");
    DSheetPic::indexFrom = 0;
    bool a = sheet->GetNetFromPoint(p, viaIndex);
    DSheetPic::indexFrom = INT_MAX;
    bool b = sheet->GetNetFromPoint(p, viaWalk);
    DSheetPic::indexFrom = 0;
    ASSERT_EQ(a, b) << p.x << "," << p.y;
    ASSERT_STREQ(viaIndex.Text(), viaWalk.Text()) << p.x << "," << p.y;
  }
  void AgreeEverywhere() {
    for (DSymImpPic* s : sheet->symbols)
      for (const DSymImpPin& pin : s->pins) Agree(pin.point);
    for (DSheetNetPic* net : sheet->nets) {
      DSheetNetPic* first = nullptr;
      for (DSheetNetPic* other : sheet->nets)
        if (!first && other->name == net->name.Text()) first = other;
      ASSERT_EQ(sheet->GetNet(net->name.Text()), first);
      for (DGraphObjectPic* child : net->children)
        if (auto* w = dynamic_cast<DWirePic*>(child)) {
          Agree(w->start);
          Agree(w->end);
          Agree(w->start.GetMiddle(w->end));
        }
    }
  }
  DSymbolPic* symbol = nullptr;
  int saved = 0;
};
INSTANTIATE_TEST_SUITE_P(Both, DSheetIndexTest, ::testing::Bool(), sheettest::JournalName);

// One random edit: symbols placed (some naming a net), moved, rotated and
// destroyed; wires drawn (some long), moved and destroyed; nets renamed; undo.
void Edit(sheettest::SheetTest& t, DSheetPic* sheet, DSymbolPic* symbol, const std::function<int(int)>& next,
          const std::function<void()>& commit, const std::function<void()>& undo) {
  const char* names[] = {"A", "B", "C", "VCC"};
  // A grid coarse enough to meet the index cells' edges, and long wires across many.
  auto point = [&] { return DPoint((next(40) - 20) * 300, (next(40) - 20) * 300); };
  DPoint a = point();
  switch (next(12)) {
    case 0:
    case 1: {
      DSymImpProp prop;
      prop.angle = DAngle(0);
      prop.mirror = 0;
      std::string param = next(2) ? std::string("АвтоЦепь=") + names[next(4)] + "\r\n" : "";
      sheet->Insert(new DSymImpPic(a, prop, "C", symbol, nullptr, param.c_str()));
      break;
    }
    case 2:
    case 3:
    case 4: {
      DPoint b = next(2) ? DPoint(a.x, point().y) : DPoint(point().x * (next(5) ? 1 : 20), a.y);
      if (b != a) {
        DLineProp prop(10, 0, 0);
        sheet->CreateNet(names[next(4)])->Insert(new DWirePic(a, b, prop));
      }
      break;
    }
    case 5:
      if (sheet->symbols.Count()) {
        DSymImpPic* s = sheet->symbols[next(sheet->symbols.Count())];
        s->SaveState();
        DPoint d(next(7) * 300 - 900, next(7) * 300 - 900);
        if (next(3) == 0)
          s->Rotate(s->position, DAngle(90000));
        else
          s->Move(d);
        s->MoveComplete(d);
      }
      break;
    case 6:
      if (sheet->nets.Count()) {
        DSheetNetPic* net = sheet->nets[next(sheet->nets.Count())];
        if (auto* w = dynamic_cast<DWirePic*>(net->children[0])) {
          w->SaveState();
          w->Move(DPoint(300, 0));
          w->MoveComplete(DPoint(300, 300));
        }
      }
      break;
    case 7:
      if (sheet->nets.Count()) sheet->nets[next(sheet->nets.Count())]->Rename(names[next(4)]);
      break;
    case 8:
      if (sheet->symbols.Count()) sheet->symbols[next(sheet->symbols.Count())]->Destroy();
      break;
    case 9:
      if (sheet->nets.Count()) {
        DSheetNetPic* net = sheet->nets[next(sheet->nets.Count())];
        net->children[next(net->children.Count())]->Destroy();
      }
      break;
    case 10: commit(); break;
    default: undo(); break;
  }
}

std::function<int(int)> Random(uint32_t seed) {
  auto state = std::make_shared<uint32_t>(seed);
  return [state](int n) {
    *state = *state * 1103515245u + 12345u;
    return static_cast<int>((*state >> 16) % static_cast<uint32_t>(n));
  };
}

TEST_P(DSheetIndexTest, NamesTheNetsTheWalkNamesThroughEdits) {
  auto next = Random(777);
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    Edit(
        *this, sheet, symbol, next, [&] { Commit(); }, [&] { Undo(); });
    AgreeEverywhere();
    if (HasFatalFailure()) return;
  }
}

// The same edits on a sheet looked up through the index and on one walked
// leave the same project, pin connections included.
TEST_P(DSheetIndexTest, EditsThroughTheIndexLeaveWhatTheWalkLeaves) {
  auto run = [&](int from) {
    End();
    DSheetPic::indexFrom = from;
    project.reset(new DProjectPic("u", GetParam()));
    sheet = new DSheetPic("S1", "");
    project->Insert(sheet);
    MakeSymbol();
    Begin();
    auto next = Random(4242);
    for (int step = 0; step < 300; ++step)
      Edit(
          *this, sheet, symbol, next, [&] { Commit(); }, [&] { Undo(); });
    End();
    NCommon::NMemoryFile f(0, 4096);
    DStream s(f);
    project->Save(11, s);
    Begin();
    return kovtest::Content(f);
  };
  kovtest::Bytes walked = run(INT_MAX);
  kovtest::Bytes indexed = run(0);
  EXPECT_EQ(kovtest::Hex(indexed), kovtest::Hex(walked));
}

}  // namespace
