// The visitor by object type: dispatch by type number and the default chains.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KovObj.h"
#include "kovtest.h"

namespace {

// Overrides every handler and notes which one ran.
class Everything : public DBaseUserOperator {
 public:
  // The handlers for base and intermediate classes are overridden too, so a dispatch that stops at
  // a family level leaves the wrong name. Type 1, for instance, must end in "DLinePic"; if it went
  // to OperLinearPic instead, last would read "DLinearPic".
  bool OperBasePic(DBasePic*) override {
    last = "DBasePic";
    // False is deliberate in these handlers: the Drawn test shows that an object no override
    // claims yields true, so a false from Operation proves that an overridden handler's result
    // came back.
    return false;
  }
  bool OperOwnerPic(DOwnerPic*) override {
    last = "DOwnerPic";
    return false;
  }
  bool OperSheetNetPic(DSheetNetPic*) override {
    last = "DSheetNetPic";
    return false;
  }
  bool OperPlateNetPic(DPlateNetPic*) override {
    last = "DPlateNetPic";
    return false;
  }
  bool OperProjectPic(DProjectPic*) override {
    last = "DProjectPic";
    return false;
  }
  bool OperContainerPic(DContainerPic*) override {
    last = "DContainerPic";
    return false;
  }
  bool OperAliasPic(DAliasPic*) override {
    last = "DAliasPic";
    return false;
  }
  bool OperTextDocPic(DTextDocPic*) override {
    last = "DTextDocPic";
    return false;
  }
  bool OperGraphTopPic(DGraphTopPic*) override {
    last = "DGraphTopPic";
    return false;
  }
  bool OperSymbolPic(DSymbolPic*) override {
    last = "DSymbolPic";
    return false;
  }
  bool OperSheetPic(DSheetPic*) override {
    last = "DSheetPic";
    return false;
  }
  bool OperPrtPic(DPrtPic*) override {
    last = "DPrtPic";
    return false;
  }
  bool OperPlatePic(DPlatePic*) override {
    last = "DPlatePic";
    return false;
  }
  bool OperSelectorPic(DSelectorPic*) override {
    last = "DSelectorPic";
    return false;
  }
  bool OperGraphObjectPic(DGraphObjectPic*) override {
    last = "DGraphObjectPic";
    return false;
  }
  bool OperLinearPic(DLinearPic*) override {
    last = "DLinearPic";
    return false;
  }
  bool OperLinePic(DLinePic*) override {
    last = "DLinePic";
    return false;
  }
  bool OperRectPic(DRectPic*) override {
    last = "DRectPic";
    return false;
  }
  bool OperFillRectPic(DFillRectPic*) override {
    last = "DFillRectPic";
    return false;
  }
  bool OperCirclePic(DCirclePic*) override {
    last = "DCirclePic";
    return false;
  }
  bool OperArcPic(DArcPic*) override {
    last = "DArcPic";
    return false;
  }
  bool OperLineSizePic(DLineSizePic*) override {
    last = "DLineSizePic";
    return false;
  }
  bool OperCircleSizePic(DCircleSizePic*) override {
    last = "DCircleSizePic";
    return false;
  }
  bool OperTextPic(DTextPic*) override {
    last = "DTextPic";
    return false;
  }
  bool OperIdentPic(DIdentPic*) override {
    last = "DIdentPic";
    return false;
  }
  bool OperSymPinPic(DSymPinPic*) override {
    last = "DSymPinPic";
    return false;
  }
  bool OperPrtPinPic(DPrtPinPic*) override {
    last = "DPrtPinPic";
    return false;
  }
  bool OperWiringPic(DWiringPic*) override {
    last = "DWiringPic";
    return false;
  }
  bool OperWirePic(DWirePic*) override {
    last = "DWirePic";
    return false;
  }
  bool OperSymImpPic(DSymImpPic*) override {
    last = "DSymImpPic";
    return false;
  }
  bool OperWireNamePic(DWireNamePic*) override {
    last = "DWireNamePic";
    return false;
  }
  bool OperRoadPic(DRoadPic*) override {
    last = "DRoadPic";
    return false;
  }
  bool OperTrasePic(DTrasePic*) override {
    last = "DTrasePic";
    return false;
  }
  bool OperPolygonPic(DPolygonPic*) override {
    last = "DPolygonPic";
    return false;
  }
  bool OperViaPic(DViaPic*) override {
    last = "DViaPic";
    return false;
  }
  bool OperPrtImpPic(DPrtImpPic*) override {
    last = "DPrtImpPic";
    return false;
  }
  bool OperAreaPic(DAreaPic*) override {
    last = "DAreaPic";
    return false;
  }
  bool OperNetListPic(DNetListPic*) override {
    last = "DNetListPic";
    return false;
  }
  bool OperRegionPic(DRegionPic*) override {
    last = "DRegionPic";
    return false;
  }
  std::string last;
};

// Only the drawn objects.
class Drawn : public DBaseUserOperator {
 public:
  // Stands at the end of the default chain for drawn objects. It is reached only when the more
  // specific default handlers pass the call on, and its false result tells such objects from the
  // rest, for which Operation returns true.
  bool OperGraphObjectPic(DGraphObjectPic*) override {
    ++count;
    return false;
  }
  int count = 0;
};

// Counts what the default chain passes to the linear level. Handlers above or beside that level
// are not overridden, so an object that takes another route leaves count unchanged.
class Linear : public DBaseUserOperator {
 public:
  bool OperLinearPic(DLinearPic*) override {
    ++count;
    return true;
  }
  int count = 0;
};

// Pairs a type number given to DBasePic::Build with the name that Everything must record for the
// object built.
struct Row {
  int type;
  const char* handler;
};

// Both table-driven tests walk these rows, so a row added here also changes the drawn total
// checked below. The numbers have gaps, such as 7 and 21, and DProjectPic has no row because
// Operation refuses a project.
const Row kRows[] = {
    {1, "DLinePic"},        {2, "DRectPic"},     {3, "DCirclePic"},    {4, "DArcPic"},       {5, "DTextPic"},
    {6, "DSymPinPic"},      {8, "DWirePic"},     {9, "DWireNamePic"},  {10, "DSheetNetPic"}, {11, "DTrasePic"},
    {12, "DPlateNetPic"},   {13, "DSymImpPic"},  {14, "DSymbolPic"},   {15, "DAliasPic"},    {16, "DPrtImpPic"},
    {17, "DPrtPinPic"},     {18, "DPrtPic"},     {19, "DSheetPic"},    {20, "DPlatePic"},    {22, "DNetListPic"},
    {24, "DFillRectPic"},   {25, "DPolygonPic"}, {26, "DViaPic"},      {27, "DAreaPic"},     {28, "DLineSizePic"},
    {30, "DCircleSizePic"}, {32, "DTextDocPic"}, {34, "DSelectorPic"}, {37, "DRegionPic"},
};

TEST(DBaseUserOperator, EveryClassReachesItsOwnHandler) {
  Everything user;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.type);
    std::unique_ptr<DBasePic> object(DBasePic::Build(row.type, nullptr));
    // Clearing first makes a dispatch that reaches no handler show up as an empty name rather than
    // as the name left by the previous row.
    user.last.clear();
    EXPECT_FALSE(user.Operation(object.get()));
    EXPECT_EQ(user.last, row.handler);
  }
  // The designator has no row in the table, so it is constructed directly instead of through
  // Build. It lives on the stack and is only lent to the visitor.
  DIdentPic ident;
  EXPECT_FALSE(user.Operation(&ident));
  EXPECT_EQ(user.last, "DIdentPic");
}

