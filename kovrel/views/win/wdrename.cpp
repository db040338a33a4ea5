#include "wdrename.h"

#include <cstring>

const char* const WDRename::takenText = "Объект с таким именем уже существует. Введите другое имя!";
const char* const WDRename::emptyText = "Введите имя!";

namespace {
DOwnerPic* Checked(DOwnerPic* object) {
  if (!object) throw NCommon::NError(15, "wdrename");
  return object;
}
}  // namespace

WDRename::WDRename(DOwnerPic* object) : NDialog(resourceId), object(Checked(object)), edit(nameId, this, &name) {
  if (auto* named = dynamic_cast<DContainerPic*>(object)) name = named->GetName();
}

// The name is compared as it will be stored, cut to the container's size: the
// unchanged name is no clash, and two long names that become one are.
void WDRename::CmOk() {
  auto* named = dynamic_cast<DContainerPic*>(object);
  if (!named) throw NCommon::NError(15, "wdrename");
  DProjectPic* project = object->GetProject();
  if (!project) throw NCommon::NError(28, "wdrename");
  NCommon::NString typed;
  edit.GetText(typed);
  char cut[DContainerPic::nameSize] = {};
  std::strncpy(cut, typed.Text(), sizeof cut - 1);
  if (!cut[0]) {
    MessageBoxA(GetHWND(), emptyText, "Ошибка!", MB_OK);
    return;
  }
  if (std::strcmp(cut, named->GetName()) != 0) {
    if (project->FindObject(cut)) {
      MessageBoxA(GetHWND(), takenText, "Ошибка!", MB_OK);
      return;
    }
    named->SetName(cut);
  }
  NDialog::CmOk();
}
