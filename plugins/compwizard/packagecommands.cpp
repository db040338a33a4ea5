/*
 * Runs the package wizard over a part. EditPackage and NewPackage hand the part to
 * ChooseAndFillIn, which attaches the creator, lets the user choose a template, resets the pin
 * rows and opens the template's dialog. BuildPackage then draws the chosen package into the
 * attached part, so it depends on that earlier Attach.
 */
#include "packagecommands.h"

#include "KovObj.h"
#include "commandaction.h"
#include "packagecreator.h"
#include "packagetemplates.h"
#include "pinrows.h"

const char editPackageCommand[] = "Создание корпуса";
const char newPackageCommand[] = "Мастер корпусов V1";

// The position in this table is the template index: it has to agree with quadTemplate and with the
// order of builds in BuildPackage.
const PackageTemplate packageTemplates[templateCount] = {
    {1, 41, "Прямоугольный с двумя выводами", 2},
    {2, 42, "Круглый с двумя выводами", 2},
    {3, 43, "Круглый со штыревыми выводами", 2},
    {4, 44, "Двухсторонний", 14},
    {5, 45, "Однорядный вертикальный", 7},
    {6, 46, "Четырехсторонний", 44},
    {7, 0, "Массив выводов", 2},
};

int chosenTemplate = 0;

bool ChooseAndFillIn(DPrtPic& part, const PackageDialogs& dialogs, bool* built) {
  *built = false;
  packageCreator.Attach(&part);
  if (!dialogs.choose()) return false;
  // An index outside the table falls back to the first template before it is used as a subscript.
  if (chosenTemplate < 0 || chosenTemplate >= templateCount) chosenTemplate = 0;
  const PackageTemplate& t = packageTemplates[chosenTemplate];
  // Done before the dialog opens, so that it starts with fresh rows: index 3, for example, gives
  // 14 empty ones, and earlier edits are dropped.
  ResetPinRows(t.pins);
  // "Массив выводов" has no dialog: it builds nothing.
  *built = t.dialog ? dialogs.fillIn(chosenTemplate) : true;
  return true;
}

void EditPackage(DSelectResultEx& result, ViewLink* view, const PackageDialogs& dialogs) {
  // Filled in but not consulted here: for an existing part the confirmed chooser alone decides the
  // callback's answer.
  bool built = false;
  EditPartCommand(
      result, view, [&](DPrtPic& part) { return ChooseAndFillIn(part, dialogs, &built); }, "compwizard");
}

void NewPackage(DSelectResultEx& result, ViewLink* view, const PackageDialogs& dialogs) {
  NewPartCommand(
      result, view,
      [&](DPrtPic& part) {
        bool built = false;
        return ChooseAndFillIn(part, dialogs, &built) && built;
      },
      "compwizard");
}

bool BuildPackage(int index, const TemplateFields& f, const char* command) {
  if (!packageCreator.target || index < 0 || index > quadTemplate) return false;
  // Checked ahead of CommandAction, so a refused size starts no undo action.
  if (index == quadTemplate && !QuadFits(f)) return false;
  using Build = void (*)(PackageCreator&, const TemplateFields&);
  // Covers indexes 0 to 4 only; BuildQuad returns bool and doesn't fit the pointer type, so index
  // 5 is called separately.
  static const Build builds[] = {BuildRectTwoPin, BuildRoundTwoPin, BuildRoundLeads, BuildDualRow, BuildSingleRow};
  CommandAction(packageCreator.target, command, [&] {
    if (index == quadTemplate)
      BuildQuad(packageCreator, f);
    else
      builds[index](packageCreator, f);
  });
  return true;
}
