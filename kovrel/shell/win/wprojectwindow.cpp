/*
 * Runs the pane of open projects: a combo box names them, and each has its own tree of documents.
 * The combo's index, the index in projects and current have to agree; AppendEntry and
 * CmCloseProject keep the first two in step, and SwitchProject then brings current, the pane, the
 * master window and the title in line. WmCommand and WmNotify turn user actions into opens, saves
 * and edits, while changes in the documents come back through the viewer manager calls at the end,
 * which update the trees. OpenProject and SaveAs change state first and put it back if the work
 * fails.
 */
#include "wprojectwindow.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "NControlBar.h"
#include "NFileOpenSave.h"
#include "NPath.h"
#include "NToolButton.h"
#include "NWFile.h"
#include "commandline.h"
#include "kovcmd.h"
#include "userconfig.h"
#include "wframe.h"
#include "wfunctions.h"
#include "wmasterwindow.h"
#include "wprogram.h"

using NCommon::NError;

namespace {
// Number of the next untitled project. CmCreateProject uses one up even for a file being opened,
// so a failed open sets it back.
int newProjectCounter = 0;
int comboHeight = 0;  // measured once

// The root items of each tree. The type is stored as item data and matched against GetObjType; all
// are below 40, which is how the code tells a folder from an item holding an object pointer.
struct ProjectFolder {
  const char* text;
  int type;
};
const ProjectFolder folders[6] = {{"Схемы", 19},   {"Платы", 20},   {"Компоненты", 15},
                                  {"Символы", 14}, {"Корпуса", 18}, {"Разные документы", 32}};

class ProjectTreeFitter : public DBaseIterator<DContainerPic> {
 public:
  explicit ProjectTreeFitter(WProject* p) : entry(p) {}
  // Returning true keeps the iteration going, so every object passed in is offered to the tree.
  bool operator()(DContainerPic* object) override {
    entry->AddObject(object);
    return true;
  }
  WProject* entry;
};

// The wait cursor for the life of the object.
struct WaitCursor {
  WaitCursor() : old(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(old); }
  HCURSOR old;
};

UserConfig* Profile() { return GetUserConfig(); }

const char* const untitled = "Без имени";
// A project with this creator may be overwritten by whoever saves it.
const char* const anyUser = "Любой пользователь.profile";

// The tool bar of the project commands; the bitmaps are the command ids.
const int separator = NToolButton::styleSeparator;
const int toolButton = 0x500;
const NToolButtonInfo toolButtons[15] = {{0, separator},    {102, toolButton}, {101, toolButton}, {116, toolButton},
                                         {104, toolButton}, {0, separator},    {123, toolButton}, {122, toolButton},
                                         {124, toolButton}, {126, toolButton}, {0, separator},    {131, toolButton},
                                         {133, toolButton}, {0, separator},    {164, toolButton}};
// Child ids of the bar and of its buttons in the frame.
const int toolBarId = 10;
const int toolButtonsId = 11;

// Graphic objects only are no document of a project.
const uint32_t documentClasses = 0x2058840u;

// Tests the start of the path, so "Без имени 3.kvp" is untitled, but a file of that name saved in
// a folder is not, since its path begins with the folder.
bool IsUntitled(const char* path) { return std::strncmp(path, untitled, std::strlen(untitled)) == 0; }

// The work folder of the dialogs: the program folder while the profile has none.
void WorkFolder(char* folder, int size) {
  folder[0] = 0;
  UserConfig* profile = Profile();
  if (!profile) return;
  // Writes the program folder into the profile as well, so the default persists there after this
  // call.
  if (!profile->shell.workFolder.Text()[0] && currentProgram) profile->shell.workFolder = currentProgram->GetFolder();
  std::snprintf(folder, size, "%s", profile->shell.workFolder.Text());
}

// A file that can be read (a folder of that name is none).
bool CanRead(const char* path) {
  // Sharing for read and write lets the test succeed on a file another program has open, if that
  // program shares it too.
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}
}  // namespace

// The result points into path and lives as long as it does.
const char* ProjectFileName(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  return slash ? slash + 1 : path;
}

// ---------------------------------------------------------------- WProject

void WProject::AddObject(DBasePic* object) {
  if (!object) throw NError(0, "WProject::AddObject");
  if (!tree) return;
  int type = object->GetObjType();
  // An object whose type has no folder is left out of the tree without an error.
  for (HTREEITEM root = tree->GetNextItem(nullptr, TVGN_ROOT); root; root = tree->GetNextItem(root, TVGN_NEXT)) {
    if (tree->GetItemData(root) != type) continue;
    DContainerPic* document = dynamic_cast<DContainerPic*>(object);
    if (!document) throw NError(0, "WProject::AddObject: объект не того типа");
    tree->AddItem(document->GetName(), reinterpret_cast<LPARAM>(object), root);
    return;
  }
}

