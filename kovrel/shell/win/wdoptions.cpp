// The environment pages: bindings to the profile, the folder and file pickers,
// the pad-set board choice and the colour table.
#include "wdoptions.h"

#include <commdlg.h>

#include "KovObj.h"
#include "NDirList.h"
#include "NFileOpenSave.h"
#include "userconfig.h"
#include "wdselectobject.h"
#include "wfunctions.h"
#include "wpadset.h"

namespace {
// Zero at program start, so the colour dialog first offers sixteen black squares. ChooseColorA
// writes the user's mixtures back here, and GetCustomColors hands out the same array, not a copy.
COLORREF customColors[16];

// The profile keeps its flags as bytes holding 0 or 1.
bool* Flag(uint8_t& b) { return reinterpret_cast<bool*>(&b); }

// The picker's dialog and the tree in it. The templates control and the NDirList of WDOPPath must
// get the same pair.
const int folderPicker = 25, folderTree = 540;
}  // namespace

COLORREF* GetCustomColors() { return customColors; }

// The controls get addresses inside the profile, so the UserConfig must outlive the page. The
// numbers after an address are its limits: 2 to 1000 for the hide delay, 1000 to 10000000 for
// undo.
WDOPCommon::WDOPCommon(UserConfig& c, NPageDialog* next)
    : NPageDialog(resourceId, "Общие", next), autoHide(590, this, Flag(c.shell.projectAutoHide)),
      hideSeconds(591, this, &c.shell.projectHideSeconds, 2, 1000), backup(611, this, Flag(c.shell.backupOnSave)),
      undoSize(620, this, &c.envir.undoSize, 1000, 10000000) {}

WDOPPath::WDOPPath(UserConfig& c, NPageDialog* next)
    : NPageDialog(resourceId, "Пути", next), work(422, this, c.shell.workFolder.text, 260),
      library(458, this, c.shell.libraryFolder.text, 260),
      templates(432, this, c.shell.templatesFolder.text, 260, folderPicker, folderTree, 434) {}

// Buttons 541 and 542 share one picker and differ in the field that takes the folder: 541 fills
// work, 542 fills library. The templates control brings its own button, 434, so it needs no case
// here.
bool WDOPPath::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  if (id == 541 || id == 542) {
    NDirList picker(folderPicker, folderTree);
    if (picker.Execute(this, currentProgram) == 1) {
      (id == 541 ? work : library).SetText(picker.GetPath());
      // The path has reached the edit control, not the profile; Changed() tells the sheet that
      // there is something to apply. A cancelled picker skips both.
      Changed();
    }
    return true;
  }
  return NPageDialog::WmCommand(wParam, lParam);
}

WDOPSmart::WDOPSmart(UserConfig& c, NPageDialog* next)
    : NPageDialog(resourceId, "Разумный режим", next), smart(583, this, Flag(c.envir.smartMode)),
      smartNets(584, this, Flag(c.envir.smartNets)), circle(536, this, &c.envir.smartCircle, 3, 100) {}

WDOPEditor::WDOPEditor(UserConfig& c, NPageDialog* next)
    : NPageDialog(resourceId, "Графические редакторы", next), unrouted(532, this, Flag(c.envir.showUnrouted)),
      hints(530, this, Flag(c.envir.showHints)), idents(531, this, Flag(c.envir.showIdents)),
      symCross(534, this, &c.envir.symPinCross, 0, 10000), prtCircle(535, this, &c.envir.prtPinCircle, 0, 100000),
      junction(584, this, &c.envir.junctionSize, 0, 10000), junctionWidth(585, this, &c.envir.junctionWidth, 0, 10000),
      via(538, this, &c.envir.viaCircle, 0, 100000), lineStep(586, this, &c.shell.lineWidthStep),
      textStep(587, this, &c.shell.textHeightStep), minGrid(617, this, &c.envir.minGridPixels, 0, 100000) {}

WDOPPads::WDOPPads(UserConfig& c, NPageDialog* next)
    : NPageDialog(resourceId, "Контактные площадки", next), config(c), autoPads(588, this, Flag(c.shell.autoPads)),
      file(589, this, c.shell.padSetFile.text, 260), board(608, this, c.shell.padSetBoard.text, 32) {}

bool WDOPPads::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case 572: Browse(); return true;
    case 609: ChooseBoard(); return true;
    default: return NPageDialog::WmCommand(wParam, lParam);
  }
}

// Starts in the library folder as the profile holds it, so a folder typed on the paths page counts
// here after it has been applied.
void WDOPPads::Browse() {
  NFileOpenSave open("Задайте файл с контактными площадками", "Файл КП *.kvp|*.kvp|Все файлы *.*|*.*|",
                     config.shell.libraryFolder.Text(), OFN_FILEMUSTEXIST, this, currentProgram);
  if (!open.ExecuteOpen()) return;
  file.SetText(open.FileName());
  // A board name is looked up inside the pad-set file, so the former name is not kept beside a new
  // file.
  board.SetText("");
  Changed();
}

