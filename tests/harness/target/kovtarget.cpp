// kovtarget: a small frame program on the class library that the harness tests
// drive from outside. It loads the libraries of its "tools.cfg" the way the main
// program does, so the probe plug-in can be tried in a running host.
#include <windows.h>

#include <fstream>
#include <string>

#include "NControlBar.h"
#include "NDialog.h"
#include "NFileOpenSave.h"
#include "NFrameWindow.h"
#include "NModule.h"
#include "NVector.h"
#include "NWHandleFile.h"
#include "kovtarget.h"

// The plug-ins' masters; only pointers to them pass through here.
class DBMaster;
using LibraryEntry = void (*)(NModule*, NCommon::NPointerVector<DBMaster>&);

namespace {

using namespace kovtarget;

class LineDialog : public NDialog {
 public:
  LineDialog() : NDialog(lineDialogId) {}
};

// Serves both dialog commands. The controls are bound to text and item, and WmCommand reads the
// answers from those two after Execute has returned 1.
class InputDialog : public NDialog {
 public:
  InputDialog() : NDialog(inputDialogId), edit(inputEditId, this, text, sizeof text), list(inputListId, this, &item) {}
  void InitDialog() override {
    SetWindowTextA(GetHWND(), inputCaption);
    SetDlgItemTextA(GetHWND(), IDCANCEL, "Отмена");
    // The items go in before the base class's InitDialog runs, so whatever that does with the
    // bound controls finds the list already filled.
    for (const char* s : inputItems) list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    NDialog::InitDialog();
  }
  char text[100] = "";
  // -1 stands for no selection; WmCommand checks the range before it uses this as an index into
  // inputItems.
  int item = -1;
  NEditControl edit;
  NListBoxControl list;
};

class TargetFrame : public NFrameWindow {
 public:
  explicit TargetFrame(HWND h) : NFrameWindow(h), masters(40, 40, false), libraries(20, 20, true) {}
  // The masters go before their libraries are freed.
  ~TargetFrame() override {
    masters.Flush();
    libraries.Flush();
  }

  // Has to run before the first command or ShowLine: until then line is null, and ShowLine goes
  // through it without a check.
  void Setup() override {
    NControlBar* bar = CreateControlBar(20);
    line = new LineDialog;
    line->Create(bar, currentProgram);
    // Gives the dialog's window its control id, so that a program outside can find it by
    // lineDialogId among the bar's children.
    SetWindowLongA(line->GetHWND(), GWL_ID, lineDialogId);
    bar->Add(NBarItem::stretch, line);
    SetBottomBar(bar, true);
    ShowLine(currentProgram->GetCmdLine());
  }

  // Takes one library name per line, relative to the program folder. A line that yields no
  // library, or one without the entry point, is passed over and the next is tried. A final line
  // break gives one more empty name, which goes the same way as a blank line; with no tools.cfg
  // the loop never starts.
  void LoadPlugins() {
    std::string folder = currentProgram->GetFolder();
    std::ifstream list(folder + "tools.cfg");
    std::string name;
    while (list.good()) {
      std::getline(list, name);
      // A carriage return left at the end would become part of the file name and the library would
      // not be found.
      if (!name.empty() && name.back() == '\r') name.pop_back();
      NLibrary* lib = nullptr;
      try {
        lib = new NLibrary((folder + name).c_str());
        FARPROC entry = lib->GetInstance() ? GetProcAddress(lib->GetInstance(), "DGetLibraryInfo") : nullptr;
        if (!entry) {
          delete lib;
          continue;
        }
        libraries.Add(lib);
        // From here the list holds the library. Clearing lib keeps the handler below from deleting
        // it a second time when the entry point throws; if Add itself throws, lib is still set and
        // is deleted there.
        lib = nullptr;
        reinterpret_cast<LibraryEntry>(reinterpret_cast<void*>(entry))(libraries[libraries.Count() - 1], masters);
      } catch (...) {
        delete lib;  // a library already in the list stays there
      }
    }
  }

