/*
 * Drives the pad wizard without its window: a kind, a shape and five numbers go in, and the
 * objects and layers that come out are compared with tables worked out by hand. BuildPadStack
 * draws straight into a part, BuildPadStackAction does it as one undoable action, and EditPads and
 * NewPads run a dialog callback, which Dialog() replaces with a counter and a fixed answer.
 * StackOf turns a part into lines of text for the comparison. The layer table is one global object
 * shared by these tests, so layers added by a build are seen by the next one unless the defaults
 * are set again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "modeltest.h"
#include "objectlist.h"
#include "recordingview.h"
#include "padcommands.h"
#include "padstack.h"
#include "viewlink.h"

namespace {

using Lines = std::vector<std::string>;

// An index outside the layer table gives "?" in place of a read past its end, so a wrong layer
// shows up as a readable mismatch.
std::string LayerName(int layer) {
  return layer >= 0 && layer < DLayerManager::man.Count() ? DLayerManager::man.GetLayer(layer)->name : "?";
}

// The part's objects in order, each with its layer's name.
Lines StackOf(DPrtPic& part) {
  // Circles and filled rectangles give their geometry, width and style. Other types give "other"
  // and their type number, so an unexpected object breaks the comparison and is not passed over
  // unseen; the designator alone is skipped.
  struct Lister : DBaseIterator<DBasePic> {
    Lines lines;
    bool operator()(DBasePic* o) override {
      using kovtest::objectlist::P;
      if (auto* c = dynamic_cast<DCirclePic*>(o))
        lines.push_back(LayerName(c->lineProp.layer) + ": circle " + P(c->centre) + " r" + std::to_string(c->radius) +
                        " w" + std::to_string(c->lineProp.width) + " s" + std::to_string(c->lineProp.style));
      else if (auto* r = dynamic_cast<DFillRectPic*>(o))
        lines.push_back(LayerName(r->lineProp.layer) + ": fillrect " + P(r->p1) + " " + P(r->p2) + " w" +
                        std::to_string(r->lineProp.width) + " s" + std::to_string(r->lineProp.style));
      else if (o->GetObjType() != otIdent)  // the part's designator
        lines.push_back("other " + std::to_string(o->GetObjType()));
      return true;
    }
  } list;
  part.ForEach(list);
  return list.lines;
}

// One build and the lines it must leave. What a value means depends on kind and shape, so the same
// index is a size in one row and a clearance in another.
struct StackCase {
  const char* name;
  int kind, shape;
  // Sizes are multiplied by 1000 to get the part's units. A round pad of 1.6 has radius 1600 / 2 =
  // 800; a clearance of 0.25 brings that to 1050 and a mask gap of 0.1 to 900.
  double values[padValueCount];
  Lines stack;
};

const StackCase stackCases[] = {
    {"round planar",
     padPlanar,
     padRound,
     {1.6, 0.25, 0.1, 0, 0},
     {"Верхний слой (площадки): circle 0,0 r800 w0 s0", "Зазор: circle 0,0 r1050 w0 s0",
      "Верхний слой (маска): circle 0,0 r900 w0 s0"}},
    {"round through",
     padThrough,
     padRound,
     {1.6, 0.25, 0.1, 0.9, 7},
     {"Площадки: circle 0,0 r800 w0 s0", "Зазор: circle 0,0 r1050 w0 s0", "Верхний слой (маска): circle 0,0 r900 w0 s0",
      "Нижний слой (маска): circle 0,0 r900 w0 s0", "Отверстие: circle 0,0 r450 w0 s0"}},
    {"square planar",
     padPlanar,
     padSquare,
     {1.5, 0.2, 0.05, 9, 9},
     {"Верхний слой (площадки): fillrect -750,-750 750,750 w0 s0", "Зазор: fillrect -950,-950 950,950 w0 s0",
      "Верхний слой (маска): fillrect -800,-800 800,800 w0 s0"}},
    {"square through",
     padThrough,
     padSquare,
     {1.5, 0.2, 0.05, 0.7, 9},
     {"Площадки: fillrect -750,-750 750,750 w0 s0", "Зазор: fillrect -950,-950 950,950 w0 s0",
      "Верхний слой (маска): fillrect -800,-800 800,800 w0 s0", "Нижний слой (маска): fillrect -800,-800 800,800 w0 s0",
      "Отверстие: circle 0,0 r350 w0 s0"}},
    {"rectangular planar",
     padPlanar,
     padRectangular,
     {2, 1, 0.2, 0.1, 0.8},
     {"Верхний слой (площадки): fillrect -1000,-500 1000,500 w0 s0", "Зазор: fillrect -1200,-700 1200,700 w0 s0",
      "Верхний слой (маска): fillrect -1100,-600 1100,600 w0 s0"}},
    {"rectangular through",
     padThrough,
     padRectangular,
     {2, 1, 0.2, 0.1, 0.8},
     {"Площадки: fillrect -1000,-500 1000,500 w0 s0", "Зазор: fillrect -1200,-700 1200,700 w0 s0",
      "Верхний слой (маска): fillrect -1100,-600 1100,600 w0 s0",
      "Нижний слой (маска): fillrect -1100,-600 1100,600 w0 s0", "Отверстие: circle 0,0 r400 w0 s0"}},
    {"hole of any shape",
     padHole,
     padRectangular,
     {1.2, 0.3, 0.1, 5, 5},
     {"Отверстие: circle 0,0 r600 w0 s0", "Зазор: circle 0,0 r900 w0 s0", "Верхний слой (маска): circle 0,0 r700 w0 s0",
      "Нижний слой (маска): circle 0,0 r700 w0 s0"}},
    // Truncated to units, and halved toward zero; negative sizes are built.
    {"tiny and negative",
     padPlanar,
     padRound,
     {0.0005, -0.0015, 0.0019, 0, 0},
     {"Верхний слой (площадки): circle 0,0 r0 w0 s0", "Зазор: circle 0,0 r-1 w0 s0",
      "Верхний слой (маска): circle 0,0 r1 w0 s0"}},
};

class PadStack : public modeltest::DefaultTables {};

}  // namespace

TEST_F(PadStack, ObjectsOfEachKindAndShape) {
  for (const StackCase& c : stackCases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the default layers, so those added by the case before cannot help this
    // one.
    DLayerManager::man.SetDefaults();
    DPrtPic part("P", "");
    BuildPadStack(part, c.kind, c.shape, c.values);
    EXPECT_EQ(StackOf(part), c.stack);
  }
}

TEST_F(PadStack, AddsTheMissingLayersOnlyAndSetsTheOrigin) {
  DLayerManager& man = DLayerManager::man;
  // One of the six layers exists before the build, which must find it by name and leave its index
  // alone.
  const int clearance = man.NeedLayer("Зазор");
  const int before = man.Count();
  DProjectPic project("user", true);
  auto* part = new DPrtPic("P", "");
  // Away from zero, so that the reset to 0,0 can be seen below.
  part->origin = DPoint(70, -30);
  project.Insert(part);
  const double values[padValueCount] = {1, 0.1, 0.1, 0, 0};
  BuildPadStack(*part, padPlanar, padRound, values);
  // A planar pad draws on three layers, yet those for through pads and holes are added too: 6
  // names less the 1 already there make 5.
  ASSERT_EQ(man.Count(), before + 5);
  EXPECT_EQ(man.FindLayer("Зазор"), clearance);
  for (const char* name :
       {"Верхний слой (площадки)", "Площадки", "Верхний слой (маска)", "Нижний слой (маска)", "Отверстие"}) {
    SCOPED_TRACE(name);
    const int i = man.FindLayer(name);
    ASSERT_GE(i, before);
    EXPECT_EQ(man.GetLayer(i)->state, DLayer::active);
    EXPECT_EQ(man.GetLayer(i)->color, 0);
    EXPECT_EQ(man.GetLayer(i)->sideMask, 0);
    EXPECT_EQ(man.GetLayer(i)->pair, -1);
  }
  // The stack is drawn about the origin, which is now the user's.
  EXPECT_NE(kovtest::ObjectText(project).find("18 part \"P\" origin 0,0 set1\n"), std::string::npos)
      << kovtest::ObjectText(project);
  // A second build adds to what the part holds and no more layers.
  BuildPadStack(*part, padPlanar, padRound, values);
  EXPECT_EQ(man.Count(), before + 5);
  // A round planar pad is 3 objects, built twice.
  EXPECT_EQ(StackOf(*part).size(), 6u);
}

TEST_F(PadStack, CaptionsOfTheFields) {
  struct Row {
    int shape, kind;
    std::vector<std::string> captions;
  };
  const Row rows[] = {
      {padRound, padPlanar, {"Диаметр КП", "Зазор трассировки", "Зазор маски"}},
      {padRound, padThrough, {"Диаметр КП", "Зазор трассировки", "Зазор маски", "Диаметр отверстия"}},
      {padSquare, padThrough, {"Размер", "Зазор трассировки", "Зазор маски", "Диаметр отверстия"}},
      {padRectangular, padPlanar, {"Размер X", "Размер Y", "Зазор трассировки", "Зазор маски"}},
      {padRectangular, padThrough, {"Размер X", "Размер Y", "Зазор трассировки", "Зазор маски", "Диаметр отверстия"}},
      {padSquare, padHole, {"Диаметр отверстия", "Зазор трассировки", "Зазор маски"}},
  };
  for (const Row& r : rows) {
    // PadCaption gives null for a field that is not in use. Those are left out, and the rest must
    // match in order.
    std::vector<std::string> seen;
    for (int i = 0; i < padValueCount; ++i)
      if (const char* c = PadCaption(r.shape, r.kind, i)) seen.push_back(c);
    EXPECT_EQ(seen, r.captions) << r.shape << "/" << r.kind;
  }
  EXPECT_EQ(PadCaption(padRound, padPlanar, 5), nullptr);
}

TEST_F(PadStack, OneUndoTakesTheBuildBack) {
  DProjectPic project("user", true);
  auto* part = new DPrtPic("P", "");
  project.Insert(part);
  const double values[padValueCount] = {2, 1, 0.2, 0.1, 0.8};
  // This kind and shape put in five objects. They go in under one action, so a single Undo must
  // remove them all.
  BuildPadStackAction(*part, editPadsCommand, padThrough, padRectangular, values);
  NCommon::NString name;
  project.GetUndo()->GetActionName(name);
  EXPECT_STREQ(name.Text(), editPadsCommand);
  project.GetUndo()->Undo();
  EXPECT_TRUE(StackOf(*part).empty());
}

namespace {

using kovtest::RecordingView;

const double roundPad[padValueCount] = {1.6, 0.25, 0.1, 0, 0};

// Makes a callback that counts its runs and, when ok, builds a pad of three objects before it
// returns. The capture copies the pointer and not the counter, so the counter must outlive the
// callback.
PadDialog Dialog(bool ok, int* runs) {
  return [=](DPrtPic& part) {
    ++*runs;
    if (ok) BuildPadStack(part, padPlanar, padRound, roundPad);
    return ok;
  };
}

}  // namespace

TEST_F(PadStack, EditEmptiesThroughTheWindowAndFitsAfterOk) {
  for (bool ok : {true, false}) {
    DProjectPic project("user", true);
    auto* part = new DPrtPic("P", "");
    project.Insert(part);
    DSelectResultEx result;
    result.object = part;
    RecordingView view;
    int runs = 0;
    EditPads(result, &view, Dialog(ok, &runs));
    EXPECT_EQ(runs, 1);
    // The three sends appear for OK and Cancel alike; the post comes after OK alone.
    EXPECT_EQ(view.log, ok ? "send 106 send 127 send 126 post 135 " : "send 106 send 127 send 126 ");
    EXPECT_EQ(result.object, part);
    // The project owns the part, so the pointer is taken out of the result before either is
    // destroyed.
    result.object = nullptr;
  }
}

// An empty result makes EditPads return quietly, while an object of another type makes it throw.
// In both cases the dialog must not run and the window must get no message.
TEST_F(PadStack, EditRefusesAnythingButAPart) {
  DProjectPic project("user", true);
  DSymbolPic* symbol = modeltest::AddSymbol(project, "S");
  DSelectResultEx result;
  RecordingView view;
  int runs = 0;
  EditPads(result, &view, Dialog(true, &runs));  // nothing open: nothing done
  result.object = symbol;
  try {
    EditPads(result, &view, Dialog(true, &runs));
    ADD_FAILURE() << "a symbol was taken for a part";
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "pads");
  }
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(view.log, "");
  result.object = nullptr;
}

// NewPads makes the part itself. After OK the result holds it with ownsObject 0, so the caller
// must delete it; after Cancel or an exception the result stays null.
TEST_F(PadStack, NewPartIsLeftUnownedOrDeleted) {
  int runs = 0;
  {
    DSelectResultEx result;
    RecordingView view;
    NewPads(result, &view, Dialog(true, &runs));
    ASSERT_NE(result.object, nullptr);
    EXPECT_EQ(result.object->GetObjType(), otPrt);
    EXPECT_EQ(result.ownsObject, 0);
    EXPECT_EQ(StackOf(*static_cast<DPrtPic*>(result.object)).size(), 3u);
    EXPECT_EQ(view.log, "post 135 ");
    delete result.object;  // the caller's now
    result.object = nullptr;
  }
  {
    DSelectResultEx result;
    RecordingView view;
    NewPads(result, &view, Dialog(false, &runs));
    EXPECT_EQ(result.object, nullptr);
    EXPECT_EQ(view.log, "");
  }
  {
    // Already holding a document: the wizard leaves it alone.
    DSelectResultEx result;
    DPrtPic other("O", "");
    result.object = &other;
    // A null view will do, since the held document ends the call before the view is needed.
    NewPads(result, nullptr, Dialog(true, &runs));
    EXPECT_EQ(result.object, &other);
    // The part is on the stack, so the result must let go of it before the block ends.
    result.object = nullptr;
  }
  {
    // A dialog that fails leaves no half-built part in the result.
    DSelectResultEx result;
    EXPECT_THROW(NewPads(result, nullptr, [](DPrtPic&) -> bool { throw NCommon::NError(7, "pads"); }), NCommon::NError);
    EXPECT_EQ(result.object, nullptr);
  }
  // OK and Cancel make 2 runs. The call with a held document never reaches its dialog, and the
  // callback that throws does not count.
  EXPECT_EQ(runs, 2);
}
