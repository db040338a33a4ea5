// The symbol wizard plug-in: its master PSymCreator and the library's entry.
#include <windows.h>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "addistribute.h"
#include "commandresult.h"
#include "glyphcommands.h"
#include "pincorrection.h"
#include "pluginlibrary.h"
#include "symwizarddlg.h"
#include "windowviewlink.h"

namespace {

const char wizardDescription[] =
    "<html><body><h1 align=\"center\">Мастер создания символа V1</h1><p>Выполняет автоматическое создание символа по "
    "заданным пользователем описаниям.</p></body></html>";
const char alteraDescription[] =
    "<html><body><h1 align=\"center\">Мастер создания символа Altera V1</h1><p>Выполняет автоматическое создание "
    "символа по результатам трассировки ПЛИС Altera.</p><p>Вы указываете файл отчета, затем распределяете выводы на "
    "правую и на левую стороны.</p></body></html>";

// ShortEnter chooses the command by the position in this table, so a moved or inserted item needs
// the same change in its switch. The table is passed without a count, and the empty item closes
// it.
DBMasterItem symbolItems[] = {
    {"\\tools\\symbol\\", -1, editSymbolCommand, 0, nullptr},
    {"\\master\\symbol\\", -1, newSymbolCommand, 10, wizardDescription},
    {"\\tools\\symbol\\", -1, correctAlteraCommand, 0, nullptr},
    {"\\master\\symbol\\", -1, newAlteraCommand, 10, alteraDescription},
    {},
};

// MessageBoxA returns only once the box is closed, so a command goes on after its message has been
// read. A null parent gives a box without an owner window.
class Boxes : public WizardBoxes {
 public:
  explicit Boxes(NWindow* parent) : parent(parent) {}
  void Show(const char* text, const char* caption) override {
    MessageBoxA(parent ? parent->GetHWND() : nullptr, text, caption, MB_OK);
  }

 private:
  NWindow* parent;
};

// Offers the four commands to the host and ties their dialogs, passed as functions, to real
// windows; the work itself is done by the Cm functions.
class PSymCreator : public DBMaster {
 public:
  enum { settingsVersion = 2 };

  PSymCreator() : DBMaster("Мастер создания символов", settingsVersion, symbolItems, currentProgram) {}

  int ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) override {
    const int item = ListingSwitch(command);
    // Checked before the arguments, so another master's command is passed on even with a null
    // parent or result; only a command of this table throws for them.
    if (item < 0 || item > 3) return notMyCommand;
    if (!parent || !result) throw NCommon::NError(__LINE__, "glyphwizard");
    // The view, the boxes and the dialogs live on this stack frame, and the lambdas capture by
    // reference. They are valid only until the command returns, so nothing may store them for
    // later.
    WindowViewLink view(result->window);
    Boxes boxes(parent);
    GlyphDialogs dialogs;
    dialogs.wizard = [&] { RunSymbolWizard(parent->GetHWND(), currentProgram->GetInstance()); };
    dialogs.readPins = [&](APinList& pins) { return ReadFitterReport(pins, parent); };
    // A new dialog for each call, so its lists start from pins alone. A result of 0 counts as
    // cancelled.
    dialogs.distribute = [&](APinList& pins) {
      ADDistribute box(pins);
      return box.Execute(parent, currentProgram) != 0;
    };
    dialogs.boxes = &boxes;
    switch (item) {
      case 0: CmEditSymbol(*result, &view, dialogs); break;
      case 1: CmNewSymbol(*result, &view, dialogs); break;
      case 2: CmCorrectAltera(*result, &view, dialogs); break;
      // Only item 3 gets here, as the range was checked above.
      default: CmNewAlteraSymbol(*result, &view, dialogs); break;
    }
    // Also returned when the command found nothing to do or the user cancelled; exceptions pass
    // through to the caller.
    return commandDone;
  }
};

}  // namespace

KOV_PLUGIN_LIBRARY("GlyphWizard.htm")

KOV_PLUGIN_ENTRY { AddMaster<PSymCreator>(module, masters, __LINE__, "glyphwizard"); }