  // Counts and shows each id before acting on it, unknown ids included, so three commands raise
  // the exit code by 3 whatever they do. Showing the id first also means it stands in the message
  // line while a modal box or dialog is up; commands with a result of their own then overwrite it.
  bool WmCommand(WPARAM wParam, LPARAM) override {
    int id = LOWORD(wParam);
    ++exitCode;
    ShowLine(std::to_string(id).c_str());
    switch (id) {
      case cmdErrorBox: MessageBoxA(GetHWND(), errorText, errorCaption, MB_OK | MB_ICONSTOP); break;
      case cmdEditDialog:
      case cmdListDialog: {
        InputDialog dlg;
        // 1 is IDOK; any other result counts as cancelled, and the fields of dlg are not looked
        // at.
        if (dlg.Execute(this, currentProgram) != 1)
          ShowLine(cancelText);
        else if (id == cmdEditDialog)
          ShowLine(dlg.text);
        else
          ShowLine(dlg.item >= 0 && dlg.item < 3 ? inputItems[dlg.item] : "");
        break;
      }
      case cmdClipboard: {
        NWHandleFile data(16, 16);
        // The length comes from sizeof, so all nine bytes are written although the first is zero.
        data.Write(clipboardBytes, sizeof clipboardBytes);
        // Registering the same name gives the same format number in every process of the session,
        // so a reader needs to know only the name.
        data.SetClipboard(GetHWND(), RegisterClipboardFormatA(clipboardFormat));
        break;
      }
      // The stream is a temporary, destroyed at the end of the statement, so the file is closed
      // before the command returns.
      case cmdWriteFile: std::ofstream(std::string(currentProgram->GetFolder()) + writtenFile) << "1\n"; break;
      case cmdReadFile: {
        std::ifstream in(std::string(currentProgram->GetFolder()) + givenFile);
        std::string first;
        // An empty file reads as a missing one, because getline fails on both; a file whose first
        // line is blank shows an empty text.
        ShowLine(in && std::getline(in, first) ? first.c_str() : noFileText);
        break;
      }
      case cmdRefuseClose: refuseClose = true; break;
      case cmdOpenFile:
      case cmdSaveFile: {
        bool open = id == cmdOpenFile;
        NFileOpenSave dlg(open ? openCaption : saveCaption, "*.txt|*.txt|", currentProgram->GetFolder(),
                          open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT, this, currentProgram);
        ShowLine((open ? dlg.ExecuteOpen() : dlg.ExecuteSave()) ? dlg.FileName() : cancelText);
        break;
      }
      default: break;
    }
    return true;
  }

  // True tells the frame that the message is dealt with, so the window stays. Nothing sets
  // refuseClose back, so after cmdRefuseClose the frame can't be closed by WM_CLOSE.
  bool WmClose() override { return refuseClose; }

 private:
  void ShowLine(const char* text) { SetDlgItemTextA(line->GetHWND(), lineId, text); }

  NCommon::NPointerVector<DBMaster> masters;
  NCommon::NPointerVector<NLibrary> libraries;
  LineDialog* line = nullptr;
  bool refuseClose = false;
};

class TargetProgram : public NProgram {
 public:
  TargetProgram(HINSTANCE h, int show, const char* cmdLine) : NProgram(h, show, cmdLine) {}
  // The order matters: the message line is set up before the window is shown, and the plug-ins are
  // loaded last, so their entry points meet a complete, visible frame that is already mainWindow.
  bool InitInstance() override {
    // Static, so that the class object outlives this call, as the frame made from it does.
    static NWindowClass<TargetFrame> cls(frameClass, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                         reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1), 0, this,
                                         currentErrorHandler);
    TargetFrame* frame = cls.Create(frameTitle, nullptr, WS_OVERLAPPEDWINDOW, 0, 0, 40, 40, 520, 260, this);
    if (!frame) return false;
    mainWindow = frame;
    frame->Setup();
    ShowWindow(frame->GetHWND(), nCmdShow);
    UpdateWindow(frame->GetHWND());
    frame->LoadPlugins();
    return true;
  }
};

}  // namespace

// The program object is built inside the try, so an exception from its constructor also ends in
// 255. That value is indistinguishable from an exit after 255 counted commands.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
  try {
    TargetProgram program(instance, show, cmdLine);
    return program.Run();
  } catch (...) {
    return 255;
  }
}