// ---------------------------------------------------------------- WProjectList

bool WProjectList::ForEach(DBaseIterator<DBasePic>& iterator) {
  for (int i = 0; i < entries.Count(); ++i)
    if (!iterator(entries[i].project)) return false;
  return true;
}

DBasePic* WProjectList::FindObject(const char* name) {
  for (int i = 0; i < entries.Count(); ++i)
    if (DBasePic* o = entries[i].project->FindObject(name)) return o;
  return nullptr;
}

// ---------------------------------------------------------------- WProjectWindow

WProjectWindow::WProjectWindow(HWND h)
    : NProcedWindow(h), current(-1), comboBox(nullptr), closeButton(nullptr), masterWindow(nullptr), idleCounter(0),
      contextMenu(nullptr), editItem(nullptr), closeAsked(nullptr) {
  HINSTANCE instance = currentProgram ? currentProgram->GetInstance() : nullptr;
  HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                               0, 100, 180, h, reinterpret_cast<HMENU>(1), instance, nullptr);
  HWND button = CreateWindowExA(0, "BUTTON", "X", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 20, 20, h,
                                reinterpret_cast<HMENU>(3), instance, nullptr);
  comboBox = new NControl(combo);
  closeButton = new NControl(button);
  SendMessageA(combo, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  // The combo box and the button have to exist by now: opening a project adds its name to the
  // combo, and SwitchProject lays out both controls.
  OpenStartProject();
  BuildToolBar();
  // Set after the start project is in place, so its loading does not call the viewer methods of a
  // half-built window.
  DViewerManager::man = this;
  // One tick a second; WmTimer counts them to hide the pane.
  SetTimer(h, 1, 1000, nullptr);
}

void WProjectWindow::BuildToolBar() {
  WFrame* frame = GetKovrelWindow();
  if (!frame) return;
  NControlBar* bar = frame->CreateControlBar(toolBarId);
  if (!bar) throw NError(0, "WProjectWindow: не создана панель");
  NButtonControlWindow* buttons = frame->CreateButtonControlWindow(bar, toolButtonsId);
  if (!buttons) throw NError(0, "WProjectWindow: не создана панель");
  buttons->SetButtons(toolButtons, 15);
  bar->Add(0, buttons);
  frame->SetControlBar(bar);
}

WProjectWindow::~WProjectWindow() {
  // Done before the projects are deleted, so that objects going away do not call back into this
  // window.
  if (DViewerManager::man == this) DViewerManager::man = nullptr;
  delete contextMenu;
  for (int i = 0; i < projects.Count(); ++i) {
    delete projects[i].project;
    delete projects[i].tree;
  }
  projects.entries.Flush();
  delete comboBox;
  delete closeButton;
}

void WProjectWindow::OpenStartProject() {
  char path[260];
  CommandLinePath(currentProgram ? currentProgram->GetCmdLine() : nullptr, path, sizeof path);
  if (path[0] && FileExists(path)) {
    // A file given on the command line that fails to open leads to a new project, not to the last
    // one used.
    if (!OpenProject(path)) NewProject();
    return;
  }
  UserConfig* profile = Profile();
  const char* last = profile ? profile->shell.lastProject.Text() : "";
  // An untitled project had no file, so there is nothing to reopen. CanClose may still have stored
  // its name.
  if (last[0] && !std::strstr(last, untitled)) {
    char copy[260];
    std::snprintf(copy, sizeof copy, "%s", last);
    if (OpenProject(copy)) return;
  }
  NewProject();
}

// Fills the entry at the very end, so if anything throws on the way the entry is as the caller
// passed it and there is nothing half-made in it to release.
void WProjectWindow::CmCreateProject(WProject& entry) {
  HWND h = CreateWindowExA(
      0, WC_TREEVIEWA, "",
      WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS, 0, 0, 0, 0,
      hWnd, reinterpret_cast<HMENU>(2), currentProgram ? currentProgram->GetInstance() : nullptr, nullptr);
  if (!h) throw NError(0, "WProjectWindow::CmCreateProject");
  std::unique_ptr<NTreeControl> tree(new NTreeControl(h));
  WFrame* frame = GetKovrelWindow();
  std::unique_ptr<DProjectPic> project;
  try {
    project.reset(new DProjectPic(frame ? frame->UserName() : "", true));
    for (const ProjectFolder& f : folders) tree->AddItem(f.text, f.type, nullptr);
  } catch (...) {
    DestroyWindow(h);
    throw;
  }
  // The first project is "Без имени 0.kvp". OpenProject overwrites this name with the real path.
  std::snprintf(entry.path, sizeof entry.path, "Без имени %d.kvp", newProjectCounter++);
  project->remark.Assign("<html><body><h3 align=\"center\">Пустой проект</h3></body></html>");
  entry.tree = tree.release();
  entry.project = project.release();
}

