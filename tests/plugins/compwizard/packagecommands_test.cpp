/*
 * Runs the commands that create and edit a package, with scripted dialogs in place of real ones
 * and a recording view that logs the messages meant for the window. A script picks a template,
 * notes the pin rows prepared for its dialog and builds a real part, so the tests can check the
 * log, the objects and the undo journal together. Other tests call the builder directly, for
 * refused fields and for a save and load round trip. The chosen template, the pin rows and the
 * package creator are globals that carry over from one step to the next.
 */
#include "packagecommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "modeltest.h"
#include "packagecreator.h"
#include "packagetemplates.h"
#include "pinrows.h"
#include "viewlink.h"
#include "recordingview.h"

using kovtest::RecordingView;

namespace {

// The chooser picks choice (or is cancelled at -1); the template dialog
// records the rows it found and builds template 41 when ok.
struct Script {
  int choice = 0;
  bool ok = true;
  // A rowsSeen of -1 means that the template dialog was never reached.
  int rowsSeen = -1, fillIns = 0;

  // The callbacks capture this script by pointer, so it has to outlive the command they are passed
  // to; the counts are read from it afterwards.
  PackageDialogs Dialogs() {
    return {[this] {
              if (choice < 0) return false;
              chosenTemplate = choice;
              return true;
            },
            [this](int index) {
              ++fillIns;
              rowsSeen = pinRows.Count();
              EXPECT_EQ(index, chosenTemplate);
              if (!ok) return false;
              TemplateFields f;
              f.a = 10000;
              f.b = 6000;
              f.c = 3000;
              // Builds index 0 whatever was chosen, so a four-sided choice is prepared with 44
              // rows but still ends with the five objects of the two-pin part.
              return BuildPackage(0, f, editPackageCommand);
            }};
  }
};

int Objects(DPrtPic& part) {
  struct Counter : DBaseIterator<DBasePic> {
    int n = 0;
    bool operator()(DBasePic* o) override {
      // Identifiers are left out of the count, so an otherwise empty part gives 0. Returning true
      // keeps the walk going to the end.
      n += o->GetObjType() != otIdent;
      return true;
    }
  } count;
  part.ForEach(count);
  return count.n;
}

using Commands = modeltest::DefaultTables;

TEST_F(Commands, NewPartKeptOnlyWhenBuilt) {
  struct Case {
    int choice;
    bool ok;
    bool kept;
    int fillIns, rows;
    const char* log;
  } cases[] = {
      {0, true, true, 1, 2, "post 135 "},   // built
      {0, false, false, 1, 2, ""},          // the template dialog cancelled
      {-1, true, false, 0, -1, ""},         // the chooser cancelled
      {5, true, true, 1, 44, "post 135 "},  // four-sided: 44 rows before its dialog
      {6, true, true, 0, -1, "post 135 "},  // the pin array: no dialog, an empty part
  };
  for (const Case& c : cases) {
    Script script;
    script.choice = c.choice;
    script.ok = c.ok;
    DSelectResultEx result;
    RecordingView view;
    NewPackage(result, &view, script.Dialogs());
    EXPECT_EQ(result.object != nullptr, c.kept) << c.choice;
    EXPECT_EQ(script.fillIns, c.fillIns) << c.choice;
    EXPECT_EQ(script.rowsSeen, c.rows) << c.choice;
    EXPECT_EQ(view.log, c.log) << c.choice;
    if (result.object) {
      // The result does not own the new part, so the test deletes it.
      EXPECT_EQ(result.ownsObject, 0);
      EXPECT_EQ(Objects(*static_cast<DPrtPic*>(result.object)), c.choice == 6 ? 0 : 5);
      delete result.object;
    }
  }
  EXPECT_EQ(chosenTemplate, 6);
  EXPECT_EQ(pinRows.Count(), 2);
}

TEST_F(Commands, EditEmptiesThePartAndBuildsOneAction) {
  DProjectPic project("user", true);
  auto* part = new DPrtPic("P", "");
  project.Insert(part);
  DSelectResultEx result;
  result.object = part;
  Script script;
  RecordingView view;
  // Cancelled in the chooser: emptied (through the window), nothing more.
  script.choice = -1;
  EditPackage(result, &view, script.Dialogs());
  EXPECT_EQ(view.log, "send 106 send 127 send 126 ");
  // The four layers exist from the attach on.
  EXPECT_GE(DLayerManager::man.FindLayer("Номера ножек"), 0);
  view.log.clear();
  script.choice = 0;
  EditPackage(result, &view, script.Dialogs());
  // The part is emptied on each edit, before the chooser opens; 135 is posted only once something
  // has been built.
  EXPECT_EQ(view.log, "send 106 send 127 send 126 post 135 ");
  EXPECT_EQ(Objects(*part), 5);
  NCommon::NString name;
  project.GetUndo()->GetActionName(name);
  EXPECT_STREQ(name.Text(), "Создание корпуса");
  // One undo removes all five objects, so the build went into the journal as a single action.
  project.GetUndo()->Undo();
  EXPECT_EQ(Objects(*part), 0);
  // The part sits in the project, so result lets go of it before both are destroyed.
  result.object = nullptr;
}

TEST_F(Commands, EditRefusesAnythingButAPart) {
  DProjectPic project("user", true);
  DSymbolPic* symbol = modeltest::AddSymbol(project, "S");
  DSelectResultEx result;
  Script script;
  // An empty result returns quietly, whereas an object of the wrong kind, below, throws.
  EditPackage(result, nullptr, script.Dialogs());  // nothing open: nothing done
  result.object = symbol;
  try {
    EditPackage(result, nullptr, script.Dialogs());
    ADD_FAILURE() << "a symbol was taken for a part";
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "compwizard");
  }
  // The refusal comes before the template dialog opens.
  EXPECT_EQ(script.fillIns, 0);
  result.object = nullptr;
}

