#include "wprojectwindow.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "NFileOpenSave.h"
#include "NPath.h"
#include "NWFile.h"
#include "commandline.h"
#include "userconfig.h"
#include "wframe.h"
#include "wfunctions.h"
#include "wmasterwindow.h"
#include "wprogram.h"

using NCommon::NError;

namespace {
int newProjectCounter = 0;
int comboHeight = 0;  // measured once

struct ProjectFolder {
  const char* text;
  int type;
};
const ProjectFolder folders[6] = {{"Схемы", 19},      {"Платы", 20},   {"Компоненты", 15},
                                  {"Символы", 14},    {"Корпуса", 18}, {"Разные документы", 32}};

class ProjectTreeFitter : public DBaseIterator<DContainerPic> {
 public:
  explicit ProjectTreeFitter(WProject* p) : entry(p) {}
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
}  // namespace

const char* ProjectFileName(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  return slash ? slash + 1 : path;
}

// ---------------------------------------------------------------- WProject

void WProject::AddObject(DBasePic* object) {
  if (!object) throw NError(0, "WProject::AddObject");
  if (!tree) return;
  int type = object->GetObjType();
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
    : NProcedWindow(h), current(-1), comboBox(nullptr), closeButton(nullptr), masterWindow(nullptr), idleCounter(0) {
  HINSTANCE instance = currentProgram ? currentProgram->GetInstance() : nullptr;
  HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_DROPDOWNLIST,
                               0, 0, 100, 180, h, reinterpret_cast<HMENU>(1), instance, nullptr);
  HWND button = CreateWindowExA(0, "BUTTON", "X", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 20, 20, h,
                                reinterpret_cast<HMENU>(3), instance, nullptr);
  comboBox = new NControl(combo);
  closeButton = new NControl(button);
  SendMessageA(combo, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  OpenStartProject();
  DViewerManager::man = this;
}

WProjectWindow::~WProjectWindow() {
  if (DViewerManager::man == this) DViewerManager::man = nullptr;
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
    if (!OpenProject(path)) NewProject();
    return;
  }
  UserConfig* profile = Profile();
  const char* last = profile ? profile->shell.lastProject.Text() : "";
  if (last[0] && !std::strstr(last, "Без имени")) {
    char copy[260];
    std::snprintf(copy, sizeof copy, "%s", last);
    if (OpenProject(copy)) return;
  }
  NewProject();
}

void WProjectWindow::CmCreateProject(WProject& entry) {
  HWND h = CreateWindowExA(0, WC_TREEVIEWA, "",
                           WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                               TVS_EDITLABELS,
                           0, 0, 0, 0, hWnd, reinterpret_cast<HMENU>(2),
                           currentProgram ? currentProgram->GetInstance() : nullptr, nullptr);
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
  std::snprintf(entry.path, sizeof entry.path, "Без имени %d.kvp", newProjectCounter++);
  project->remark.Assign("<html><body><h3 align=\"center\">Пустой проект</h3></body></html>");
  entry.tree = tree.release();
  entry.project = project.release();
}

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
  int index = static_cast<int>(SendMessageA(comboBox->GetHWND(), CB_ADDSTRING, 0,
                                            reinterpret_cast<LPARAM>(ProjectFileName(entry.path))));
  SendMessageA(comboBox->GetHWND(), CB_SETCURSEL, index, 0);
  try {
    projects.entries.Add(entry);
  } catch (...) {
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

bool WProjectWindow::OpenProject(const char* path) {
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
    entry.project->ForEachTop(fitter);
    AppendEntry(entry);
  } catch (const NCommon::OpenFileError&) {
    giveUp();
    MessageBoxA(hWnd, "Не могу открыть файл!", messageCaptions[0], MB_OK);
    return false;
  } catch (const NCommon::FileError&) {
    giveUp();
    MessageBoxA(hWnd, "Не могу прочитать файл!", messageCaptions[0], MB_OK);
    return false;
  } catch (...) {
    giveUp();
    throw;
  }
  SwitchProject();
  if (WFrame* frame = GetKovrelWindow()) frame->ToggleProjectPane(false);
  return true;
}

void WProjectWindow::SwitchProject() {
  int index = static_cast<int>(SendMessageA(comboBox->GetHWND(), CB_GETCURSEL, 0, 0));
  if (index == current) return;
  if (WProject* old = Current())
    if (old->tree) ShowWindow(old->tree->GetHWND(), SW_HIDE);
  current = index;
  int w = 0, h = 0;
  GetClientSize(w, h);
  WmSize(SIZE_RESTORED, MAKELPARAM(w, h));
  WProject* now = Current();
  if (masterWindow && now) {
    DBasePic* active = masterWindow->GetActiveObject();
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
  if (!comboHeight) {
    RECT r;
    GetWindowRect(comboBox->GetHWND(), &r);
    comboHeight = r.bottom - r.top;
  }
  int c = comboHeight;
  SetWindowPos(comboBox->GetHWND(), nullptr, 0, 0, w - c, 180, SWP_NOZORDER);
  SetWindowPos(closeButton->GetHWND(), nullptr, w - c, 0, c, c, SWP_NOZORDER);
  if (WProject* now = Current())
    if (now->tree)
      SetWindowPos(now->tree->GetHWND(), nullptr, 0, c, w, h - c, SWP_NOZORDER | SWP_SHOWWINDOW);
  return true;
}

int WProjectWindow::GetCommandState(int id) {
  switch (id) {
    case 102:
      return 1;
    default:
      return 0;
  }
}

bool WProjectWindow::WmCommand(WPARAM wParam, LPARAM) {
  int id = LOWORD(wParam);
  switch (id) {
    case 1:
      if (HIWORD(wParam) != CBN_SELCHANGE) return false;
      SwitchProject();
      break;
    case 102:
      NewProject();
      break;
    default:
      return false;
  }
  if (WFrame* frame = GetKovrelWindow()) frame->RefreshBars();
  SetResult(1);
  return true;
}

bool WProjectWindow::CanClose() {
  UserConfig* profile = Profile();
  for (int i = 0; i < projects.Count(); ++i) {
    WProject& entry = projects[i];
    if (entry.project->modified) {
      char text[400];
      std::snprintf(text, sizeof text, "Проект \"%s\" изменен. Сохранить?", entry.path);
      int answer = MessageBoxA(hWnd, text, messageCaptions[1], MB_ICONQUESTION | MB_YESNOCANCEL);
      if (answer == IDCANCEL) return false;
      if (answer == IDYES && !Save(i)) return false;
    }
    if (i == current && profile) profile->shell.lastProject = entry.path;
  }
  if (profile)
    for (int i = 0; i < projects.Count(); ++i) profile->AddPrevPath(projects[i].path);
  return true;
}

bool WProjectWindow::Save(int index) {
  WProject& entry = projects[index];
  if (masterWindow) masterWindow->CommitProject(entry.project);
  WFrame* frame = GetKovrelWindow();
  const char* user = frame ? frame->UserName() : "";
  const char* creator = entry.project->creator.Text();
  if (std::strcmp(creator, "Любой пользователь.profile") != 0 && std::strcmp(creator, user) != 0) {
    char text[600];
    std::snprintf(text, sizeof text,
                  "Этот файл создан пользователем с именем \"%s\". Вы не можете его затереть, но можете переписать с "
                  "другим именем.",
                  creator);
    MessageBoxA(hWnd, text, messageCaptions[0], MB_OK);
    return SaveAs(index);
  }
  if (std::strncmp(entry.path, "Без имени", std::strlen("Без имени")) == 0) return SaveAs(index);
  return SaveProjectFile(entry.project, entry.path);
}

bool WProjectWindow::SaveAs(int index) {
  UserConfig* profile = Profile();
  char folder[260] = "";
  if (profile) {
    if (!profile->shell.workFolder.Text()[0]) profile->shell.workFolder = currentProgram->GetFolder();
    std::snprintf(folder, sizeof folder, "%s", profile->shell.workFolder.Text());
  }
  NFileOpenSave dialog(5004, 5003, folder, OFN_SHOWHELP, this, currentProgram);
  if (!dialog.ExecuteSave()) return false;
  char name[270];
  std::snprintf(name, 260, "%s", dialog.FileName());
  ReplaceExtension(name, ".kvp");
  if (FileExists(name) &&
      MessageBoxA(hWnd, "Файл существует! Затереть его?", messageCaptions[1], MB_YESNO) != IDYES)
    return false;
  WProject& entry = projects[index];
  std::snprintf(entry.path, sizeof entry.path, "%s", name);
  if (WFrame* frame = GetKovrelWindow()) entry.project->creator.Assign(frame->UserName());
  HWND combo = comboBox->GetHWND();
  SendMessageA(combo, CB_DELETESTRING, index, 0);
  SendMessageA(combo, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(ProjectFileName(entry.path)));
  if (index == current) SendMessageA(combo, CB_SETCURSEL, index, 0);
  UpdateTitle();
  return Save(index);
}

// ---------------------------------------------------------------- viewer manager

void WProjectWindow::ObjectRenamed(DProjectPic* project, DBasePic* object, const char* name) {
  for (int i = 0; i < projects.Count(); ++i) {
    WProject& entry = projects[i];
    if (entry.project != project || !entry.tree) continue;
    HTREEITEM item = entry.tree->FindItem(entry.tree->GetNextItem(nullptr, TVGN_ROOT), reinterpret_cast<LPARAM>(object));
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
    if (static_cast<DOwnerPic*>(entry.project) != owner || !entry.tree) continue;
    if (entry.tree->FindItem(entry.tree->GetNextItem(nullptr, TVGN_ROOT), reinterpret_cast<LPARAM>(object))) continue;
    entry.AddObject(object);
    entry.tree->Invalidate(true);
  }
}

void WProjectWindow::ObjectRemoved(DOwnerPic* owner, DBasePic* object) {
  for (int i = 0; i < projects.Count(); ++i) {
    WProject& entry = projects[i];
    if (static_cast<DOwnerPic*>(entry.project) != owner || !entry.tree) continue;
    HTREEITEM item = entry.tree->FindItem(entry.tree->GetNextItem(nullptr, TVGN_ROOT), reinterpret_cast<LPARAM>(object));
    if (!item) continue;
    if (masterWindow) masterWindow->CloseObject(object);
    entry.tree->DeleteItem(item);
  }
}