// Also works on an entry that was never filled or has been destroyed already, since the pointers
// are tested or null and are cleared afterwards. OpenProject relies on this when the file cannot
// even be opened.
void WProjectWindow::DestroyEntry(WProject& entry) {
  delete entry.project;
  entry.project = nullptr;
  if (entry.tree) {
    entry.tree->Destroy();
    delete entry.tree;
    entry.tree = nullptr;
  }
}

void WProjectWindow::AppendEntry(WProject& entry) {
  // The combo has no sorting style, so the string goes to the end, as the entry does in the table,
  // and both get the same index.
  int index = static_cast<int>(
      SendMessageA(comboBox->GetHWND(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ProjectFileName(entry.path))));
  // Setting the selection from code sends no CBN_SELCHANGE, so callers have to call SwitchProject
  // themselves.
  SendMessageA(comboBox->GetHWND(), CB_SETCURSEL, index, 0);
  try {
    projects.entries.Add(entry);
  } catch (...) {
    // Takes the name back out, or the combo would list a project that does not exist and its
    // indexes would no longer match.
    SendMessageA(comboBox->GetHWND(), CB_DELETESTRING, index, 0);
    throw;
  }
}

void WProjectWindow::NewProject() {
  WProject entry = {};
  CmCreateProject(entry);
  try {
    AppendEntry(entry);
  } catch (...) {
    DestroyEntry(entry);
    throw;
  }
  SwitchProject();
}

// Compares full paths without regard to case: with D:\work as the current folder, "a.kvp" finds an
// open "D:\Work\A.KVP". Gives -1 when the path is not open or cannot be resolved.
int WProjectWindow::FindOpen(const char* path) {
  char wanted[MAX_PATH];
  if (!GetFullPathNameA(path, sizeof wanted, wanted, nullptr)) return -1;
  for (int i = 0; i < projects.Count(); ++i) {
    char open[MAX_PATH];
    if (GetFullPathNameA(projects[i].path, sizeof open, open, nullptr) && lstrcmpiA(open, wanted) == 0) return i;
  }
  return -1;
}

bool WProjectWindow::OpenProject(const char* path) {
  // A second copy of an open file would overwrite the first one's edits.
  int open = FindOpen(path);
  if (open >= 0) {
    SetCurrentProject(projects[open].project);
    if (WFrame* frame = GetKovrelWindow()) frame->ToggleProjectPane(false);
    return true;
  }
  WaitCursor wait;
  int counter = newProjectCounter;
  bool flushed = false;
  WProject entry = {};
  // A failed open changes nothing: no entry, the global tables as they were
  // (the first project's load emptied them) and the names of new projects.
  auto giveUp = [&] {
    DestroyEntry(entry);
    if (flushed) {
      DLayerManager::man.SetDefaults();
      DFontManager::man.SetDefaults();
    }
    newProjectCounter = counter;
  };
  try {
    NWFileRead file(path);
    DStream stream(file);
    CmCreateProject(entry);
    std::snprintf(entry.path, sizeof entry.path, "%s", path);
    // Layers and fonts are shared by all projects, so they are emptied only when no open project
    // is using them.
    if (projects.Count() == 0) {
      DLayerManager::man.Flush();
      DFontManager::man.Flush();
      flushed = true;
    }
    if (!LoadProjectFile(this, entry.project, stream, path)) {
      giveUp();
      return false;
    }
    ProjectTreeFitter fitter(&entry);
    // The tree is filled once the load has succeeded, from the project's top objects; a failed
    // load has no items to take back.
    entry.project->ForEachTop(fitter);
    // Inside the try block, so that a failure here also goes through giveUp.
    AppendEntry(entry);
  } catch (const NCommon::OpenFileError&) {
    // Read before giveUp, whose clean-up makes system calls that could replace the error code.
    DWORD reason = NWFile::LastSystemError();
    giveUp();
    MessageBoxA(hWnd, FileErrorText("Не могу открыть файл!", path, reason), messageCaptions[0], MB_OK);
    return false;
  } catch (const NCommon::FileError&) {
    DWORD reason = NWFile::LastSystemError();
    giveUp();
    MessageBoxA(hWnd, FileErrorText("Не могу прочитать файл!", path, reason), messageCaptions[0], MB_OK);
    return false;
  } catch (...) {
    giveUp();
    throw;
  }
  SwitchProject();
  if (WFrame* frame = GetKovrelWindow()) frame->ToggleProjectPane(false);
  return true;
}

