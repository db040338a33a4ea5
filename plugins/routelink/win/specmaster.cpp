/*
 * Turns a command text into a design export, a session import or an express run, all working on
 * the board of the command's result. Each builds an Exchange and must get true from its Prepare
 * before using Writer or Reader, since both take the roles gathered there. Export ends by opening
 * the design in the configured program, if there is one; an express run chains the design, the
 * do-file, the waited-for program and the session import in one folder. The program path in
 * settings is shared by the commands, and a scanned path enters it only through TakeFoundPath.
 */
#include "specmaster.h"

#include <windows.h>

#include <shellapi.h>

#include "KovObj.h"
#include "NFileOpenSave.h"
#include "NPath.h"
#include "NProgram.h"
#include "NWFile.h"
#include "commandresult.h"
#include "executeandwait.h"
#include "runpath.h"
#include "specdesignwriter.h"
#include "specprepare.h"
#include "specsessionreader.h"
#include "wdbrowsespec.h"
#include "windowviewlink.h"
#include "wspecdialogue.h"

namespace {

HWND Owner(NWindow* parent) { return parent ? parent->GetHWND() : nullptr; }

std::string CannotOpen(const std::string& path) { return "Не могу открыть файл \"" + path + "\""; }

// One command's texts, board preparation and, once prepared, the board and its roles.
struct Exchange {
  Exchange(NWindow* parent, DSelectResultEx* result, int line, const char* file)
      : dialogue(parent, currentProgram), prepare(dialogue) {
    // The caller passes its own line and tag, so the error names the command and not this
    // constructor.
    if (!result) throw NCommon::NError(line, file);
    document = result->document;
  }
  // False also when the prepared document is not a DPlatePic: the commands dereference board right
  // after a true.
  bool Prepare() {
    if (!prepare.PrepareBoard(document)) return false;
    board = DCast<DPlatePic>(document);
    roles = SpecRoles(prepare);
    return board != nullptr;
  }
  SpecDesignWriter Writer() { return SpecDesignWriter(roles, Error(), Log()); }
  SpecSessionReader Reader() { return SpecSessionReader(roles, Error(), Log()); }
  // The function holds this, so it must not outlive the Exchange; the commands use their writer
  // and reader within one statement.
  SpecDesignWriter::Say Error() {
    return [this](const std::string& text) { dialogue.Error(SpecDialogue::progress, text.c_str()); };
  }
  SpecDesignWriter::Say Log() {
    return [this](const std::string& text) { dialogue.Log(text.c_str()); };
  }

  // Must stay declared before prepare, which is constructed with it: members are built in
  // declaration order.
  WSpecDialogue dialogue;
  SpecPrepare prepare;
  DBasePic* document = nullptr;
  DPlatePic* board = nullptr;
  SpecRoleView roles;
};

// The file dialog's choice with the extension put right; its folder is the next dialog's.
bool Choose(SpecConfig& master, NWindow* parent, const char* title, const char* filter, const char* ext, bool save,
            std::string& path) {
  NFileOpenSave dialog(title, filter, master.settings.folder, 0, parent, currentProgram);
  // A cancelled dialog leaves both path and the remembered folder as they were.
  if (!(save ? dialog.ExecuteSave() : dialog.ExecuteOpen())) return false;
  NCommon::NString chosen(dialog.FileName());
  ReplaceExtensionString(chosen, ext);
  path = chosen.Text();
  char folder[sizeof dialog.fileName] = {0};
  dialog.GetFolder(folder);
  master.TakeFolder(folder);
  return true;
}

bool WriteWhole(const std::string& path, const std::string& text) {
  // A file error becomes false here, so that the caller can show it as a message with the path.
  try {
    NWFile f(path.c_str(), NFileMode::genericWrite, 0, nullptr, NFileMode::createAlways, NFileMode::attributeNormal, 0);
    f.Write(text.data(), static_cast<int>(text.size()));
    f.Close();
    return true;
  } catch (NCommon::NError&) {
    return false;
  }
}

}  // namespace

SpecMaster::SpecMaster() : SpecConfig(currentProgram) {}

int SpecMaster::ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) {
  switch (CommandOf(command)) {
    case cmExport: CmExport(parent, result); break;
    case cmImport: CmImport(parent, result); break;
    case cmExpressPlace:
    case cmExpressRoute:
    // The three express commands share one run; the command number picks only the do-file's text
    // and the entry of commands given to the import.
    case cmPlaceAndRoute: RunExpress(parent, result, CommandOf(command)); break;
    default: break;
  }
  return commandDone;
}

