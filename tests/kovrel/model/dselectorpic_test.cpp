// Selection sets: the set/selector invariant, class masks, rectangles and DeleteAll.
#include <gtest/gtest.h>

#include "KovObj.h"
#include "kovtest.h"

namespace {

// Checks the tie between a selection set and its objects: the set lists the object, and the
// object's selector points back to the set. Both sides have to change together when an object
// joins another set, is removed or is freed, and when the set itself goes away. Deletion through
// the set is tried with a project journal, which can bring the objects back, and without one,
// where they are freed for good.
DLineProp Prop() { return DLineProp(1, 0, 0); }

// Every object of the set names it, and nothing else does.
void ExpectInvariant(DSelectorPic& set) {
  // An empty set passes without a check, so the tests assert the counts separately.
  for (int i = 0; i < set.Count(); ++i) EXPECT_EQ(set.At(i)->selector, &set);
}

TEST(DSelectorPic, ProtocolAnswers) {
  DSelectorPic set;
  EXPECT_EQ(set.GetObjType(), otSelector);
  EXPECT_EQ(set.GetClass(), 0x4000000u);
  EXPECT_TRUE(set.IsReferable());
  EXPECT_EQ(set.owner, nullptr);
  EXPECT_EQ(set.objects.GetDelta(), 30);
  EXPECT_GE(set.objects.size, 30);
  // The caller owns the copy and must delete it.
  DBasePic* copy = set.Copy();
  EXPECT_EQ(copy->GetObjType(), otSelector);
  EXPECT_FALSE(static_cast<DSelectorPic*>(copy)->IsOwning());
  delete copy;
}

TEST(DSelectorPic, JoiningAnotherSetLeavesTheFirst) {
  DLineProp prop = Prop();
  DLinePic line(DPoint(0, 0), DPoint(1, 1), prop);
  DSelectorPic a;
  DSelectorPic b;
  line.Select(a);
  EXPECT_EQ(line.selector, &a);
  ASSERT_EQ(a.Count(), 1);
  // Inserting into b also takes the line out of a, as an object has one selector at a time.
  b.Insert(&line);
  EXPECT_EQ(a.Count(), 0);
  ASSERT_EQ(b.Count(), 1);
  EXPECT_EQ(line.selector, &b);
  // Inserting or selecting the line again where it already belongs adds no second entry.
  b.Insert(&line);
  line.DoSelect(b);
  EXPECT_EQ(b.Count(), 1);
  ExpectInvariant(a);
  ExpectInvariant(b);
  // The refused removal must leave the line in b.
  EXPECT_NERROR(a.Remove(&line), 0, "DSelectorPic::Remove: объект не принадлежит селектору");
  EXPECT_EQ(line.selector, &b);
  b.Remove(&line);
  EXPECT_EQ(line.selector, nullptr);
  EXPECT_EQ(b.Count(), 0);
}

TEST(DSelectorPic, DestroyingASetClearsItsObjects) {
  DLineProp prop = Prop();
  DLinePic line(DPoint(0, 0), DPoint(1, 1), prop);
  DWirePic wire(DPoint(0, 0), DPoint(1, 0), prop);
  {
    // The inner scope ends the set while both objects are still alive, so their pointers back to
    // it must be cleared.
    DSelectorPic set;
    set.Insert(&line);
    set.Insert(&wire);
  }
  EXPECT_EQ(line.selector, nullptr);
  EXPECT_EQ(wire.selector, nullptr);
}

TEST(DSelectorPic, FreeingASelectedObjectLeavesTheSet) {
  DSelectorPic set;
  {
    // Here the set outlives the sheet, which frees the line; the line must leave the set or a
    // dangling pointer would remain.
    DSheetPic sheet;
    DLineProp prop = Prop();
    auto* line = new DLinePic(DPoint(0, 0), DPoint(1, 1), prop);
    sheet.Insert(line);
    set.Insert(line);
    ASSERT_EQ(set.Count(), 1);
  }
  EXPECT_EQ(set.Count(), 0);
}

TEST(DSelectorPic, ClassMaskAndRectangle) {
  DSelectorPic set;
  EXPECT_EQ(set.GetObjectClass(), 0u);
  // The empty rectangle is inside out, low edges above high ones, so a union with a first object
  // yields that object's own rectangle.
  EXPECT_EQ(set.GetOverRect(), DRect(1500000, 1500000, -1500000, -1500000));
  DLineProp prop = Prop();
  DLinePic line(DPoint(0, 10), DPoint(20, 30), prop);
  DWirePic wire(DPoint(-5, 0), DPoint(5, 0), prop);
  set.Insert(&line);
  set.Insert(&wire);
  EXPECT_EQ(set.GetObjectClass(), 0x2001u);
  EXPECT_EQ(set.GetOverRect(), DRect(-5, 0, 20, 30));
}

TEST(DSelectorPic, StreamBodyIsTheEightReservedBytes) {
  NCommon::NMemoryFile file(16, 16);
  DSelectorPic set;
  {
    DStream out(file);
    set.Write(out);
  }
  EXPECT_EQ(kovtest::Content(file), kovtest::Bytes(8, 0));
}

TEST(DSelectorPic, DeleteAllInAnActionAndUndoBringsObjectsBackNotSelected) {
  DProjectPic project("u", true);
  auto* sheet = new DSheetPic(nullptr);
  project.Insert(sheet);
  DLineProp prop = Prop();
  auto* line = new DLinePic(DPoint(0, 0), DPoint(1, 1), prop);
  auto* circle = new DCirclePic(DPoint(0, 0), 5, prop);
  sheet->Insert(line);
  sheet->Insert(circle);
  DSelectorPic set;
  set.Insert(line);
  set.Insert(circle);

  project.undo->BeginAction();
  // Inside an action the objects leave the sheet but stay alive, as the same pointers are used
  // again after Undo.
  set.DeleteAll();
  project.undo->EndAction("delete");
  EXPECT_EQ(set.Count(), 0);
  EXPECT_EQ(sheet->graphics.Count(), 0);

  project.undo->Undo();
  ASSERT_EQ(sheet->graphics.Count(), 2);
  EXPECT_GE(sheet->graphics.IndexOfObject(line), 0);
  EXPECT_GE(sheet->graphics.IndexOfObject(circle), 0);
  EXPECT_EQ(line->owner, sheet);
  EXPECT_EQ(line->selector, nullptr);
  EXPECT_EQ(circle->selector, nullptr);
  EXPECT_EQ(set.Count(), 0);
}

TEST(DSelectorPic, DeleteAllWithoutJournalFreesTheObjects) {
  DSheetPic sheet;
  DLineProp prop = Prop();
  auto* line = new DLinePic(DPoint(0, 0), DPoint(1, 1), prop);
  sheet.Insert(line);
  // Kept because the line may not be touched after deletion; looking up the serial shows that it
  // is gone.
  uint32_t serial = line->GetSerial();
  DSelectorPic set;
  set.Insert(line);
  set.DeleteAll();
  EXPECT_EQ(sheet.graphics.Count(), 0);
  EXPECT_EQ(DBasePic::FindBySerial(serial), nullptr);
  EXPECT_EQ(DDestroyGuard::Pending(), 0);
}

TEST(DSelectorPic, AnOwningSetDeletesItsObjects) {
  DLineProp prop = Prop();
  // Created with new so that the test decides when it ends; no sheet holds the line, so the owning
  // set must free it.
  auto* set = new DSelectorPic(true);
  auto* line = new DLinePic(DPoint(0, 0), DPoint(1, 1), prop);
  uint32_t serial = line->GetSerial();
  set->Insert(line);
  delete set;
  EXPECT_EQ(DBasePic::FindBySerial(serial), nullptr);
}

}  // namespace
