#include "padcommands.h"

#include "ExpKovrel.h"
#include "KovObj.h"
#include "NDef.h"
#include "commandaction.h"
#include "padstack.h"
#include "viewlink.h"

const char editPadsCommand[] = "Создание контактных площадок";
const char newPadsCommand[] = "Мастер контактных площадок V2";

void EditPads(DSelectResultEx& result, ViewLink* view, const PadDialog& dialog) {
  if (!result.object) return;
  if (result.object->GetObjType() != otPrt) throw NCommon::NError(__LINE__, "pads");
  auto* part = static_cast<DPrtPic*>(result.object);
  EmptyView(view);
  if (dialog(*part)) FitView(view);
}

void NewPads(DSelectResultEx& result, ViewLink* view, const PadDialog& dialog) {
  if (result.object) return;
  auto* part = dynamic_cast<DPrtPic*>(DBasePic::Build(otPrt, nullptr));
  if (!part) throw NCommon::NError(__LINE__, "pads");
  result.object = part;
  result.ownsObject = 0;
  bool done = false;
  try {
    done = dialog(*part);
  } catch (...) {
    result.object = nullptr;
    delete part;
    throw;
  }
  if (done) {
    FitView(view);
    return;
  }
  result.object = nullptr;
  delete part;
}

void BuildPadStackAction(DPrtPic& part, const char* command, int kind, int shape, const double* values) {
  CommandAction(&part, command, [&] { BuildPadStack(part, kind, shape, values); });
}
