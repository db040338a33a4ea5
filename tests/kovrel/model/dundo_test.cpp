// The undo journal: records, the ring's wrap-around and overflow, oversize
// actions, the empty journal and wrong nesting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbasepic.h"
#include "dlinepic.h"
#include "dprojectpic.h"
#include "dsymbolpic.h"
#include "dundo.h"
#include "dundoaction.h"
#include "kovtest.h"

namespace {

// A journaled value; counts how many cells were freed.
class Cell : public DBasePic {
 public:
  // Static, because the cells it counts no longer exist when a test asks; the fixture therefore
  // sets it to 0 before each test.
  static int freed;

  // The extra argument only makes the state record longer, which lets a test outgrow a small ring.
  Cell(DUndo* undo, int value, int extra = 0) : undo(undo), value(value), extra(extra) {}
  ~Cell() override { ++freed; }
  int GetObjType() override { return otLine; }
  unsigned GetClass() const override { return ocGraph; }
  DBasePic* Copy() override { return new Cell(undo, value, extra); }
  // Saves the value and `extra` filler bytes.
  void SaveState() override {
    // A state record lies between OpenObject and CloseObject, and only CloseObject names the
    // object it belongs to. Restore must read back the same items in the same order: the value
    // first, then the filler.
    undo->OpenObject();
    *undo << value;
    for (int i = 0; i < extra; ++i) *undo << static_cast<uint8_t>(i);
    undo->CloseObject(this);
  }
  void Restore(DUndo* u) override {
    *u >> value;
    // Each filler byte is checked against its index, so a record damaged on its way through the
    // ring is noticed, not just one of the wrong length.
    for (int i = 0; i < extra; ++i) {
      uint8_t b = 0;
      *u >> b;
      EXPECT_EQ(b, static_cast<uint8_t>(i));
    }
  }
  // The old value is saved before the new one is stored; in the other order the undo would restore
  // the new value.
  void Set(int v) {
    SaveState();
    value = v;
  }

  DUndo* undo;
  int value;
  int extra;
};
int Cell::freed = 0;

std::string Name(const DUndo& u) {
  NCommon::NString s;
  u.GetActionName(s);
  return s.Text();
}

// Records exactly one state in one named action, so the tests that count ring bytes can work out
// its size.
void Action(DUndo& u, Cell& c, int value, const char* name) {
  u.BeginAction();
  c.Set(value);
  u.EndAction(name);
}

class DUndoTest : public ::testing::Test {
 protected:
  void SetUp() override { Cell::freed = 0; }
};

}  // namespace

TEST_F(DUndoTest, UndoRestoresTheNewestActionOnly) {
  DUndo u(nullptr, 1000);
  Cell c(&u, 1);
  EXPECT_TRUE(u.IsEmpty());
  Action(u, c, 2, "first");
  u.BeginAction();
  c.Set(3);
  // Two states of one cell in one action: 2 is saved first, then 3. The undo must replay them
  // newest first, 4 to 3 to 2; replayed in the order of writing it would end at 3.
  c.Set(4);
  u.EndAction("second");
  EXPECT_FALSE(u.IsEmpty());
  EXPECT_EQ(Name(u), "second");
  u.Undo();
  EXPECT_EQ(c.value, 2);
  EXPECT_EQ(Name(u), "first");
  u.Undo();
  EXPECT_EQ(c.value, 1);
  EXPECT_TRUE(u.IsEmpty());
  // Undo on an empty journal does nothing and raises no error.
  u.Undo();
  EXPECT_EQ(c.value, 1);
}

TEST_F(DUndoTest, EmptyActionLeavesNoTrace) {
  DUndo u(nullptr, 100);
  Cell c(&u, 0);
  Action(u, c, 1, "a");
  // The whole ring is copied, not just the name, so that an empty action is seen to leave no stray
  // bytes behind either.
  std::vector<char> before(u.RingData(), u.RingData() + u.Size());
  u.BeginAction();
  u.EndAction("nothing");
  EXPECT_EQ(std::vector<char>(u.RingData(), u.RingData() + u.Size()), before);
  EXPECT_EQ(Name(u), "a");
  // On a ring that is nearly full an empty action must not drop the old one.
  Action(u, c, 2, "b");
  // The two actions take 45 bytes each, 90 of the 100. Another start record of 13 bytes would not
  // fit in the 10 left without dropping "a", and then the two undos below could not reach 0.
  u.BeginAction();
  u.EndAction(nullptr);
  u.Undo();
  u.Undo();
  EXPECT_EQ(c.value, 0);
}