TEST(DBaseUserOperator, DefaultsHandEveryDrawnObjectToTheGraphicHandler) {
  Drawn user;
  int drawn = 0;
  for (const Row& row : kRows) {
    std::unique_ptr<DBasePic> object(DBasePic::Build(row.type, nullptr));
    // The C++ class hierarchy serves as an independent oracle: whatever casts to DGraphObjectPic
    // must arrive at the one overridden handler, whatever its type number.
    bool graphic = dynamic_cast<DGraphObjectPic*>(object.get()) != nullptr;
    SCOPED_TRACE(row.type);
    // A drawn object gives false from Drawn, and any other row gives the default true, hence the
    // negation.
    EXPECT_EQ(user.Operation(object.get()), !graphic);
    drawn += graphic;
  }
  EXPECT_EQ(user.count, drawn);
  // The fixed total guards the comparison above, which would also hold if both counts were 0. Of
  // the 29 rows, 20 are drawn and 9 are nets, documents or other containers.
  EXPECT_EQ(drawn, 20);
}

TEST(DBaseUserOperator, RegionsSkipTheLinearHandler) {
  Linear user;
  // Types 1, 2, 3, 4, 24, 28 and 30 reach the linear handler, which makes 7. The region (37), the
  // text (5) and the wire (8) are drawn objects as well but must bypass it.
  for (int type : {1, 2, 3, 4, 24, 28, 30, 37, 5, 8}) {
    std::unique_ptr<DBasePic> object(DBasePic::Build(type, nullptr));
    user.Operation(object.get());
  }
  EXPECT_EQ(user.count, 7);
}

// Operation raises an error for these arguments instead of returning false. A project is refused
// even though the visitor has an OperProjectPic handler, and a null pointer gets the same message
// as an unsupported type.
TEST(DBaseUserOperator, ProjectAndParameterBaseAreRefused) {
  Drawn user;
  DProjectPic project("u", false);
  DDataBasePic base;
  const char* text = "DBaseUserOperation::Operation: Тип объекта не поддерживается.";
  EXPECT_NERROR(user.Operation(&project), 0, text);
  EXPECT_NERROR(user.Operation(&base), 0, text);
  EXPECT_NERROR(user.Operation(nullptr), 0, text);
}

}  // namespace
