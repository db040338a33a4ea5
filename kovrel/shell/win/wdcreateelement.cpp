// WDCreateElement: the three ways to a new element; the project window's
// command 131 (also the tree's Insert key) runs it.
#include "wdcreateelement.h"

#include <cstdio>
#include <cstring>

#include "ExpKovrel.h"
#include "dbhistory.h"
#include "elementlists.h"
#include "wdbrowser.h"
#include "wddocclass.h"
#include "wmasterwindow.h"
#include "wprojectwindow.h"

// The row in the list box is the index into this table. A null prototype title disables the
// prototype button for that class, and the last column is the path where the wizard's browser
// starts.
const WDCreateElement::ElementClass WDCreateElement::classes[classCount] = {
    {"Символ", "Прототип для символа", 14, "\\master\\symbol\\"},
    {"Компонент", "Прототип для компонента", 15, "\\master\\alias\\"},
    {"Корпус", "Прототип для корпуса", 18, "\\master\\part\\"},
    {"Лист схемы", nullptr, 19, "\\master\\sheet\\"},
    {"Плата", nullptr, 20, "\\master\\plate\\"},
    {"Текстовые документы", "Прототип для текста", 32, "\\master\\textdoc\\"},
};

// Static, so the next dialog opens with the class chosen last and goes on counting the proposed
// names.
int WDCreateElement::lastClass = 0;
int WDCreateElement::nameCounter = 0;

namespace {

const char* const errorCaption = "Ошибка!";

// The result's owned object and project go when it does.
struct ResultGuard {
  DSelectResultEx result;
  ~ResultGuard() { result.Reset(); }
};

}  // namespace

WDCreateElement::WDCreateElement(DProjectPic* project, DContainerPic** result)
    : NDialog(resourceId), nameEdit(nameId, this, &name), classList(classId, this, &lastClass),
      prototypeButton(prototypeId, this), project(project), result(result) {
  // Cleared first, so the caller finds null after a cancel or when no element was made.
  if (result) *result = nullptr;
  char text[40];
  // Counts on until a name is free in the project. If the counter is 0 and the names with 0 and 1
  // are taken, the one with 2 is proposed and the counter stands at 3. Without a project the first
  // name is taken.
  do {
    std::snprintf(text, sizeof text, "Без имени %d", nameCounter++);
  } while (project && project->FindObject(text));
  name.Assign(text);
}

// Gives -1 for no selection, so the callers need only test for a negative row before indexing the
// table.
int WDCreateElement::Selected() {
  int row = static_cast<int>(classList.Send(LB_GETCURSEL));
  return row >= 0 && row < classCount ? row : -1;
}

void WDCreateElement::InitDialog() {
  for (const ElementClass& c : classes) classList.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.name));
  NDialog::InitDialog();
  classList.SetCurSel(lastClass);
  // Setting the selection from code sends no LBN_SELCHANGE, so the prototype button is brought
  // into line by a direct call.
  ControlCommand(&classList, LBN_SELCHANGE, 0);
}

void WDCreateElement::ControlCommand(NControl* control, int code, long) {
  if (control != &classList || code != LBN_SELCHANGE) return;
  int row = Selected();
  if (row < 0) return;
  EnableWindow(prototypeButton.GetHWND(), classes[row].prototypeTitle != nullptr);
}