TEST_F(DUndoTest, RecordsAndNamesWrapAroundTheRing) {
  // Three actions of 49 bytes take 147 of the 151 and a fourth would need 196. As 151 is no
  // multiple of 49, the records meet the ring's end at a different offset from lap to lap, so
  // states and names alike get split across it.
  DUndo u(nullptr, 151);
  Cell c(&u, 0);
  for (int i = 1; i <= 40; ++i) Action(u, c, i, ("act" + std::to_string(i)).c_str());
  int expect = 40;
  int undone = 0;
  while (!u.IsEmpty()) {
    EXPECT_EQ(Name(u), "act" + std::to_string(expect));
    u.Undo();
    --expect;
    ++undone;
    EXPECT_EQ(c.value, expect);
  }
  // Each late action is 13 + 17 + 19 = 49 bytes: the ring keeps the newest three.
  EXPECT_EQ(undone, 3);
}

TEST_F(DUndoTest, FullRingDropsOldestActionAndFreesItsObjects) {
  // Start 13, deleted 13, end 15: 41 bytes; state action: 13 + 17 + 15 = 45.
  DUndo u(nullptr, 100);
  Cell c(&u, 0);
  Cell* gone = new Cell(&u, 9);
  u.BeginAction();
  u.DeleteObject(gone);
  u.EndAction("a");
  EXPECT_EQ(Cell::freed, 0);
  // The two actions take 41 + 45 = 86 bytes, so nothing has to go yet.
  Action(u, c, 1, "b");
  EXPECT_EQ(Cell::freed, 0);
  // A third action would make 131 bytes. Dropping "a" leaves 90, and its deleted cell is freed
  // with it because no undo can bring it back any more.
  Action(u, c, 2, "c");
  EXPECT_EQ(Cell::freed, 1);
  u.Undo();
  EXPECT_EQ(Name(u), "b");
  u.Undo();
  EXPECT_EQ(c.value, 0);
  EXPECT_TRUE(u.IsEmpty());
}

TEST_F(DUndoTest, OversizeActionEmptiesTheJournal) {
  DUndo u(nullptr, 64);
  Cell c(&u, 0);
  Action(u, c, 1, "small");
  Cell big(&u, 5, 100);
  Cell* gone = new Cell(&u, 7);
  u.BeginAction();
  u.DeleteObject(gone);
  // This state record holds over 100 bytes and cannot fit into a ring of 64 even when all else is
  // dropped. The journal gives up the whole action and the older ones too, since an action undone
  // in part would leave a mixed state. The cell deleted earlier in the action is freed.
  big.Set(6);
  // The change itself still happens but is not recorded, which is why the undo of "after" further
  // down returns to 2.
  c.Set(2);
  u.EndAction("big");
  EXPECT_TRUE(u.IsEmpty());
  EXPECT_EQ(Cell::freed, 1);
  // Closing again is quiet, and the journal works on afterwards.
  u.EndAction("big");
  Action(u, c, 3, "after");
  u.Undo();
  EXPECT_EQ(c.value, 2);
  EXPECT_TRUE(u.IsEmpty());
}

// With no ring each call is quietly accepted. DeleteObject has nowhere to keep the cell and so
// frees it at once, and Undo leaves the value at 1.
TEST_F(DUndoTest, SizeZeroRecordsNothing) {
  DUndo u(nullptr, 0);
  Cell c(&u, 0);
  u.BeginAction();
  c.Set(1);
  u.Write("abc", 3);
  u.DeleteObject(new Cell(&u, 2));
  EXPECT_EQ(Cell::freed, 1);
  u.EndAction("x");
  EXPECT_TRUE(u.IsEmpty());
  u.Undo();
  EXPECT_EQ(c.value, 1);
  u.AppendAction();
  u.EndAction(nullptr);
  EXPECT_TRUE(u.IsEmpty());
}

TEST_F(DUndoTest, DeletedObjectComesBackAlive) {
  DUndo u(nullptr, 1000);
  Cell* kept = new Cell(&u, 4);
  uint32_t serial = kept->GetSerial();
  u.BeginAction();
  kept->Set(5);
  // The journal only takes charge of the cell: it is alive and can still be found by its serial.
  // The undo first gives the cell back and then restores its state, so the value returns to 4.
  u.DeleteObject(kept);
  u.EndAction("del");
  EXPECT_EQ(DBasePic::FindBySerial(serial), kept);
  u.Undo();
  EXPECT_EQ(Cell::freed, 0);
  EXPECT_EQ(kept->value, 4);
  // Deleting it outside an action frees it at once.
  u.DeleteObject(kept);
  EXPECT_EQ(Cell::freed, 1);
  EXPECT_EQ(DBasePic::FindBySerial(serial), nullptr);
}

