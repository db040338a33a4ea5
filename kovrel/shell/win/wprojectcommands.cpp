// The document commands of the project window: the private clipboard, delete,
// duplicate, replace, the remark, the sheet order and the project check.
#include <windows.h>

#include <cstdio>

#include "NWHandleFile.h"
#include "dbhistory.h"
#include "ddocumentclip.h"
#include "dundoaction.h"
#include "projectdoctor.h"
#include "wdbrowser.h"
#include "wdeditremark.h"
#include "wdsheetnum.h"
#include "wframe.h"
#include "wfunctions.h"
#include "wmasterwindow.h"
#include "wprogram.h"
#include "wprojectwindow.h"

using NCommon::NError;

namespace {

// Replace's pattern: the object browser on the shared history, wanting the
// document's type. What the result owns passes to the choice.
bool ChooseInBrowser(WProjectWindow* window, int type, WProjectWindow::PatternChoice& choice) {
  DSelectResultEx result;
  result.kind = type;
  if (RunObjectBrowser(window, &result, &browserHistory) != 1) return false;
  // An object of another type leaves chosen null. Ownership still passes below, so CmReplace
  // releases it although it replaces nothing.
  choice.chosen = dynamic_cast<DContainerPic*>(result.object);
  if (result.ownsObject) {
    choice.ownedDocument = result.object;
    // Ownership moves by clearing the flag; otherwise both result and choice would count as owner.
    // The project below moves the same way, and stays with result if the cast fails.
    result.ownsObject = 0;
  }
  if (result.ownsProject)
    if (auto* project = dynamic_cast<DProjectPic*>(result.project)) {
      choice.ownedProject = project;
      result.ownsProject = 0;
    }
  return true;
}

const char* const clipFormat = "KOVREL_Clipboard";
const char* const clipName = "Буфер обмена";
enum { clipSize = 100000 };

// The copied project loads through the file function, which reports its failures.
class WindowDocumentClip : public DDocumentClip {
 public:
  explicit WindowDocumentClip(NWindow* window) : window(window) {}
  bool LoadProject(DProjectPic& project, DStream& stream) override {
    return LoadProjectFile(window, &project, stream, clipName);
  }
  NWindow* window;
};

// The failures of copy and paste, shown over the window.
template <class F>
void Guarded(HWND owner, const char* command, F&& run) {
  // No exception leaves this function, so a caller cannot tell from it whether the command worked.
  // An NError with a text shows that text; one without names the command.
  try {
    run();
  } catch (const NCommon::FileError&) {
    MessageBoxA(owner, "Ошибка ввода/вывода", messageCaptions[0], MB_OK);
  } catch (const NError& e) {
    char text[400];
    if (e.text && e.text[0])
      std::snprintf(text, sizeof text, "%s", e.text);
    else
      std::snprintf(text, sizeof text, "Неизвестная ошибка в команде \"%s\"", command);
    MessageBoxA(owner, text, messageCaptions[0], MB_OK);
  } catch (...) {
    MessageBoxA(owner, "Непонятная ошибка!..", messageCaptions[0], MB_OK);
  }
}

}  // namespace

// CmReplace gets its pattern through this pointer, so another chooser can be put in its place. A
// null pointer turns the command off.
bool (*WProjectWindow::choosePattern)(WProjectWindow*, int, PatternChoice&) = ChooseInBrowser;

// Gives the document under the tree's cursor, or null for a folder or an object of another kind.
// With nothing selected, a nullCode of 0 or more is thrown as an NError, and a negative one gives
// null quietly.
DContainerPic* WProjectWindow::SelectedDocument(int nullCode) {
  WProject* now = Current();
  if (!now || !now->tree) return nullptr;
  HTREEITEM item = now->tree->GetNextItem(nullptr, TVGN_CARET);
  if (!item) {
    if (nullCode < 0) return nullptr;
    throw NError(nullCode, "wprojectwindow");
  }
  LPARAM data = now->tree->GetItemData(item);
  // Folder items carry an object type as data, 14 to 32 in the folder table, while document items
  // carry a pointer. The limit of 40 keeps a type from being cast to an object.
  if (data < 40 || !now->tree->GetNextItem(item, TVGN_PARENT)) return nullptr;
  return dynamic_cast<DContainerPic*>(reinterpret_cast<DBasePic*>(data));
}

void WProjectWindow::CmCopy() {
  DContainerPic* document = SelectedDocument(490);
  if (!document) return;
  Guarded(hWnd, "Копировать", [&] {
    NWHandleFile file(clipSize, clipSize);
    DDocumentClip::Write(file, *document);
    if (!file.SetClipboard(hWnd, RegisterClipboardFormatA(clipFormat))) throw NError(0, "NClipboard");
  });
}

void WProjectWindow::CmCut() {
  CmCopy();
  CmDelete();
}

void WProjectWindow::CmPaste() {
  UINT format = RegisterClipboardFormatA(clipFormat);
  if (!format || !IsClipboardFormatAvailable(format)) return;
  Guarded(hWnd, "Вставить", [&] {
    NWHandleFile file(clipSize, clipSize);
    file.GetClipboard(hWnd, format);
    // Clip.Read has to start at the beginning of the data just fetched.
    file.Seek(0, 0);
    WindowDocumentClip clip(this);
    DDocumentClip::Result result = clip.Read(file);
    if (result == DDocumentClip::Misfit) {
      MessageBoxA(hWnd, "Данные из буфера обмена не подходят для вставки в проект", messageCaptions[0], MB_OK);
      return;
    }
    WProject* now = Current();
    if (result != DDocumentClip::Pasted || !clip.Copy() || !now) return;
    // Taken before PasteInto so that the message can still reach the object. The name is read
    // after the paste and is therefore the newly given one.
    DContainerPic* pasted = clip.Copy();
    if (clip.PasteInto(*now->project)) {
      char text[300];
      std::snprintf(text, sizeof text, "Объект с таким именем уже есть, вставляемому объекту будет присвоено имя %s",
                    pasted->GetName());
      MessageBoxA(hWnd, text, messageCaptions[1], MB_OK);
    }
  });
}