// Makes the combo's selection the current project. It returns early when the index is unchanged,
// so a caller that has put another project at the same index has to set current to -1 first.
void WProjectWindow::SwitchProject() {
  int index = static_cast<int>(SendMessageA(comboBox->GetHWND(), CB_GETCURSEL, 0, 0));
  if (index == current) return;
  if (WProject* old = Current())
    if (old->tree) ShowWindow(old->tree->GetHWND(), SW_HIDE);
  current = index;
  int w = 0, h = 0;
  GetClientSize(w, h);
  // A new tree is created with no size; this call places it under the combo and shows it.
  WmSize(SIZE_RESTORED, MAKELPARAM(w, h));
  WProject* now = Current();
  if (masterWindow && now) {
    DBasePic* active = masterWindow->GetActiveObject();
    // A document of this project that is already active stays in front; otherwise the project
    // itself is shown.
    if (!active || !now->project->IsObjectPresent(active)) masterWindow->ViewObject(now->project);
  }
  UpdateTitle();
}

void WProjectWindow::UpdateTitle() {
  WFrame* frame = GetKovrelWindow();
  WProject* now = Current();
  if (!frame || !now) return;
  char title[400];
  std::snprintf(title, sizeof title, "%s [%s]", kovrelTitle, ProjectFileName(now->path));
  SetWindowTextA(frame->GetHWND(), title);
}

// Brings a project forward as if picked in the combo. A null, unknown or already current project
// changes nothing.
void WProjectWindow::SetCurrentProject(DProjectPic* project) {
  if (!project) return;
  for (int i = 0; i < projects.Count(); ++i) {
    if (projects[i].project != project) continue;
    if (i == current) return;
    SendMessageA(comboBox->GetHWND(), CB_SETCURSEL, i, 0);
    SwitchProject();
    return;
  }
}

bool WProjectWindow::TreeHasFocus() {
  WProject* now = Current();
  return now && now->tree && GetFocus() == now->tree->GetHWND();
}

bool WProjectWindow::WmSize(WPARAM, LPARAM lParam) {
  int w = LOWORD(lParam), h = HIWORD(lParam);
  // Measured before the first SetWindowPos below. That call passes 180 as the height, which for
  // this kind of combo includes the dropped list.
  if (!comboHeight) {
    RECT r;
    GetWindowRect(comboBox->GetHWND(), &r);
    comboHeight = r.bottom - r.top;
  }
  int c = comboHeight;
  // With a width of 300 and a combo height of 24, the combo is 276 wide, the button is a 24 by 24
  // square at x = 276, and the tree starts at y = 24.
  SetWindowPos(comboBox->GetHWND(), nullptr, 0, 0, w - c, 180, SWP_NOZORDER);
  SetWindowPos(closeButton->GetHWND(), nullptr, w - c, 0, c, c, SWP_NOZORDER);
  if (WProject* now = Current())
    if (now->tree) SetWindowPos(now->tree->GetHWND(), nullptr, 0, c, w, h - c, SWP_NOZORDER | SWP_SHOWWINDOW);
  return true;
}

// Answers 1 for a command that can be used now and 0 otherwise, including for commands it does not
// know.
int WProjectWindow::GetCommandState(int id) {
  switch (id) {
    case CM_SAVE: {
      WProject* now = Current();
      return now && now->project->modified ? 1 : 0;
    }
    case CM_OPEN:
    case CM_NEWPROJECT:
    case CM_SAVEAS:
    case CM_NEWOBJECT:
    case CM_SORT:
    case CM_PROJECTDOCTOR:
    case CM_NUMBERSHEETS:
    case CM_REMARKS: return 1;
    case CM_COPY:
    case CM_CUT:
    case CM_DELETE:
    case CM_DUPLICATE:
    case CM_REPLACE: {
      WProject* now = Current();
      if (!now || !now->tree) return 0;
      HTREEITEM item = now->tree->GetNextItem(nullptr, TVGN_CARET);
      // A folder has no parent item, so these commands need a selected document.
      return item && now->tree->GetNextItem(item, TVGN_PARENT) ? 1 : 0;
    }
    case CM_PASTE: return ClipboardHasDocument() ? 1 : 0;
    default: return 0;
  }
}

