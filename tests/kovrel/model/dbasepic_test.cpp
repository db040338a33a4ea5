// The object factory, type numbers, class bits, serials and the project lookup.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>

#include "KovObj.h"
#include "kovtest.h"

namespace {

// One expected answer of the factory: the type number passed to Build and what the new object must
// say of itself.
struct TypeRow {
  int type;
  unsigned classBits;
  bool referable;
};

// Every type Build makes, with its class bits and referability.
const TypeRow kBuilt[] = {
    {1, ocGraph, false},     {2, ocGraph, false},   {3, ocGraph, false},     {4, ocGraph, false},
    {5, ocText, false},      {6, 0, false},         {8, ocWiring, false},    {9, ocWireName, false},
    {10, ocSheetNet, false}, {11, ocWiring, false}, {12, ocPlateNet, false}, {13, ocSymImp, true},
    {14, ocSymbol, true},    {15, ocAlias, false},  {16, ocPrtImp, true},    {17, 0, false},
    {18, ocPrt, true},       {19, ocSheet, true},   {20, ocPlate, true},     {22, ocText, true},
    {24, ocGraph, false},    {25, ocWiring, false}, {26, ocVia, false},      {27, ocGraph, false},
    {28, ocGraph, false},    {30, ocGraph, false},  {32, ocTextDoc, true},   {34, ocSelector, true},
    {37, ocGraph, false},    {38, ocTextDoc, true},
};

// Build sets the owner pointer but puts the object in none of the owner's lists, so it still
// belongs to the caller. That is why a unique_ptr can hold it: if the owner listed it too, it
// would be deleted twice.
TEST(DBasePicBuild, EveryListedTypeIsBuiltWithItsOwnerButNotListed) {
  DSheetPic owner;
  std::set<int> built;
  for (const TypeRow& row : kBuilt) {
    SCOPED_TRACE(row.type);
    std::unique_ptr<DBasePic> object(DBasePic::Build(row.type, &owner));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetObjType(), row.type);
    EXPECT_EQ(object->GetClass(), row.classBits);
    EXPECT_EQ(object->IsReferable(), row.referable);
    EXPECT_EQ(object->owner, &owner);
    built.insert(row.type);
  }
  EXPECT_EQ(owner.graphics.Count() + owner.nets.Count() + owner.symbols.Count() + owner.areas.Count(), 0);
  // The numbers up to 40 that kBuilt leaves out, such as 0, 7 and 21, must throw. A type newly
  // added to Build in this range fails here until it gets a row in the table.
  for (int type = 0; type <= 40; ++type) {
    if (built.count(type)) continue;
    SCOPED_TRACE(type);
    EXPECT_NERROR(DBasePic::Build(type, &owner), 0, "DBasePic::Build: Тип объекта не поддерживается.");
  }
  EXPECT_NERROR(DBasePic::Build(-1, nullptr), 0, "DBasePic::Build: Тип объекта не поддерживается.");
  // The low byte of this number is a valid type, so the check fails if Build ever narrows the type
  // to a byte before testing it.
  EXPECT_NERROR(DBasePic::Build(256 + otLine, nullptr), 0, "DBasePic::Build: Тип объекта не поддерживается.");
}

// A set only points at objects that have other owners; an owning one would delete the selected
// objects along with itself.
TEST(DBasePicBuild, SelectionSetIsBuiltNotOwning) {
  std::unique_ptr<DBasePic> object(DBasePic::Build(otSelector, nullptr));
  auto* set = dynamic_cast<DSelectorPic*>(object.get());
  ASSERT_NE(set, nullptr);
  EXPECT_FALSE(set->IsOwning());
}

// The child masks are written out as numbers, so a changed class bit shows up here even if the
// code using its name still agrees with itself. For example, 0x80001F of a symbol includes 0x1C,
// the three bits of its pins, and 0x800703 of a part includes the pad bits 0x700. Zero means that
// the object takes no children.
TEST(DBasePicBuild, FixedClassBitsOfTheProjectAndDocuments) {
  DProjectPic project("u", false);
  EXPECT_EQ(project.GetObjType(), otProject);
  EXPECT_EQ(project.GetClass(), 0u);
  EXPECT_FALSE(project.IsReferable());
  EXPECT_EQ(DSymbolPic().GetChildClasses(), 0x80001Fu);
  EXPECT_EQ(DPrtPic().GetChildClasses(), 0x800703u);
  EXPECT_EQ(DSheetPic().GetChildClasses(), 0x8806083u);
  EXPECT_EQ(DPlatePic().GetChildClasses(), 0x10801003u);
  EXPECT_EQ(DAliasPic().GetChildClasses(), 0u);
  EXPECT_EQ(DTextDocPic().GetChildClasses(), 0u);
  EXPECT_EQ(DDataBasePic().GetChildClasses(), 0u);
  DIdentPic ident;
  EXPECT_EQ(ident.GetObjType(), otIdent);
  EXPECT_EQ(ident.GetClass(), static_cast<unsigned>(ocIdent));
}

// A pin's class is not fixed: it is put together from the parts selected at the moment. For a
// part's pin, pad and name give 0x300, and selecting the number adds 0x400 to make 0x700.
TEST(DBasePicBuild, PinsAnswerTheBitsOfTheirSelectedParts) {
  DSymPinPic pin;
  pin.markSelected = pin.numberSelected = true;
  EXPECT_EQ(pin.GetClass(), static_cast<unsigned>(ocSymPin | ocSymPinNum));
  pin.nameSelected = true;
  EXPECT_EQ(pin.GetClass(), 0x1Cu);
  DPrtPinPic pad;
  pad.padSelected = pad.nameSelected = 1;
  EXPECT_EQ(pad.GetClass(), 0x300u);
  pad.numberSelected = 1;
  EXPECT_EQ(pad.GetClass(), 0x700u);
}