void WProjectWindow::CmDelete() {
  DContainerPic* document = SelectedDocument(-1);
  if (!document || !masterWindow) return;
  // Other objects still refer to a document with a use count, so it is refused before the question
  // is asked.
  if (document->useCount != 0) {
    MessageBoxA(hWnd, "Объект используется, удалять нельзя", messageCaptions[0], MB_OK);
    return;
  }
  char text[300];
  std::snprintf(text, sizeof text, "Вы уверены, что хотите удалить объект \"%s\"?", document->GetName());
  if (MessageBoxA(hWnd, text, messageCaptions[1], MB_YESNO) == IDYES) document->Destroy();
}

void WProjectWindow::CmDuplicate() {
  DContainerPic* document = SelectedDocument(959);
  WProject* now = Current();
  if (!document || !now) return;
  DBasePic* made = document->Copy();
  auto* copy = dynamic_cast<DContainerPic*>(made);
  // Copy may give an object that is no container; it has no owner yet and has to be disposed of
  // here.
  if (!copy) {
    if (made) DBasePic::Dispose(made);
    return;
  }
  try {
    copy->StoreName(now->project->GetDefObjectName());
    copy->pinned = 1;
    now->project->Insert(copy);
  } catch (...) {
    // Insert may fail after the project has taken the copy. Without an owner the copy is still
    // ours to dispose of; with one, disposing here would leave the project a dangling pointer.
    if (!copy->owner) DBasePic::Dispose(copy);
    throw;
  }
}

// Overwrites the selected symbol or part with the contents of a chosen one; the object itself
// stays, so pointers to it remain valid. Documents of other types are passed over without a
// message.
void WProjectWindow::CmReplace() {
  WProject* now = Current();
  if (!now || !now->tree) return;
  HTREEITEM item = now->tree->GetNextItem(nullptr, TVGN_CARET);
  if (!item) throw NError(1006, "wprojectwindow");
  if (!now->tree->GetNextItem(item, TVGN_PARENT)) return;
  LPARAM data = now->tree->GetItemData(item);
  if (data < 40) return;
  auto* document = reinterpret_cast<DBasePic*>(data);
  int type = document->GetObjType();
  if (type != otSymbol && type != otPrt) return;
  PatternChoice choice = {nullptr, nullptr, nullptr};
  if (!choosePattern || !choosePattern(this, type, choice)) return;
  struct Owned {
    // The chosen pattern may belong to the owned document or project, so both have to live until
    // SetFromPattern is done. The destructor releases them on every way out below, exceptions
    // included, and the document goes before the project that may be related to it.
    PatternChoice& c;
    ~Owned() {
      if (c.ownedDocument) DBasePic::Dispose(c.ownedDocument);
      delete c.ownedProject;
    }
  } owned{choice};
  // Leaving here still runs the destructor above.
  if (!choice.chosen) return;
  // The old contents and the instances' states are journalled: one undo.
  DUndoAction action(document->GetUndo(), "Замена");
  if (type == otSymbol) {
    auto* symbol = dynamic_cast<DSymbolPic*>(document);
    auto* pattern = dynamic_cast<DSymbolPic*>(choice.chosen);
    if (!symbol || !pattern) throw NError(0, "WProjectWindow::CmReplace::Symbol");
    symbol->SetFromPattern(pattern);
  } else {
    auto* part = dynamic_cast<DPrtPic*>(document);
    auto* pattern = dynamic_cast<DPrtPic*>(choice.chosen);
    if (!part || !pattern) throw NError(0, "WProjectWindow::CmReplace::Prt");
    part->SetFromPattern(pattern);
  }
  // Reached only when the replacement went through; a wrong type or a failing SetFromPattern
  // leaves by exception before it.
  action.End();
  if (masterWindow)
    if (NWindow* active = masterWindow->GetActiveWindow()) InvalidateRect(active->GetHWND(), nullptr, TRUE);
}

void WProjectWindow::CmRemark() {
  WProject* now = Current();
  if (!now) return;
  // The dialog is given the address of the project's own remark, not a copy.
  WDEditRemark dialog(&now->project->remark);
  if (dialog.Execute(this, currentProgram) != 1) return;
  // A remark the close would not ask about is lost.
  now->project->modified = 1;
  // Shows the project again, with the new remark.
  if (masterWindow) masterWindow->ViewObject(now->project);
}

void WProjectWindow::CmSheetNumbers() {
  WProject* now = Current();
  if (!now) return;
  WDSheetNum dialog(now->project);
  // As with the remark, modified is what makes closing ask and the save command available.
  if (dialog.Execute(this, currentProgram) == 1) now->project->modified = 1;
}

void WProjectWindow::CmDoctor() {
  WProject* now = Current();
  if (now) ProjectDoctor::Run(this, now->project);
}

void ProjectDoctor::Run(WProjectWindow* window, DProjectPic* project) {
  if (!project) throw NError(0, "ProjectDoctor: project = NULL");
  if (!window) throw NError(0, "ProjectDoctor: window = NULL");
  char text[messageSize];
  // Repair runs first and Message puts its outcome into words, so the box reports work already
  // done.
  Message(Repair(*project), text);
  MessageBoxA(window->GetHWND(), text, messageCaptions[2], MB_OK);
}