// Besides checking, this leaves the choice in lastClass and the final text in name, which the
// three ways of creation read afterwards. It must therefore succeed before any of them goes on.
bool WDCreateElement::Validate() {
  int row = Selected();
  if (row < 0) {
    MessageBoxA(hWnd, "Выбери класс объекта!", errorCaption, MB_OK | MB_ICONERROR);
    return false;
  }
  lastClass = row;
  nameEdit.Store();
  // Cut as the document will store it, so the check sees the stored name.
  if (std::strlen(name.Text()) >= DContainerPic::nameSize) {
    // The zeroed buffer supplies the end of the string: if nameSize were 32, a name of 40
    // characters would keep its first 31.
    char cut[DContainerPic::nameSize] = {};
    std::memcpy(cut, name.Text(), sizeof cut - 1);
    name.Assign(cut);
  }
  if (project && project->FindObject(name.Text())) {
    MessageBoxA(hWnd, "Объект с таким именем уже есть, выберите другое имя!", errorCaption, MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

// Takes over the built object in every case: it goes into the project or is deleted. Null or an
// object that is no container ends in an NError with the caller's code.
void WDCreateElement::Adopt(DBasePic* built, int code) {
  DContainerPic* element = dynamic_cast<DContainerPic*>(built);
  if (!element) {
    delete built;
    throw NCommon::NError(code, "wdcreateelement");
  }
  try {
    element->SetName(name.Text());
    element->pinned = 1;
    project->Insert(element);
  } catch (...) {
    if (result) *result = nullptr;
    // Insert may fail after the project has become the owner; only an element still without one is
    // deleted here.
    if (!element->owner) delete element;
    throw;
  }
  if (result) *result = element;
}

void WDCreateElement::CmOk() {
  try {
    if (!Validate()) return;
    const ElementClass& c = classes[lastClass];
    // Text documents are made by a report function chosen by kind, so no element goes back to the
    // caller. An unknown kind has no function, and the dialog just closes.
    if (c.type == 32) {
      int kind = -1;
      WDDocClass kinds(&kind);
      if (kinds.Execute(this, currentProgram) != IDOK) return;
      if (result) *result = nullptr;
      if (ElementListFunction report = ElementListOf(kind)) report(this, project, kind);
    } else {
      Adopt(DBasePic::Build(c.type, nullptr), 157);
    }
    End(IDOK);
  } catch (...) {
    MessageBoxA(hWnd, "Создание таких объектов пока не поддерживается!", errorCaption, MB_OK | MB_ICONERROR);
  }
}

void WDCreateElement::CreateFromPrototype() {
  if (!Validate()) return;
  const ElementClass& c = classes[lastClass];
  ResultGuard guard;
  guard.result.kind = c.type;
  if (RunObjectBrowser(this, &guard.result, &browserHistory) != IDOK) return;
  DBasePic* prototype = guard.result.object;
  // The requested kind does not bind the browser's answer, so the type is checked before copying.
  if (!prototype || prototype->GetObjType() != c.type) {
    MessageBoxA(hWnd, "Выберите другой прототип!", errorCaption, MB_OK | MB_ICONERROR);
    return;
  }
  // The copy goes into the project, while the prototype stays with the result, which guard resets
  // at the end.
  Adopt(prototype->Copy(), 132);
  End(IDOK);
}

void WDCreateElement::CreateByWizard() {
  if (Selected() < 0 || !Validate()) return;
  const ElementClass& c = classes[lastClass];
  DBHistory history(5, c.wizardPath, 20);
  // Both text and history are declared before guard, so they still exist when its destructor
  // resets the result that points to text.
  char text[DContainerPic::nameSize + 1];
  std::snprintf(text, sizeof text, "%s", name.Text());
  ResultGuard guard;
  guard.result.project = project;
  guard.result.text = text;
  if (RunObjectBrowser(this, &guard.result, &history) != IDOK) return;
  if (DContainerPic* element = dynamic_cast<DContainerPic*>(guard.result.object)) {
    // A wizard leaves its document unowned; it becomes the project's here.
    guard.result.ownsObject = 0;
    // The result gives up the element before Adopt takes it; otherwise guard could free a document
    // that the project owns or that Adopt has already deleted.
    guard.result.object = nullptr;
    Adopt(element, 0);
  }
  // A wizard may finish without an element. The dialog still ends with IDOK, and CmNewElement
  // stops at the null pointer.
  End(IDOK);
}

bool WDCreateElement::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case prototypeId: CreateFromPrototype(); return true;
    case wizardId: CreateByWizard(); return true;
    default: return NDialog::WmCommand(wParam, lParam);
  }
}

// ---------------------------------------------------------------- command 131

void WProjectWindow::CmNewElement() {
  WProject* now = Current();
  if (!now || !now->project) return;
  DContainerPic* element = nullptr;
  WDCreateElement dialog(now->project, &element);
  if (dialog.Execute(this, currentProgram) != IDOK || !element || !now->tree) return;
  // The tree is searched from its root for the item that carries the element's pointer. Without
  // such an item the element is still opened in the master window.
  HTREEITEM item = now->tree->FindItem(now->tree->GetNextItem(nullptr, TVGN_ROOT), reinterpret_cast<LPARAM>(element));
  if (item) {
    if (HTREEITEM folder = now->tree->GetNextItem(item, TVGN_PARENT)) now->tree->Expand(folder, TVE_EXPAND);
    now->tree->EnsureVisible(item);
  }
  if (masterWindow) masterWindow->ViewObject(element);
}
