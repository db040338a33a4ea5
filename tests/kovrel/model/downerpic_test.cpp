// Ownership: Insert, Remove and their journal records, the viewer manager,
// names, use counts and the rectangles of documents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovObj.h"
#include "kovtest.h"

namespace {

// An owner with nothing but the base behaviour, holding its children in one list.
class PlainOwner : public DOwnerPic {
 public:
  int GetObjType() override { return otSheetNet; }
  unsigned GetClass() const override { return 0; }
  DBasePic* Copy() override { return nullptr; }
  void Insert(DBasePic* object) override {
    // LeaveOldOwner comes first, so an object held elsewhere is out of its former owner's list
    // before this list takes it. The base Insert comes last, when the list already holds the
    // object.
    LeaveOldOwner(object);
    list.Add(object);
    DOwnerPic::Insert(object);
  }
  void Remove(DBasePic* object) override {
    // The check stands before TakeOut: a foreign object raises the error while both lists are
    // still as they were.
    CheckOwnChild(object);
    list.TakeOut(object);
    DOwnerPic::Remove(object);
  }
  bool ForEach(DBaseIterator<DBasePic>& it) override { return list.ForEachBase(it); }
  DVector<DBasePic> list;
};

// Turns the viewer callbacks into strings in the order they arrive. ObjectChanged is overridden
// empty, so the log holds nothing but insertions, removals and renames.
class Recorder : public DViewerManager {
 public:
  void ObjectRenamed(DProjectPic*, DBasePic* o, const char* name) override {
    log.push_back("renamed " + std::string(name));
    (void)o;
  }
  void ObjectInserted(DOwnerPic* owner, DBasePic*) override { log.push_back("inserted " + Kind(owner)); }
  void ObjectRemoved(DOwnerPic* owner, DBasePic*) override { log.push_back("removed " + Kind(owner)); }
  void ObjectChanged(int, DBasePic*) override {}
  // The number is the type of the owner, not of the child, so "inserted 19" tells which kind of
  // owner received something.
  static std::string Kind(DOwnerPic* o) { return std::to_string(o->GetObjType()); }
  std::vector<std::string> log;
};

// Installs a viewer in the static DViewerManager::man for the length of a test. The destructor
// stores null instead of the previous pointer, so scopes must not be nested, and the viewer has to
// be declared before its scope to outlive it.
struct ViewerScope {
  explicit ViewerScope(DViewerManager* m) { DViewerManager::man = m; }
  ~ViewerScope() { DViewerManager::man = nullptr; }
};

// Builds a free horizontal line from (x, 0) to (x + 10, 0). The caller owns it until some owner
// takes it in.
DLinePic* NewLine(int x = 0) {
  DLineProp prop(1, 0, 0);
  return new DLinePic(DPoint(x, 0), DPoint(x + 10, 0), prop);
}

TEST(DOwnerPicInsert, NullAndRefusedTypesChangeNothing) {
  PlainOwner owner;
  EXPECT_NERROR(owner.Insert(nullptr), 0, "DOwnerPic::Insert: нулевой указатель");
  EXPECT_NERROR(owner.Remove(nullptr), 0, "DOwnerPic::Remove: нулевой указатель");

  DSheetPic sheet;
  DSheetPic other;
  DLinePic* line = NewLine();
  other.Insert(line);
  DLineProp prop;
  auto* wire = new DWirePic(DPoint(0, 0), DPoint(1, 0), prop);
  // A wire enters a sheet only through a net; the failed insert leaves the line too.
  EXPECT_NERROR(sheet.Insert(wire), 0, "DSheetPic::Insert:не тот тип");
  EXPECT_EQ(wire->owner, nullptr);
  // The refused wire never got an owner, so the test still has to delete it.
  delete wire;
  EXPECT_NERROR(sheet.Insert(nullptr), 0, "DSheetPic::Insert:нет объекта");
  EXPECT_NERROR(sheet.Remove(nullptr), 0, "DSheetPic::Remove");
  EXPECT_EQ(line->owner, &other);
  EXPECT_EQ(other.graphics.Count(), 1);
}

TEST(DOwnerPicInsert, RefusalTextsOfTheOwners) {
  DSymbolPic symbol;
  DPrtPic part;
  DPlatePic board;
  DSheetNetPic net;
  DPlateNetPic boardNet;
  DProjectPic project("u", false);
  // This line and the sheet below are stack objects passed only to owners that must refuse them.
  // The owner checks at the end show that each refusal came before the object itself was touched.
  DLinePic line(nullptr);
  DSheetPic sheet;
  EXPECT_NERROR(symbol.Insert(nullptr), 0, "DSymbolPic::Insert: нулевой аргумент для вставки");
  EXPECT_NERROR(symbol.Insert(&sheet), 0, "DSymbolPic::Insert:неверный тип объекта");
  EXPECT_NERROR(part.Insert(nullptr), 0, "DPrtPic::Insert: нет объекта");
  EXPECT_NERROR(part.Insert(&sheet), 0, "DPrtPic::Insert: объект не того типа");
  EXPECT_NERROR(board.Insert(nullptr), 0, "DPlatePic::Insert: нулевой указатель");
  EXPECT_NERROR(board.Insert(&sheet), 0, "DPlatePic::Insert: объект не того типа");
  EXPECT_NERROR(board.Remove(nullptr), 0, "DPlatePic::Remove: нулевой указатель");
  EXPECT_NERROR(net.Insert(nullptr), 0, "DSheetNetPic::Insert: не тот тип объекта");
  EXPECT_NERROR(net.Insert(&line), 0, "DSheetNetPic::Insert: не тот тип объекта");
  EXPECT_NERROR(boardNet.Insert(nullptr), 0, "DPlateNetPic::Insert: нулевой указатель");
  EXPECT_NERROR(boardNet.Insert(&line), 0, "DPlateNetPic::Insert: объект не того типа");
  EXPECT_NERROR(project.Insert(nullptr), 0, "DProjectPic::Insert: нулевой указатель");
  EXPECT_NERROR(project.Insert(&line), 0, "DProjectPic::Insert: объект не того типа");
  EXPECT_EQ(line.owner, nullptr);
  EXPECT_EQ(sheet.owner, nullptr);
}

TEST(DOwnerPicInsert, MovesFromTheOldOwnerAndJournalsBothMoves) {
  DProjectPic project("u", true);
  auto* a = new DSheetPic(nullptr);
  auto* b = new DSheetPic(nullptr);
  project.Insert(a);
  project.Insert(b);
  DLinePic* line = NewLine();
  // Inserted before BeginAction, so this step is not journaled and the single Undo below goes back
  // to a, not to a line without an owner.
  a->Insert(line);

  // Leaving a and entering b fall into one action, so one Undo has to reverse both: b loses the
  // line and a gets the same object back.
  project.undo->BeginAction();
  b->Insert(line);
  project.undo->EndAction("move");
  EXPECT_EQ(line->owner, b);
  EXPECT_EQ(a->graphics.Count(), 0);
  ASSERT_EQ(b->graphics.Count(), 1);
  EXPECT_EQ(b->graphics[0], line);

  project.undo->Undo();
  EXPECT_EQ(line->owner, a);
  EXPECT_EQ(b->graphics.Count(), 0);
  ASSERT_EQ(a->graphics.Count(), 1);
  EXPECT_EQ(a->graphics[0], line);
}

TEST(DOwnerPicInsert, NothingIsJournaledWithoutAnOpenAction) {
  DProjectPic project("u", true);
  auto* sheet = new DSheetPic(nullptr);
  project.Insert(sheet);
  // Two insertions at different depths, sheet into project and line into sheet, and no BeginAction
  // around either: the journal must stay empty although the project has one.
  sheet->Insert(NewLine());
  EXPECT_TRUE(project.undo->IsEmpty());
}

TEST(DOwnerPicInsert, ReinsertingIntoTheSameOwnerKeepsOneEntry) {
  DSheetPic sheet;
  DLinePic* first = NewLine(0);
  DLinePic* second = NewLine(1);
  sheet.Insert(first);
  sheet.Insert(second);
  // Inserting again takes the object out and appends it, so the order turns from first, second
  // into second, first, and the count stays 2.
  sheet.Insert(first);
  ASSERT_EQ(sheet.graphics.Count(), 2);
  EXPECT_EQ(sheet.graphics[0], second);
  EXPECT_EQ(sheet.graphics[1], first);
  EXPECT_EQ(first->owner, &sheet);
}

TEST(DOwnerPicInsert, AnObjectBuiltForAnOwnerCanBeInsertedIntoIt) {
  DSheetPic sheet;
  // Build is already given the sheet, yet Insert must neither refuse the line nor list it twice.
  DBasePic* line = DBasePic::Build(otLine, &sheet);
  sheet.Insert(line);
  EXPECT_EQ(sheet.graphics.Count(), 1);
  EXPECT_EQ(line->owner, &sheet);
}

TEST(DOwnerPicRemove, ForeignObjectFailsAndLeavesBothOwners) {
  PlainOwner mine;
  PlainOwner theirs;
  DLinePic* line = NewLine();
  theirs.Insert(line);
  EXPECT_NERROR(mine.Remove(line), 0, "DOwnerPic::Remove: не свой объект");
  EXPECT_EQ(line->owner, &theirs);
  EXPECT_EQ(theirs.list.Count(), 1);
  EXPECT_EQ(mine.list.Count(), 0);
  // Documents ignore objects that are not theirs.
  DSheetPic sheet;
  sheet.Remove(line);
  EXPECT_EQ(line->owner, &theirs);
}

TEST(DOwnerPicRemove, RemoveKeepsTheObjectAliveAndFree) {
  DSheetPic sheet;
  DLinePic* line = NewLine();
  sheet.Insert(line);
  sheet.Remove(line);
  EXPECT_EQ(line->owner, nullptr);
  EXPECT_EQ(sheet.graphics.Count(), 0);
  // The lookup by serial still finds the line, so Remove has only detached it. From here the test
  // owns the object and deletes it.
  EXPECT_EQ(DBasePic::FindBySerial(line->GetSerial()), line);
  delete line;
}

TEST(DOwnerPicViewer, InsertRemoveAndRenameAreReported) {
  // The order of declarations matters: the project is destroyed first, while the recorder is still
  // installed and alive, then the scope clears the manager, and the recorder goes last.
  Recorder recorder;
  ViewerScope scope(&recorder);
  DProjectPic project("u", false);
  auto* sheet = new DSheetPic(nullptr);
  project.Insert(sheet);
  DLinePic* line = NewLine();
  sheet->Insert(line);
  sheet->Remove(line);
  delete line;
  sheet->SetName("Лист");
  // 23 is the type of the project that received the sheet, 19 that of the sheet that received and
  // lost the line. Deleting the free line adds no entry, and the rename reports the new name.
  std::vector<std::string> want = {"inserted 23", "inserted 19", "removed 19", "renamed Лист"};
  EXPECT_EQ(recorder.log, want);
}

TEST(DContainerPicName, CutTo31AndUniqueInTheProject) {
  DProjectPic project("u", false);
  auto* a = new DSymbolPic(nullptr);
  auto* b = new DPrtPic(nullptr);
  project.Insert(a);
  project.Insert(b);
  // Of 40 characters the first 31 stay. The cut comes before the comparison: the 34-character name
  // tried on b below loses its XYZ, equals this one and is refused.
  a->SetName("0123456789012345678901234567890123456789");
  EXPECT_STREQ(a->name, "0123456789012345678901234567890");
  // The same name in any list of the project, or the own one, is refused.
  EXPECT_NERROR(b->SetName("0123456789012345678901234567890XYZ"), 0, "DContainerPic::SetName: Имя уже есть");
  EXPECT_NERROR(a->SetName(a->name), 0, "DContainerPic::SetName: Имя уже есть");
  // A rename is an edit the file does not hold yet; a refused one is none.
  project.modified = 0;
  EXPECT_NERROR(a->SetName(a->name), 0, "DContainerPic::SetName: Имя уже есть");
  EXPECT_EQ(project.modified, 0);
  b->SetName("abc");
  EXPECT_EQ(project.modified, 1);
  EXPECT_NERROR(a->SetName("abc"), 0, "DContainerPic::SetName: Имя уже есть");
  // Case counts.
  a->SetName("ABC");
  EXPECT_STREQ(a->name, "ABC");
  // The search reaches b in the list of parts as well as the symbols. An unknown name gives null,
  // while a null name is an error.
  EXPECT_EQ(project.FindObject("abc"), b);
  EXPECT_EQ(project.FindObject("nothing"), nullptr);
  EXPECT_NERROR(project.FindObject(nullptr), 0, "DProjectPic::FindObject: нулевой указатель");
  // Outside a project any name goes.
  DSheetPic free;
  free.SetName("abc");
  EXPECT_STREQ(free.name, "abc");
}

TEST(DContainerPicUnLock, PinnedStaysUnpinnedGoesAndZeroFails) {
  DProjectPic project("u", true);
  auto* pinned = new DSymbolPic(nullptr);
  auto* unpinned = new DSymbolPic(nullptr);
  pinned->StoreName("p");
  unpinned->StoreName("u");
  // Both symbols start with one use, so the first UnLock brings either to zero. Only this flag
  // decides whether the symbol then stays in the project.
  pinned->pinned = 1;
  pinned->useCount = 1;
  unpinned->useCount = 1;
  project.Insert(pinned);
  project.Insert(unpinned);

  pinned->UnLock();
  EXPECT_EQ(pinned->useCount, 0);
  EXPECT_EQ(project.symbols.Count(), 2);
  // The count is already zero, and a further UnLock raises an error instead of going to -1.
  EXPECT_NERROR(pinned->UnLock(), 0, "DContainerPic::UnLock");

  // The serial is read while the symbol is surely alive. Looking it up later tells whether the
  // object still exists without touching the pointer's target.
  uint32_t serial = unpinned->GetSerial();
  // The action must be open before UnLock, because the removal it causes is journaled only then
  // and could not be undone otherwise.
  project.undo->BeginAction();
  unpinned->UnLock();
  project.undo->EndAction("unlock");
  ASSERT_EQ(project.symbols.Count(), 1);
  EXPECT_EQ(project.symbols[0], pinned);
  // Kept by the journal until undone.
  EXPECT_EQ(DBasePic::FindBySerial(serial), unpinned);
  project.undo->Undo();
  ASSERT_EQ(project.symbols.Count(), 2);
  EXPECT_EQ(project.symbols[1], unpinned);
  EXPECT_EQ(unpinned->owner, &project);
}

TEST(DGraphTopPicRect, EmptyDocumentAndOrigin) {
  DSheetPic sheet;
  // The empty rectangle is inverted, minimum above maximum, so taking in a first rectangle by
  // minimum and maximum gives exactly that rectangle. The origin of an empty document is the same
  // extreme corner.
  EXPECT_EQ(sheet.GetOverRect(), DRect(1500000, 1500000, -1500000, -1500000));
  EXPECT_EQ(sheet.GetOrigin(), DPoint(1500000, 1500000));
  DRect untouched(1, 2, 3, 4);
  // With nothing to measure the method returns false and leaves its argument alone, so callers
  // must look at the result before using the rectangle.
  EXPECT_FALSE(sheet.GetAllOverRect(untouched));
  EXPECT_EQ(untouched, DRect(1, 2, 3, 4));

  DLineProp prop;
  sheet.Insert(new DLinePic(DPoint(10, 20), DPoint(-5, 7), prop));
  auto* net = new DSheetNetPic("N");
  sheet.Insert(net);
  // The wire counts through its net. The line covers x -5..10 and y 7..20, the wire x 100 and y
  // 0..50, which together give (-5, 0, 100, 50).
  net->Insert(new DWirePic(DPoint(100, 0), DPoint(100, 50), prop));
  EXPECT_EQ(sheet.GetOverRect(), DRect(-5, 0, 100, 50));
  EXPECT_EQ(sheet.GetOrigin(), DPoint(-5, 0));
  EXPECT_TRUE(sheet.GetAllOverRect(untouched));
  EXPECT_EQ(untouched, DRect(-5, 0, 100, 50));
  sheet.origin = DPoint(3, 4);
  // The flag makes the stored point win over the corner of the rectangle, which would still be
  // (-5, 0).
  sheet.originSet = 1;
  EXPECT_EQ(sheet.GetOrigin(), DPoint(3, 4));
}

TEST(DContainerPicStream, ContainerAndOriginBodies) {
  NCommon::NMemoryFile file(64, 64);
  DSymbolPic a;
  a.StoreName("Sym");
  a.useCount = 3;
  a.pinned = 1;
  a.param = "A=1\r\n";
  a.origin = DPoint(-2, 7);
  a.originSet = 1;
  {
    DStream out(file);
    out.version = 11;
    // The qualified call bypasses any override in DSymbolPic, so only the container and origin
    // parts are written.
    a.DGraphTopPic::Write(out);
  }
  kovtest::Bytes body = kovtest::Content(file);
  // The parameter text takes 4 bytes of length and 6 of text with its NUL. Then come 32 bytes of
  // name, 4 of use count and 1 of pinned, and last 8 of origin and 1 of its flag: 56 in all.
  ASSERT_EQ(body.size(), 4u + 6u + 37u + 9u);
  EXPECT_EQ(body[10], 'S');
  EXPECT_EQ(body[10 + 32], 3);
  EXPECT_EQ(body[10 + 36], 1);
  // Low byte of x = -2, stored in little-endian order right after the 37 bytes of the container.
  EXPECT_EQ(body[10 + 37], 0xFE);
  EXPECT_EQ(body[10 + 45], 1);

  file.Seek(0, 0);
  DSymbolPic b;
  DStream in(file);
  in.version = 11;
  b.DGraphTopPic::Read(in);
  EXPECT_STREQ(b.name, "Sym");
  EXPECT_EQ(b.useCount, 3);
  EXPECT_EQ(b.pinned, 1);
  EXPECT_STREQ(b.param.Text(), "A=1\r\n");
  EXPECT_EQ(b.origin, DPoint(-2, 7));
  EXPECT_EQ(b.originSet, 1);
}

TEST(DContainerPicStream, UseCountThatCannotBeCountedFails) {
  // Writing accepts these counts, reading must not: a negative number of uses has no meaning, and
  // INT32_MAX would overflow at the next increment.
  for (int32_t count : {-1, INT32_MIN, INT32_MAX}) {
    NCommon::NMemoryFile file(64, 64);
    {
      DSymbolPic a;
      a.useCount = count;
      DStream out(file);
      out.version = 11;
      a.DGraphTopPic::Write(out);
    }
    file.Seek(0, 0);
    DSymbolPic b;
    DStream in(file);
    in.version = 11;
    SCOPED_TRACE(count);
    EXPECT_NERROR_AS(NCommon::ReadFileError, b.DGraphTopPic::Read(in), 0, "DContainerPic::Read");
  }
}

TEST(DContainerPicStream, DamagedNameStaysInsideItsField) {
  // The name field is filled to its last byte with no NUL. Reading must keep 31 characters and end
  // the string inside the field, or later uses of the name would run past it.
  kovtest::Bytes bytes(32, 'x');
  NCommon::NMemoryFile file(64, 64);
  kovtest::Fill(file, bytes);
  DSheetPic sheet;
  DStream in(file);
  in.version = 10;
  sheet.DGraphTopPic::Read(in);
  EXPECT_EQ(std::string(sheet.name), std::string(31, 'x'));
}

}  // namespace