bool WProjectWindow::ClipboardHasDocument() {
  // Has to be the same name as clipFormat in the command code, or copied documents would not be
  // recognised.
  UINT format = RegisterClipboardFormatA("KOVREL_Clipboard");
  if (!format || !IsClipboardFormatAvailable(format)) return false;
  if (!OpenClipboard(hWnd)) throw NError(0, "NClipboard");
  bool fits = false;
  HANDLE data = GetClipboardData(format);
  if (data) {
    const void* bytes = GlobalLock(data);
    if (!bytes) {
      // The clipboard has to be closed before throwing, or no other program could open it.
      CloseClipboard();
      throw NError(0, "NLockMemory:Ошибка блокирования");
    }
    // The data begins with four bytes of class bits. A shorter block holds no document.
    if (GlobalSize(data) >= 4) {
      uint32_t bits;
      std::memcpy(&bits, bytes, 4);
      fits = (bits & documentClasses) != 0;
    }
    GlobalUnlock(data);
  }
  CloseClipboard();
  return fits;
}

bool WProjectWindow::WmCommand(WPARAM wParam, LPARAM) {
  int id = LOWORD(wParam);
  switch (id) {
    // Ids 1 and 3 are the combo box and the X button made in the constructor; the other ids are
    // commands. The combo's other notifications are left unhandled.
    case 1:
      if (HIWORD(wParam) != CBN_SELCHANGE) return false;
      SwitchProject();
      break;
    case 3: CmCloseProject(); break;
    case CM_OPEN: CmOpen(); break;
    case CM_NEWPROJECT: NewProject(); break;
    case CM_SAVE:
      if (current >= 0) Save(current);
      break;
    case CM_SAVEAS:
      if (current >= 0) SaveAs(current);
      break;
    case CM_COPY: CmCopy(); break;
    case CM_CUT: CmCut(); break;
    case CM_PASTE: CmPaste(); break;
    case CM_DELETE: CmDelete(); break;
    case CM_DUPLICATE: CmDuplicate(); break;
    case CM_SORT: CmSort(); break;
    case CM_PROJECTDOCTOR: CmDoctor(); break;
    case CM_REPLACE: CmReplace(); break;
    case CM_NUMBERSHEETS: CmSheetNumbers(); break;
    case CM_REMARKS: CmRemark(); break;
    case CM_NEWOBJECT: CmNewElement(); break;
    default: return false;
  }
  // Any handled command may change what can be saved, deleted or pasted, so the bars are asked to
  // refresh after it.
  if (WFrame* frame = GetKovrelWindow()) frame->RefreshBars();
  SetResult(1);
  return true;
}

void WProjectWindow::CmOpen() {
  char folder[260];
  WorkFolder(folder, sizeof folder);
  NFileOpenSave dialog(5002, 5003, folder, OFN_FILEMUSTEXIST | OFN_SHOWHELP, this, currentProgram);
  if (!dialog.filter[0]) return;
  if (dialog.ExecuteOpen()) {
    char path[260];
    std::snprintf(path, sizeof path, "%s", dialog.FileName());
    OpenProject(path);
  }
  char chosen[260];
  dialog.GetFolder(chosen);
  // The folder is remembered even if the dialog was cancelled or the file failed to open.
  if (UserConfig* profile = Profile()) profile->shell.workFolder = chosen;
}

void WProjectWindow::CmCloseProject() {
  WProject* now = Current();
  if (!now) return;
  if (now->project->modified) {
    char text[400];
    std::snprintf(text, sizeof text, "Проект \"%s\" изменен. Сохранить?", now->path);
    int answer = MessageBoxA(hWnd, text, messageCaptions[1], MB_ICONQUESTION | MB_YESNOCANCEL);
    if (answer == IDCANCEL) return;
    // Answering no goes on and drops the changes; a save that fails or is cancelled keeps the
    // project open.
    if (answer == IDYES && !Save(current)) return;
  }
  if (projects.Count() == 1) {
    // Closing the last project closes the program; the frame's close does not
    // ask again what was just answered.
    closeAsked = now->project;
    // Posted rather than sent, so this method has returned before the frame starts to close.
    if (WFrame* frame = GetKovrelWindow()) PostMessageA(frame->GetHWND(), WM_CLOSE, 0, 0);
    return;
  }
  HWND combo = comboBox->GetHWND();
  SendMessageA(combo, CB_DELETESTRING, current, 0);
  int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  SendMessageA(combo, CB_SETCURSEL, count - 1, 0);
  // A copy, because now points into the table and the next line removes that element.
  WProject entry = *now;
  projects.entries.Delete(current);
  // Forces SwitchProject to act. Closing project 1 of three selects the last one left, which also
  // has index 1, and an unchanged current would make it return early. It also keeps Current from
  // giving the wrong entry meanwhile.
  current = -1;
  // The project's windows go before the project they show is deleted.
  if (masterWindow) masterWindow->CloseProject(entry.project);
  DestroyEntry(entry);
  SwitchProject();
}