bool SpecMaster::TakeFoundPath(NWindow* parent) {
  std::string found;
  // True means "go on", not "a path was taken": it also covers nothing found, a question already
  // asked and an unusable find. Callers therefore test settings.program themselves.
  if (!FoundPath(found) || asked || !RunProgramUsable(found)) return true;
  // Set before the question, so a refusal counts too: a later command is not asked again and goes
  // on with the program as it stands.
  asked = true;
  std::string text = "Запустить программу " + RunQuoted(found) + "?";
  if (MessageBoxA(Owner(parent), text.c_str(), "Внимание!", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  TakePath(found);
  return true;
}

std::string SpecMaster::ExpressFolder() {
  char temp[MAX_PATH + 1] = {0};
  DWORD n = GetTempPathA(sizeof temp, temp);
  // GetTempPathA returns 0 on failure and the needed size when the buffer is too small; in both
  // cases temp holds no usable path.
  if (n == 0 || n >= sizeof temp) return "";
  std::string folder(temp);
  if (folder.back() != '\\') folder += '\\';
  folder += "Kovrel\\";
  // From the second run on the folder is already there, which is no failure.
  if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return "";
  return folder;
}

void SpecMaster::CmExport(NWindow* parent, DSelectResultEx* result) {
  Exchange run(parent, result, __LINE__, "smexport");
  if (!run.Prepare()) return;
  std::string path;
  if (!Choose(*this, parent, "Введите файл для записи", "Файлы проекта *.dsn|*.dsn|", ".dsn", true, path)) return;
  if (!run.Writer().WriteDesign(path, *run.board)) return;
  // The design is already on disk here, so a refusal or an empty program path only skips the
  // opening.
  if (!TakeFoundPath(parent) || !settings.program[0]) return;
  // The design path is one quoted argument; a path the quotes cannot hold is not handed on.
  if (!RunProgramUsable(settings.program) || !RunPathSafe(path)) {
    run.dialogue.Error(SpecDialogue::progress, CannotOpen(settings.program).c_str());
    return;
  }
  ShellExecuteA(Owner(parent), "open", settings.program, RunQuoted(path).c_str(), nullptr, SW_SHOWDEFAULT);
}

void SpecMaster::CmImport(NWindow* parent, DSelectResultEx* result) {
  Exchange run(parent, result, __LINE__, "smimport");
  if (!run.Prepare()) return;
  std::string path;
  if (!Choose(*this, parent, "Введите файл для импорта", "Файлы сессии *.ses|*.ses|", ".ses", false, path)) return;
  run.Reader().ImportSession(path, *run.board, commands[cmImport]);
  // result is not null here: the Exchange constructor has thrown otherwise.
  WindowViewLink view(result->window);
  RepaintView(&view);
}

void SpecMaster::RunExpress(NWindow* parent, DSelectResultEx* result, int command) {
  // Checked ahead of Exchange's own test, so that a bad call fails before the user is asked
  // anything.
  if (!result) throw NCommon::NError(__LINE__, "smexpress");
  if (!TakeFoundPath(parent)) return;
  if (!settings.program[0]) {
    WDBrowseSpec browse(settings.program);
    if (browse.Execute(parent, currentProgram) != 1) return;
    // OK with an empty field still leaves no program, hence the second test.
    if (!TakeFoundPath(parent) || !settings.program[0]) return;
  }
  Exchange run(parent, result, __LINE__, "smexpress");
  if (!run.Prepare()) return;
  if (!RunProgramUsable(settings.program)) {
    run.dialogue.Error(SpecDialogue::progress, CannotOpen(settings.program).c_str());
    return;
  }
  std::string folder = ExpressFolder();
  if (folder.empty()) {
    run.dialogue.Error(SpecDialogue::progress, CannotOpen("express.dsn").c_str());
    return;
  }
  if (!run.Writer().WriteDesign(folder + "express.dsn", *run.board)) return;
  // Only a session of this run is imported.
  std::string session = folder + "express.ses";
  // The result is not tested here; the FileExists below catches a session that could not be
  // deleted and stops the run, so old routing is not taken for new.
  DeleteFileA(session.c_str());
  run.dialogue.Log("Создание управляющего файла");
  std::string script = folder + "express.do";
  if (FileExists(session.c_str()) || !WriteWhole(script, SpecScript(command))) {
    run.dialogue.Error(SpecDialogue::progress, CannotOpen(FileExists(session.c_str()) ? session : script).c_str());
    return;
  }
  run.dialogue.Log("Запуск Specctra.exe");
  // The import must come after this wait, because the session is the launched program's output.
  ExecuteAndWait(SpecCommandLine(settings.program).c_str(), folder.c_str());
  run.Reader().ImportSession(session, *run.board, commands[command]);
}