TEST_F(Commands, RefusedBuildsLeaveNoAction) {
  DProjectPic project("user", true);
  auto* part = new DPrtPic("P", "");
  project.Insert(part);
  packageCreator.Attach(part);
  ResetPinRows(10);
  TemplateFields f;
  f.h = f.v = 1;
  f.k = 10;
  // With h and v at 1 and ten rows, k = 10 is refused and k = 9 accepted; index 6 is refused
  // whatever the fields. The journal is checked before the accepted build, which adds an action of
  // its own.
  EXPECT_FALSE(BuildPackage(quadTemplate, f, editPackageCommand));
  EXPECT_FALSE(BuildPackage(6, f, editPackageCommand));
  EXPECT_TRUE(project.GetUndo()->IsEmpty());
  f.k = 9;
  EXPECT_TRUE(BuildPackage(quadTemplate, f, editPackageCommand));
  EXPECT_EQ(Objects(*part), 9);
  // The creator is global and was attached to this part, so it is reset before the project goes
  // out of scope.
  packageCreator = PackageCreator();
}

}  // namespace

namespace {

TEST_F(Commands, BuiltPartsSaveAndLoadTheSame) {
  for (int index = 0; index <= quadTemplate; ++index) {
    DProjectPic project("user", true);
    auto* part = new DPrtPic("P", "");
    project.Insert(part);
    packageCreator.Attach(part);
    ResetPinRows(8);
    TemplateFields f;
    f.a = 3000;
    f.b = 1000;
    f.c = 1270;
    f.d = 4000;
    f.h = f.v = 2;
    f.k = 1;
    ASSERT_TRUE(BuildPackage(index, f, "fuzz"));
    // The number is set between two builds, so the saved part comes from a rebuild with an edited
    // pin row and not only from a first build.
    SetPinNumber(0, "A1");
    ASSERT_TRUE(BuildPackage(index, f, "fuzz"));
    kovtest::Bytes saved = modeltest::SaveOf(project);
    DProjectPic again("user", false);
    modeltest::LoadInto(again, saved);
    kovtest::Bytes resaved = modeltest::SaveOf(again);
    // The load counter differs.
    for (size_t i = 4; i < 8; ++i) saved[i] = resaved[i] = 0;
    // Equal sizes are required first, because the loop below checks only the length of saved while
    // reading both.
    ASSERT_EQ(resaved.size(), saved.size()) << index;
    size_t at = 0;
    while (at < saved.size() && saved[at] == resaved[at]) ++at;
    // Stops at the first differing byte, so a failure prints its offset; reaching the end means
    // the two saves match.
    EXPECT_EQ(at, saved.size()) << index;
    packageCreator = PackageCreator();
  }
}

}  // namespace