void WDOPPads::ChooseBoard() {
  NCommon::NString path;
  // Read from the control, not from the profile: a file just browsed for can be searched before
  // the page is applied.
  file.GetText(path);
  DProjectPic* project = LoadProjectFile(this, path.Text(), true);
  if (!project) {
    MessageBoxA(hWnd, "Не могу открыть проект", "Ошибка!", MB_OK);
    return;
  }
  // The project serves the choice only.
  struct Owned {
    // Declared before the selection dialog, which holds the project pointer. Locals die in reverse
    // order, so the dialog goes first and the project after it, on the early return and on an
    // exception too.
    DProjectPic* p;
    ~Owned() { delete p; }
  } owned{project};
  NCommon::NString name;
  board.GetText(name);
  // The name goes both ways: the present board enters as the initial text, and the chosen one is
  // read from the same string after the dialog ends with 1.
  WDSelectObject choice(project, otPlate, &name, "Выберите набор площадок");
  if (choice.Execute(this, currentProgram) != 1) return;
  board.SetText(name.Text());
  Changed();
}

// The pads are reloaded after the base page has accepted its values. When it refuses, the return
// comes first and the loaded library stays as it was.
bool WDOPPads::Apply() {
  if (!NPageDialog::Apply()) return false;
  LoadPadSetLibrary(this);
  return true;
}

// The index is the colour's number in the profile, so the unused entries must keep their places:
// the grid colour is number 16, the seventeenth name. UserShellConfig::colorCount must not exceed
// 17.
const char* const WDOPColors::names[17] = {"Не используется",
                                           "Цвет заблокированных элементов",
                                           "Цвет выбранных элементов",
                                           "Не используется",
                                           "Цвет ввода",
                                           "Цвет разумного режима",
                                           "Цвет фона графических редакторов",
                                           "Цвет резинок",
                                           "Не используется",
                                           "Не используется",
                                           "Не используется",
                                           "Не используется",
                                           "Не используется",
                                           "Не используется",
                                           "Не используется",
                                           "Не используется",
                                           "Цвет сетки"};

WDOPColors::WDOPColors(UserConfig& c, NPageDialog* next)
    : NPageDialog(resourceId, "Цвета", next), config(c), list(listId, this) {}

// The list is the page's working copy: each item carries its colour as item data, and the profile
// stays unchanged until Apply. Apply takes item i for colour i, so the list box must keep the
// order of insertion.
void WDOPColors::InitDialog() {
  NPageDialog::InitDialog();
  for (int i = 0; i < UserShellConfig::colorCount; ++i) {
    int at = static_cast<int>(list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i])));
    list.Send(LB_SETITEMDATA, at, static_cast<LPARAM>(config.shell.colors[i]));
  }
}

bool WDOPColors::WmCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != changeId) return NPageDialog::WmCommand(wParam, lParam);
  int at = static_cast<int>(list.Send(LB_GETCURSEL));
  // LB_GETCURSEL answers LB_ERR, which is -1, while nothing is selected.
  if (at < 0) {
    MessageBoxA(hWnd, "Нет выбранного цвета", "Ошибка!", MB_ICONINFORMATION);
    return true;
  }
  CHOOSECOLORA cc = {};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = hWnd;
  cc.rgbResult = static_cast<COLORREF>(list.Send(LB_GETITEMDATA, at));
  cc.lpCustColors = customColors;
  // CC_RGBINIT makes the dialog start from rgbResult, the item's present colour;
  // CC_PREVENTFULLOPEN disables the button that opens the colour mixer.
  cc.Flags = CC_PREVENTFULLOPEN | CC_RGBINIT;
  if (ChooseColorA(&cc)) {
    list.Send(LB_SETITEMDATA, at, static_cast<LPARAM>(cc.rgbResult));
    Changed();
  }
  return true;
}

// Copies the item data back by index before the base page applies. The loop stops at the shorter
// of list and profile, so an empty list leaves the colours alone.
bool WDOPColors::Apply() {
  int n = static_cast<int>(list.Send(LB_GETCOUNT));
  for (int i = 0; i < n && i < UserShellConfig::colorCount; ++i)
    config.shell.colors[i] = static_cast<int32_t>(list.Send(LB_GETITEMDATA, i));
  return NPageDialog::Apply();
}

// Built from the last page to the first, since a page takes its successor in the constructor. The
// sheet gets the head, common, and follows the chain to path, smart, editor, pads and colors.
void RunEnvironmentDialog(NWindow* parent, UserConfig& config) {
  WDOPColors colors(config, nullptr);
  WDOPPads pads(config, &colors);
  WDOPEditor editor(config, &pads);
  WDOPSmart smart(config, &editor);
  WDOPPath path(config, &smart);
  WDOPCommon common(config, &path);
  ExecutePropertySheet("Настройка параметров среды", &common, parent, false, 0, currentProgram);
}