// A serial can be kept after its object may have gone: the lookup then gives null and never a
// different object. This needs the numbers to keep rising, so a freed one is not handed out again.
// A copy gets its own serial and starts without an owner.
TEST(DBasePicSerial, UniqueNeverReusedAndGoneAfterFree) {
  DLineProp prop(10, 0, 1);
  auto* a = new DLinePic(DPoint(0, 0), DPoint(1, 1), prop);
  uint32_t sa = a->GetSerial();
  EXPECT_EQ(DBasePic::FindBySerial(sa), a);
  DBasePic* copy = a->Copy();
  EXPECT_NE(copy->GetSerial(), sa);
  EXPECT_EQ(copy->owner, nullptr);
  EXPECT_EQ(DBasePic::FindBySerial(copy->GetSerial()), copy);
  delete a;
  EXPECT_EQ(DBasePic::FindBySerial(sa), nullptr);
  // A new object never takes the freed serial, even at the same address.
  auto* b = new DLinePic(nullptr);
  // Compared with the copy's serial, the highest given out so far in this test, and not with the
  // freed one.
  EXPECT_GT(b->GetSerial(), copy->GetSerial());
  EXPECT_EQ(DBasePic::FindBySerial(sa), nullptr);
  delete b;
  delete copy;
  // No object has serial 0, so it can stand for none.
  EXPECT_EQ(DBasePic::FindBySerial(0), nullptr);
}

// GetRoot climbs the owners to the topmost one, here from wire to net to sheet to project, and is
// null for an object without an owner, the project included. GetProject answers for the project
// itself as well, and GetUndo gives the journal of the project found.
TEST(DBasePicProject, ProjectRootAndJournalOfObjects) {
  DProjectPic project("u", true);
  auto* sheet = new DSheetPic(nullptr);
  project.Insert(sheet);
  auto* net = new DSheetNetPic("N1");
  sheet->Insert(net);
  DLineProp prop;
  auto* wire = new DWirePic(DPoint(0, 0), DPoint(10, 0), prop);
  net->Insert(wire);

  EXPECT_EQ(project.GetProject(), &project);
  EXPECT_EQ(project.GetRoot(), nullptr);
  EXPECT_EQ(wire->GetRoot(), &project);
  EXPECT_EQ(wire->GetProject(), &project);
  EXPECT_EQ(wire->GetUndo(), project.undo);
  EXPECT_NE(project.undo, nullptr);

  DLinePic free(nullptr);
  EXPECT_EQ(free.GetProject(), nullptr);
  EXPECT_EQ(free.GetRoot(), nullptr);
  EXPECT_EQ(free.GetUndo(), nullptr);
  // A tree that is not rooted in a project has no project.
  DSheetPic loose;
  DLinePic* line = new DLinePic(DPoint(0, 0), DPoint(1, 0), prop);
  loose.Insert(line);
  // The topmost owner is a sheet here, so there is a root but no project: the root has to be
  // checked for being one.
  EXPECT_EQ(line->GetRoot(), &loose);
  EXPECT_EQ(line->GetProject(), nullptr);
}

// Counts are compared with the number at the start, since the list is shared by the process and
// need not be empty. The reference stays live, so the same variable shows the projects arriving
// and, at the end of the block, leaving.
TEST(DBasePicProject, EveryProjectStandsOnTheOpenList) {
  auto& open = DProjectPic::OpenProjects();
  int before = open.Count();
  {
    DProjectPic a("a", false);
    DProjectPic b("b", true);
    EXPECT_EQ(open.Count(), before + 2);
    EXPECT_GE(open.IndexOf(&a), 0);
    EXPECT_GE(open.IndexOf(&b), 0);
    // The journal object exists in either case; without undo its size is 0.
    EXPECT_EQ(a.undo->Size(), 0);
    EXPECT_EQ(b.undo->Size(), static_cast<int>(DEnvir::envir->undoSize));
  }
  EXPECT_EQ(open.Count(), before);
}

// Holds only while nothing run earlier in the same process has changed the settings or created a
// viewer manager.
TEST(DBasePicGlobals, ModelDefaultsBeforeTheShell) {
  ASSERT_NE(DEnvir::envir, nullptr);
  // The cast makes a copy. This field lies at offset 49, which is not aligned, and the macro's
  // reference parameter should not be bound to it directly; the plus signs below likewise pass a
  // promoted copy, which also prints as a number.
  EXPECT_EQ(static_cast<int>(DEnvir::envir->undoSize), 100000);
  EXPECT_EQ(+DEnvir::envir->componentsUnmasked, 1);
  EXPECT_EQ(+DEnvir::envir->netsUnmasked, 1);
  EXPECT_EQ(+DEnvir::envir->graphicsUnmasked, 1);
  EXPECT_EQ(DViewerManager::man, nullptr);
  EXPECT_EQ(DPlatePic::altPadSource, nullptr);
  // Offsets of the stored block.
  EXPECT_EQ(offsetof(DEnvir, smartKinds), 22u);
  // A field added or widened ahead of one of these would move it, and blocks stored before the
  // change would then be read into the wrong fields.
  EXPECT_EQ(offsetof(DEnvir, componentsUnmasked), 31u);
  EXPECT_EQ(offsetof(DEnvir, viaCircle), 34u);
  EXPECT_EQ(offsetof(DEnvir, undoSize), 49u);
}

}  // namespace
