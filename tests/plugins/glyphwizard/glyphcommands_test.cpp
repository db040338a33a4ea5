/*
 * Runs the symbol commands with scripted dialogs in place of real ones and compares the order of
 * everything that happens. Dialogs, message boxes and view commands all write into the view's log,
 * so one string shows the whole sequence. The wizard step really builds the symbol from the shared
 * side rows, and the pin step really parses text, so the resulting pins and numbers can be checked
 * as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "glyphcommands.h"
#include "modeltest.h"
#include "pincorrection.h"
#include "recordingview.h"
#include "symbolcreator.h"
#include "symbolrows.h"

namespace {

using kovtest::RecordingView;

// The dialogs of a command in the order they come, into one log with the view's.
struct Script : WizardBoxes {
  explicit Script(RecordingView& view) : view(view) {}
  void Show(const char* text, const char* caption) override { view.log += std::string("box ") + caption + " "; }

  // The callbacks capture this, so the script must outlive the command they are handed to.
  GlyphDialogs Dialogs() {
    GlyphDialogs d;
    d.wizard = [this] {
      view.log += std::string("wizard") + (wizardView ? "+view " : " ");
      // Noted while the wizard runs, because the global is not something a test can rely on after
      // the command.
      symbol = wizardSymbol;
      BuildSymbol();
    };
    d.readPins = [this](APinList& pins) {
      view.log += "pins ";
      // Returns the reader's error text; an empty one lets the command go on.
      return ReadPinText(pins, pinFile.data(), pinFile.size());
    };
    d.distribute = [this](APinList& pins) {
      view.log += "distribute ";
      // The list is ordered by name, so with the default text pins[0] is D0 and GND gets no row.
      if (distributed) SetSideRows(0, {pins[0].name.Text()});
      return distributed;
    };
    d.boxes = this;
    return d;
  }

  RecordingView& view;
  std::string pinFile = "D0 : 3\nGND : 10\n";
  bool distributed = true;
  DSymbolPic* symbol = nullptr;
};

class GlyphCommands : public modeltest::DefaultTables {
 protected:
  // Rows and target symbol are globals and would otherwise carry over into the next test.
  void TearDown() override {
    symbolRows[0].Flush();
    symbolRows[1].Flush();
    wizardSymbol = nullptr;
    modeltest::DefaultTables::TearDown();
  }
};

std::string Supplies(DSymbolPic& symbol) {
  NCommon::NString value;
  return symbol.param.GetString("ЦЕПИ", value) ? value.Text() : "none";
}

}  // namespace

TEST_F(GlyphCommands, EditRebuildsTheOpenSymbolInItsWindow) {
  DProjectPic project("user", true);
  DSymbolPic* symbol = modeltest::AddSymbol(project, "S");
  RecordingView view;
  Script script(view);
  DSelectResultEx result;
  CmEditSymbol(result, &view, script.Dialogs());  // nothing open: nothing done
  EXPECT_EQ(view.log, "");
  result.object = symbol;
  CmEditSymbol(result, &view, script.Dialogs());
  // The view is sent 106, 127 and 126 both before and after the wizard, and 135 is first sent,
  // then posted. The correction command below lacks the round before the wizard.
  EXPECT_EQ(view.log, "send 106 send 127 send 126 wizard+view send 106 send 127 send 126 send 135 post 135 ");
  EXPECT_EQ(script.symbol, symbol);
  EXPECT_EQ(wizardView, nullptr);
  NCommon::NString name;
  project.GetUndo()->GetActionName(name);
  EXPECT_STREQ(name.Text(), "Создание символа");
  // A sheet is no symbol.
  DSheetPic sheet("L", "");
  result.object = &sheet;
  view.log.clear();
  // Both commands must refuse the sheet before any dialog or view command, which the empty log
  // after the loop confirms.
  for (auto command : {CmEditSymbol, CmCorrectAltera}) {
    try {
      command(result, &view, script.Dialogs());
      ADD_FAILURE() << "a sheet was taken for a symbol";
    } catch (const NCommon::NError& e) {
      EXPECT_STREQ(e.text, "glyphwizard");
    }
  }
  EXPECT_EQ(view.log, "");
  // The sheet is declared after the result and so destroyed before it; clearing avoids a dangling
  // pointer.
  result.object = nullptr;
}

TEST_F(GlyphCommands, NewSymbolIsLeftUnowned) {
  RecordingView view;
  Script script(view);
  DSelectResultEx result;
  CmNewSymbol(result, &view, script.Dialogs());
  ASSERT_NE(result.object, nullptr);
  EXPECT_EQ(result.object->GetObjType(), otSymbol);
  // The result does not own the new symbol, so the test disposes of it itself.
  EXPECT_EQ(result.ownsObject, 0);
  EXPECT_EQ(script.symbol, result.object);
  EXPECT_EQ(view.log, "wizard post 135 ");
  DBasePic::Dispose(result.object);
  result.object = nullptr;
  // A result that holds a document is left alone.
  DSymbolPic other("O", "");
  result.object = &other;
  view.log.clear();
  CmNewSymbol(result, &view, script.Dialogs());
  CmNewAlteraSymbol(result, &view, script.Dialogs());
  EXPECT_EQ(view.log, "");
  EXPECT_EQ(result.object, &other);
  result.object = nullptr;
}

TEST_F(GlyphCommands, CorrectionRunsTheWizardFirst) {
  DProjectPic project("user", true);
  auto* symbol = new DSymbolPic("S", "");
  project.Insert(symbol);
  symbolRows[0].Flush();
  // This row is what the wizard step turns into the symbol's pin D0, which the pin file then
  // numbers.
  SetSideRows(0, {"D0"});
  RecordingView view;
  Script script(view);
  DSelectResultEx result;
  result.object = symbol;
  CmCorrectAltera(result, &view, script.Dialogs());
  EXPECT_EQ(view.log, "wizard+view send 106 send 127 send 126 send 135 post 135 pins box Внимание! ");
  ASSERT_EQ(symbol->pins.Count(), 1);
  EXPECT_STREQ(symbol->pins[0]->GetNumber(0), "3");
  // D0 took its number 3 from the file. GND has no pin on the symbol, so its number goes into the
  // supply parameter instead.
  EXPECT_EQ(Supplies(*symbol), "GND(10);+5V()");
  // A refused pin file: its error, the numbers as they were.
  script.pinFile = "D0 : 4\nD1 : x\n";
  view.log.clear();
  // D1 has no readable number, so the file is refused after the wizard has already run. With a
  // null view the log shows neither "+view" nor any sends.
  CmCorrectAltera(result, nullptr, script.Dialogs());
  EXPECT_EQ(view.log, "wizard pins box Ошибка! ");
  result.object = nullptr;
}

TEST_F(GlyphCommands, AlteraSymbolFromThePinFile) {
  RecordingView view;
  Script script(view);
  DSelectResultEx result;
  CmNewAlteraSymbol(result, &view, script.Dialogs());
  // Here the pin file comes first and the wizard after the distribution, the reverse of the
  // correction command.
  EXPECT_EQ(view.log, "pins distribute wizard box Внимание! post 135 ");
  ASSERT_NE(result.object, nullptr);
  auto* symbol = static_cast<DSymbolPic*>(result.object);
  ASSERT_EQ(symbol->pins.Count(), 1);
  EXPECT_STREQ(symbol->pins[0]->name, "D0");
  EXPECT_STREQ(symbol->pins[0]->GetNumber(0), "3");
  DBasePic::Dispose(result.object);
  result.object = nullptr;
  // A cancelled distribution and a refused file leave no object.
  script.distributed = false;
  view.log.clear();
  CmNewAlteraSymbol(result, &view, script.Dialogs());
  EXPECT_EQ(view.log, "pins distribute ");
  EXPECT_EQ(result.object, nullptr);
  EXPECT_EQ(wizardSymbol, nullptr);
  // The name is followed by = instead of the colon, so reading fails and the distribution is never
  // reached.
  script.pinFile = "x = 1 : 2\n";
  view.log.clear();
  CmNewAlteraSymbol(result, &view, script.Dialogs());
  EXPECT_EQ(view.log, "pins box Ошибка! ");
  EXPECT_EQ(result.object, nullptr);
}
