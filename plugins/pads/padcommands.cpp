/*
 * Supplies the pad wizard's two commands as thin calls to the shared part commands, and runs the
 * pad stack build inside one command action.
 */
#include "padcommands.h"

#include "KovObj.h"
#include "commandaction.h"
#include "padstack.h"
#include "partcommands.h"

const char editPadsCommand[] = "Создание контактных площадок";
const char newPadsCommand[] = "Мастер контактных площадок V2";

void EditPads(DSelectResultEx& result, ViewLink* view, const PadDialog& dialog) {
  EditPartCommand(result, view, dialog, "pads");
}

void NewPads(DSelectResultEx& result, ViewLink* view, const PadDialog& dialog) {
  NewPartCommand(result, view, dialog, "pads");
}

void BuildPadStackAction(DPrtPic& part, const char* command, int kind, int shape, const double* values) {
  // The lambda captures by reference, so it is valid only during this call.
  CommandAction(&part, command, [&] { BuildPadStack(part, kind, shape, values); });
}