bool WProjectWindow::CanClose() {
  UserConfig* profile = Profile();
  DProjectPic* asked = closeAsked;
  // The answer counts for one close only: if this one is cancelled, the next close asks about that
  // project again.
  closeAsked = nullptr;
  for (int i = 0; i < projects.Count(); ++i) {
    WProject& entry = projects[i];
    if (entry.project->modified && entry.project != asked) {
      char text[400];
      std::snprintf(text, sizeof text, "Проект \"%s\" изменен. Сохранить?", entry.path);
      int answer = MessageBoxA(hWnd, text, messageCaptions[1], MB_ICONQUESTION | MB_YESNOCANCEL);
      if (answer == IDCANCEL) return false;
      if (answer == IDYES && !Save(i)) return false;
    }
    // Comes after the save, which may have given the project a new path through SaveAs.
    if (i == current && profile) profile->shell.lastProject = entry.path;
  }
  // The paths are recorded once no question can cancel the close any more.
  if (profile)
    for (int i = 0; i < projects.Count(); ++i) profile->AddPrevPath(projects[i].path);
  return true;
}

bool WProjectWindow::Save(int index) {
  WProject& entry = projects[index];
  // Done first, before anything is checked or written, for the project's edits still held by the
  // master window.
  if (masterWindow) masterWindow->CommitProject(entry.project);
  WFrame* frame = GetKovrelWindow();
  const char* user = frame ? frame->UserName() : "";
  const char* creator = entry.project->creator.Text();
  // A project can be overwritten if it has no creator, belongs to any user, or was made by the
  // current one. Otherwise it goes to SaveAs, which gives it a new path and makes the current user
  // its creator, so the Save called from there passes this test.
  if (creator[0] && std::strcmp(creator, anyUser) != 0 && std::strcmp(creator, user) != 0) {
    char text[600];
    std::snprintf(text, sizeof text,
                  "Этот файл создан пользователем с именем \"%s\". Вы не можете его затереть, но можете переписать с "
                  "другим именем.",
                  creator);
    MessageBoxA(hWnd, text, messageCaptions[0], MB_OK);
    return SaveAs(index);
  }
  if (IsUntitled(entry.path)) return SaveAs(index);
  // A file of no creator (the shipped sample) becomes the saving user's; a
  // save that fails leaves it without one.
  bool unowned = !creator[0];
  if (unowned) entry.project->creator.Assign(user);
  try {
    UserConfig* profile = Profile();
    if (profile && profile->shell.backupOnSave && CanRead(entry.path)) {
      // The old file is kept as "<name>.bak"; without that copy the old file is not touched.
      char backup[270];
      // The limit of 260 leaves ten bytes of the buffer for the new extension: "plan.kvp" becomes
      // "plan.bak".
      std::snprintf(backup, 260, "%s", entry.path);
      ReplaceExtension(backup, ".bak");
      // FALSE lets the copy replace an older backup.
      if (!CopyFileA(entry.path, backup, FALSE)) {
        char text[600];
        std::snprintf(text, sizeof text, "Не могу создать резервную копию \"%s\"! Проект не сохранен.", backup);
        MessageBoxA(hWnd, text, messageCaptions[0], MB_OK);
        if (unowned) entry.project->creator.Assign("");
        return false;
      }
    }
    return SaveProjectFile(entry.project, entry.path);
  } catch (...) {
    if (unowned) entry.project->creator.Assign("");
    throw;
  }
}

