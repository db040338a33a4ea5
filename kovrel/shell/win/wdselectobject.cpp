// WDSelectObject: the list fills before the controls load; every list
// notification previews the selected document.
#include "wdselectobject.h"

namespace {
// Lists the names of the owner's children of one type. Null children and those that are not
// containers are passed over; a container without a name gets an empty line.
struct NameCollector : DBaseIterator<DBasePic> {
  NameCollector(NControl& list, int type) : list(list), type(type) {}
  bool operator()(DBasePic* object) override {
    if (object && object->GetObjType() == type)
      if (auto* c = dynamic_cast<DContainerPic*>(object))
        list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c->GetName() ? c->GetName() : ""));
    return true;
  }
  NControl& list;
  int type;
};
}  // namespace

WDSelectObject::WDSelectObject(DOwnerPic* owner, int type, NCommon::NString* result, const char* label)
    : NDialog(resourceId), owner(owner), type(type), result(result), labelText(label), previewed(nullptr),
      label(labelId, this, label), edit(editId, this, result), list(listId, this, nullptr, &edit),
      preview(previewId, this) {
  // The list got the edit's address in its constructor; the way back is set here, when both are
  // built.
  edit.SetLink(&list);
}

void WDSelectObject::InitDialog() {
  if (owner) {
    NameCollector collect(list, type);
    owner->ForEach(collect);
  }
  NDialog::InitDialog();
}

void WDSelectObject::ControlCommand(NControl* control, int, long) {
  if (control != &list) return;
  // Documents are found by name in a project, so with another kind of owner the list works without
  // a preview.
  auto* project = dynamic_cast<DProjectPic*>(owner);
  int at = static_cast<int>(list.Send(LB_GETCURSEL));
  if (!project || at < 0) return;
  NCommon::NString name;
  list.GetItemText(name, at);
  DBasePic* found = project->FindObject(name.Text());
  // The same document selected again is not sent to the preview a second time.
  if (!found || found == previewed) return;
  previewed = found;
  // An object that is not a DGraphTopPic casts to null, and the preview gets 0.
  preview.Send(WM_USER, 0, reinterpret_cast<LPARAM>(dynamic_cast<DGraphTopPic*>(found)));
}