// Two ways for a kept object to go: the first cell is freed by Reset, the second by the journal's
// destructor at the end of the block.
TEST_F(DUndoTest, ResetAndDestructionFreeKeptObjects) {
  {
    DUndo u(nullptr, 1000);
    u.BeginAction();
    u.DeleteObject(new Cell(&u, 1));
    u.EndAction("a");
    u.Reset();
    EXPECT_TRUE(u.IsEmpty());
    EXPECT_EQ(Cell::freed, 1);
    u.BeginAction();
    u.DeleteObject(new Cell(&u, 2));
    u.EndAction("b");
  }
  EXPECT_EQ(Cell::freed, 2);
}

TEST_F(DUndoTest, StateOfAFreedObjectIsSkipped) {
  DUndo u(nullptr, 1000);
  Cell* c = new Cell(&u, 1);
  Action(u, *c, 2, "a");
  // The cell is freed without the journal being told. The undo has to find that out and skip the
  // record instead of calling Restore on freed memory, and the action still counts as undone.
  delete c;
  u.Undo();
  EXPECT_TRUE(u.IsEmpty());
}

TEST_F(DUndoTest, AppendActionContinuesTheNewestAndKeepsItsName) {
  DUndo u(nullptr, 1000);
  Cell c(&u, 0);
  Action(u, c, 1, "Вставка цепи");
  // The second state goes into the action already closed, so a single Undo runs 2 to 1 to 0. The
  // null name given to EndAction leaves the old name in place.
  u.AppendAction();
  c.Set(2);
  u.EndAction(nullptr);
  EXPECT_EQ(Name(u), "Вставка цепи");
  u.Undo();
  EXPECT_EQ(c.value, 0);
  EXPECT_TRUE(u.IsEmpty());
  // On an empty journal it opens a new action without a name.
  u.AppendAction();
  c.Set(3);
  u.EndAction(nullptr);
  EXPECT_EQ(Name(u), "");
  // An appended action that adds nothing keeps what it had.
  u.AppendAction();
  u.EndAction("renamed");
  EXPECT_EQ(Name(u), "renamed");
  u.Undo();
  EXPECT_EQ(c.value, 0);
}

// Each refused call must leave the journal as it was, which the valid calls at the end prove by
// still recording and undoing properly. EndAction with nothing open is let through while the
// journal is empty and fails once it holds a closed action. CloseObject is ignored outside an
// action and fails inside one when no record is open.
TEST_F(DUndoTest, WrongNestingFailsAndChangesNothing) {
  DUndo u(nullptr, 1000);
  Cell c(&u, 0);
  u.EndAction("none");
  Action(u, c, 1, "a");
  EXPECT_NERROR(u.EndAction("again"), 0, "DUndo::EndAction");
  u.CloseObject(&c);
  char b[4];
  EXPECT_NERROR(u.Read(b, 4), 0, "DUndo::Read");
  u.BeginAction();
  EXPECT_NERROR(u.CloseObject(&c), 0, "DUndo::CloseObject");
  EXPECT_NERROR(u.BeginAction(), 0, "DUndo::BeginAction");
  EXPECT_NERROR(u.AppendAction(), 0, "DUndo::AppendAction");
  EXPECT_NERROR(u.Undo(), 0, "DUndo::Undo");
  u.OpenObject();
  EXPECT_NERROR(u.OpenObject(), 0, "DUndo::OpenObject");
  Cell* other = new Cell(&u, 0);
  // An object may not be deleted while a state record is open, as its own record would land in the
  // middle of that one. The refused cell is neither freed nor taken, so it can be handed over
  // again below.
  EXPECT_NERROR(u.DeleteObject(other), 0, "DUndo::DeleteObject");
  EXPECT_NERROR(u.EndAction("open"), 0, "DUndo::EndAction");
  // Written by hand in the form Cell::Restore reads: one int and no filler.
  u << c.value;
  u.CloseObject(&c);
  u.DeleteObject(other);
  u.EndAction("b");
  u.Undo();
  EXPECT_EQ(Name(u), "a");
  EXPECT_EQ(Cell::freed, 0);
  u.Undo();
  EXPECT_EQ(c.value, 0);
  // The undo of "b" gave the cell back, so it belongs to the test again.
  delete other;
}

// Restore asks for two ints where SaveState wrote one. The read must stop at the record's own end
// instead of running into its neighbours, and the journal must leave its restoring state although
// Undo is left by an exception.
TEST_F(DUndoTest, ReadingPastItsOwnRecordFails) {
  class Greedy : public Cell {
   public:
    using Cell::Cell;
    void Restore(DUndo* u) override {
      int more[2];
      u->Read(more, 8);
    }
  };
  DUndo u(nullptr, 1000);
  Greedy g(&u, 1);
  Action(u, g, 2, "a");
  EXPECT_NERROR(u.Undo(), 0, "DUndo::Read");
  EXPECT_FALSE(u.IsRestoring());
}