// Renames the entry first and then calls Save, which writes to entry.path. The index has to be
// valid; false means cancelled or not saved.
bool WProjectWindow::SaveAs(int index) {
  char folder[260];
  WorkFolder(folder, sizeof folder);
  NFileOpenSave dialog(5004, 5003, folder, OFN_SHOWHELP, this, currentProgram);
  if (!dialog.ExecuteSave()) return false;
  char name[270];
  std::snprintf(name, 260, "%s", dialog.FileName());
  ReplaceExtension(name, ".kvp");
  // The question comes after the extension is set, so it concerns the file that will really be
  // written.
  if (CanRead(name) && MessageBoxA(hWnd, "Файл существует! Затереть его?", messageCaptions[1], MB_YESNO) != IDYES)
    return false;
  WProject& entry = projects[index];
  // A failed write gives back the name and creator the project had.
  char oldPath[260];
  std::memcpy(oldPath, entry.path, sizeof oldPath);
  NCommon::NString oldCreator;
  oldCreator.Assign(entry.project->creator.Text());
  HWND combo = comboBox->GetHWND();
  auto rename = [&](const char* path) {
    std::snprintf(entry.path, sizeof entry.path, "%s", path);
    // A combo string cannot be edited in place, so it is deleted and inserted again at the same
    // index, which keeps it in step with the table. Deleting the selected string clears the
    // selection, hence the line that sets it again.
    SendMessageA(combo, CB_DELETESTRING, index, 0);
    SendMessageA(combo, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(ProjectFileName(entry.path)));
    if (index == current) SendMessageA(combo, CB_SETCURSEL, index, 0);
    UpdateTitle();
  };
  auto giveBack = [&] {
    entry.project->creator.Assign(oldCreator.Text());
    rename(oldPath);
  };
  // Has to come before Save, which would send an untitled path straight back here.
  rename(name);
  if (WFrame* frame = GetKovrelWindow()) entry.project->creator.Assign(frame->UserName());
  bool saved = false;
  try {
    saved = Save(index);
  } catch (...) {
    giveBack();
    throw;
  }
  // Covers a false answer, as the handler above covers an exception.
  if (!saved) giveBack();
  return saved;
}

void WProjectWindow::CmSort() {
  WProject* now = Current();
  if (!now || !now->tree) return;
  // Items keep the order they were added in, so the tree is emptied and rebuilt, folders first,
  // because AddObject looks for the folder of each object.
  now->tree->Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  now->project->Sort();
  for (const ProjectFolder& f : folders) now->tree->AddItem(f.text, f.type, nullptr);
  ProjectTreeFitter fitter(now);
  now->project->ForEachTop(fitter);
}

// ---------------------------------------------------------------- tree and timer

bool WProjectWindow::WmTimer(WPARAM wParam, LPARAM) {
  if (wParam != 1) return false;
  WProject* now = Current();
  HWND focus = GetFocus();
  // Focus in the pane or its current tree restarts the count; anywhere else, or nowhere, lets it
  // run.
  if (focus && (focus == hWnd || (now && now->tree && focus == now->tree->GetHWND()))) {
    idleCounter = 0;
    return true;
  }
  UserConfig* profile = Profile();
  // The count stops at the limit, so the pane is hidden once per idle spell. With a limit of 5,
  // the fifth tick hides it and later ones do nothing until the focus returns. A limit of 0 never
  // hides it.
  if (!profile || idleCounter >= profile->shell.projectHideSeconds) return true;
  if (++idleCounter < profile->shell.projectHideSeconds) return true;
  if (profile->shell.projectAutoHide && profile->shell.projectShown)
    if (WFrame* frame = GetKovrelWindow()) frame->ToggleProjectPane(true);
  return true;
}

bool WProjectWindow::WmNotify(WPARAM, LPARAM lParam) {
  NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
  // Id 2 is given to every project's tree by CmCreateProject.
  if (!hdr || hdr->idFrom != 2) return false;
  WProject* now = Current();
  switch (hdr->code) {
    case TVN_KEYDOWN: {
      WORD key = reinterpret_cast<NMTVKEYDOWN*>(lParam)->wVKey;
      // Sent as commands, so the keys take the same way through WmCommand as the tool bar buttons,
      // including the refresh of the bars.
      if (key == VK_INSERT) SendMessageA(hWnd, WM_COMMAND, 131, 0);
      if (key == VK_DELETE) SendMessageA(hWnd, WM_COMMAND, 126, 0);
      SetResult(0);
      return true;
    }
    case TVN_BEGINLABELEDITA: {
      HTREEITEM item = reinterpret_cast<NMTVDISPINFOA*>(lParam)->item.hItem;
      bool folder = !now || !now->tree || !now->tree->GetNextItem(item, TVGN_PARENT);
      if (!folder) editItem = item;
      // A result of 1 forbids the edit: folder names are fixed.
      SetResult(folder ? 1 : 0);
      return true;
    }
    case TVN_ENDLABELEDITA: SetResult(EndLabelEdit(reinterpret_cast<NMTVDISPINFOA*>(lParam)) ? 1 : 0); return true;
    case TVN_SELCHANGEDA: {
      if (masterWindow && now) {
        // A folder shows the project as a whole, a document shows itself.
        LPARAM data = reinterpret_cast<NMTREEVIEWA*>(lParam)->itemNew.lParam;
        if (data >= 40)
          masterWindow->ViewObject(reinterpret_cast<DBasePic*>(data));
        else
          masterWindow->ViewObject(now->project);
      }
      RefreshButtonWindows();
      return true;
    }
    case NM_SETFOCUS:
    case NM_KILLFOCUS:
      if (WFrame* frame = GetKovrelWindow()) frame->RefreshBars();
      return true;
    case NM_RCLICK:
      TrackContextMenu();
      // A nonzero result tells the tree that the right click has been dealt with.
      SetResult(1);
      return true;
    default: return false;
  }
}

