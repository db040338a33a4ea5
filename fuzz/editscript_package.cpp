// The package wizard's step of the edit script.
#include <cstdint>

#include "KovObj.h"
#include "packagecommands.h"
#include "packagecreator.h"
#include "packagetemplates.h"
#include "pinrows.h"

// "Создание корпуса" on one of the parts: emptied, then a package template built
// into it, its sizes and rows from arg.
void BuildTemplate(DProjectPic& project, uint8_t arg) {
  if (!project.parts.Count()) return;
  DPrtPic* part = project.parts[arg % project.parts.Count()];
  while (part->pins.Count()) part->pins[part->pins.Count() - 1]->Destroy();
  while (part->graphics.Count()) part->graphics[part->graphics.Count() - 1]->Destroy();
  packageCreator.Attach(part);
  TemplateFields f;
  f.a = (arg & 7) * 1500 - 3000;
  f.b = (arg >> 3 & 3) * 1000;
  f.c = 1270;
  f.d = (arg >> 5) * 2000;
  f.h = f.v = 1 + arg % 3;
  f.k = arg % 5;
  ResetPinRows(static_cast<int>(2 * (f.h + f.v)));
  SetPinNumber(0, "A1");
  BuildPackage(arg % 6, f, "fuzz");
  packageCreator = PackageCreator();
}