TEST_F(DUndoTest, StringsAndVectorsComeBackThroughTheirStoredForms) {
  // The class library's readers bound a stored length by the bytes left: the
  // journal answers them for the record being restored.
  class Labelled : public Cell {
   public:
    using Cell::Cell;
    void SaveState() override {
      undo->OpenObject();
      text.Write(*undo);
      points.Write(*undo);
      undo->CloseObject(this);
    }
    void Restore(DUndo* u) override {
      text.Read(*u);
      points.Read(*u);
      // Eof here means the end of this one record, not of everything in the ring.
      EXPECT_TRUE(u->Eof());
    }
    NCommon::NString text{"R1"};
    NCommon::NVector<int> points{0, 4};
  };
  DUndo u(nullptr, 1000);
  Labelled l(&u, 0);
  l.points.Add(7);
  l.points.Add(9);
  u.BeginAction();
  l.SaveState();
  l.text.Assign("C22");
  l.points.Add(11);
  u.EndAction("edit");
  u.Undo();
  EXPECT_STREQ(l.text.Text(), "R1");
  ASSERT_EQ(l.points.count, 2);
  EXPECT_EQ(l.points[1], 9);
}

TEST_F(DUndoTest, UndoingADestroyPutsTheSameObjectBackIntoItsOwner) {
  DProjectPic project("", true);
  DUndo* u = project.GetUndo();
  // A journal of size 0 would free the line on Destroy, and the test would go on with a dangling
  // pointer.
  ASSERT_GT(u->Size(), 0);
  DSymbolPic* symbol = new DSymbolPic;
  symbol->StoreName("S");
  project.Insert(symbol);
  DLinePic* line = new DLinePic;
  DLinePic* other = new DLinePic;
  symbol->Insert(line);
  symbol->Insert(other);
  uint32_t serial = line->GetSerial();

  u->BeginAction();
  // Inside an action Destroy takes the line out of its owner's list but leaves it alive in the
  // journal's keeping, so the undo can put back the very same object.
  line->Destroy();
  u->EndAction("Удаление");
  EXPECT_EQ(symbol->graphics.IndexOf(line), -1);
  EXPECT_EQ(DBasePic::FindBySerial(serial), line);

  u->Undo();
  // The insertions above were made outside any action and left nothing in the journal, so the one
  // undo empties it.
  EXPECT_TRUE(u->IsEmpty());
  EXPECT_EQ(line->owner, symbol);
  EXPECT_GE(symbol->graphics.IndexOf(line), 0);
  EXPECT_EQ(symbol->graphics.Count(), 2);

  // Outside an action a destroyed object is freed at once.
  other->Destroy();
  EXPECT_EQ(symbol->graphics.Count(), 1);
  EXPECT_TRUE(u->IsEmpty());
}

TEST_F(DUndoTest, ActionGuardNamesTheActionOnSuccessAndOnThrowAndJoinsAnOpenOne) {
  DUndo u(nullptr, 1000);
  Cell c(&u, 0);
  {
    DUndoAction a(&u, "guarded");
    EXPECT_TRUE(a.Owns());
    c.Set(1);
  }
  EXPECT_EQ(Name(u), "guarded");
  EXPECT_FALSE(u.IsActionOpen());
  try {
    DUndoAction a(&u, "failed");
    c.Set(2);
    // The guard closes its action while the exception unwinds but undoes nothing: the value stays
    // 2 and the state saved before it can be undone later under the name "failed".
    throw 1;
  } catch (int) {
  }
  EXPECT_FALSE(u.IsActionOpen());
  EXPECT_EQ(Name(u), "failed");
  // Inside an open action the guard joins it and leaves its closing to the opener.
  u.BeginAction();
  {
    // The name "inner" is dropped, because the action is closed and named by whoever opened it.
    DUndoAction inner(&u, "inner");
    EXPECT_FALSE(inner.Owns());
    c.Set(3);
  }
  EXPECT_TRUE(u.IsActionOpen());
  u.EndAction("outer");
  EXPECT_EQ(Name(u), "outer");
  u.Undo();
  EXPECT_EQ(c.value, 2);
  u.Undo();
  EXPECT_EQ(c.value, 1);
  // Without a journal it does nothing.
  DUndoAction none(nullptr, "none");
  EXPECT_FALSE(none.Owns());
  none.End();
}