// The tree keeps the old text: a renamed document renames its item itself.
bool WProjectWindow::EndLabelEdit(NMTVDISPINFOA* info) {
  // The edit box, losing the focus to a box or going away, ends the same edit
  // once more: only the first end counts.
  if (info->item.hItem != editItem) return false;
  editItem = nullptr;
  WProject* now = Current();
  // The text is null when the user cancelled the edit.
  if (!info->item.pszText || !now || !now->tree) return false;
  const char* text = info->item.pszText;
  // Names are looked up in the whole project, not just in the document's folder.
  if (now->project->FindObject(text)) {
    MessageBoxA(hWnd, "Объект с таким именем уже есть! Выберите другое имя.", messageCaptions[0], MB_OK);
    return false;
  }
  LPARAM data = now->tree->GetItemData(info->item.hItem);
  if (data < 40) return false;
  DContainerPic* document = dynamic_cast<DContainerPic*>(reinterpret_cast<DBasePic*>(data));
  if (!document) throw NError(213, "wprojectwindow");
  document->SetName(text);
  return false;
}

void WProjectWindow::TrackContextMenu() {
  // Loaded at the first right click and kept until the window is destroyed.
  if (!contextMenu) contextMenu = new NLoadedMenu(6, currentProgram);
  POINT at;
  GetCursorPos(&at);
  NMenu popup(GetSubMenu(contextMenu->GetHMenu(), 0));
  popup.TrackPopup(TPM_LEFTBUTTON, at.x, at.y, this);
}

// ---------------------------------------------------------------- viewer manager

void WProjectWindow::ObjectRenamed(DProjectPic* project, DBasePic* object, const char* name) {
  for (int i = 0; i < projects.Count(); ++i) {
    WProject& entry = projects[i];
    if (entry.project != project || !entry.tree) continue;
    // Items are found by the object's address stored as their data. An object without an item,
    // such as one whose type has no folder, is passed over.
    HTREEITEM item =
        entry.tree->FindItem(entry.tree->GetNextItem(nullptr, TVGN_ROOT), reinterpret_cast<LPARAM>(object));
    if (!item) continue;
    DContainerPic* document = dynamic_cast<DContainerPic*>(object);
    if (!document) throw NError(259, "wprojectwindow");
    entry.tree->SetItemText(item, document->GetName());
    if (masterWindow) masterWindow->RenameObject(object);
  }
}

void WProjectWindow::ObjectInserted(DOwnerPic* owner, DBasePic* object) {
  for (int i = 0; i < projects.Count(); ++i) {
    WProject& entry = projects[i];
    // The cast brings both sides to the same base class, so the comparison is between like
    // pointers.
    if (static_cast<DOwnerPic*>(entry.project) != owner || !entry.tree) continue;
    // An object already in the tree is not added a second time.
    if (entry.tree->FindItem(entry.tree->GetNextItem(nullptr, TVGN_ROOT), reinterpret_cast<LPARAM>(object))) continue;
    entry.AddObject(object);
    entry.tree->Invalidate(true);
  }
}

void WProjectWindow::ObjectChanged(int, DBasePic* object) {
  if (masterWindow) masterWindow->RedrawObject(object);
}

void WProjectWindow::ObjectRemoved(DOwnerPic* owner, DBasePic* object) {
  for (int i = 0; i < projects.Count(); ++i) {
    WProject& entry = projects[i];
    if (static_cast<DOwnerPic*>(entry.project) != owner || !entry.tree) continue;
    HTREEITEM item =
        entry.tree->FindItem(entry.tree->GetNextItem(nullptr, TVGN_ROOT), reinterpret_cast<LPARAM>(object));
    if (!item) continue;
    // The object's window is closed before its item goes, while the object can still be reached.
    if (masterWindow) masterWindow->CloseObject(object);
    entry.tree->DeleteItem(item);
  }
}
