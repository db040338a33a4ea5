/*
 * Runs an export from the menu command to the final message. A command picks the document type and
 * the matching save method; Export casts the document, asks for the target, has the writer produce
 * the PDF file and then hands the target to RunPdifin. That step starts pdifin.exe directly or,
 * for a board, through a batch file, and judges success by the target file itself. The program's
 * path comes from the settings, which a path found on the machine may fill, after a question or
 * when the configuration is saved.
 */
#include "dpcadexport.h"

#include <windows.h>

#include <fstream>
#include <vector>

#include "KovObj.h"
#include "NWindow.h"
#include "commandresult.h"
#include "duseroperator.h"
#include "executeandwait.h"
#include "pdifoutput.h"

namespace {

HWND Owner(NWindow* parent) { return parent ? parent->hWnd : nullptr; }

void Box(NWindow* parent, const std::string& text, const char* caption) {
  MessageBoxA(Owner(parent), text.c_str(), caption, MB_OK);
}

// Asked once a run: a later find is not offered again.
bool foundAsked = false;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The names of the pad stacks the batch copies in that pdifin's folder lacks.
std::vector<std::string> CopiedNew(const std::string& folder) {
  // The folder is joined to the names as it is, so it has to end with its separator. With no pad
  // stacks to be found the list is empty and the batch copies nothing.
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "intcmpdr\\*.ps").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !Exists(folder + data.cFileName))
      names.push_back(data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

// Whether path was written at or after since.
bool WrittenSince(const std::string& path, const FILETIME& since) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  // A file that is missing or cannot be queried counts as not written.
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
  return CompareFileTime(&data.ftLastWriteTime, &since) >= 0;
}

}  // namespace

DPCADExport::DPCADExport() : PdifExport(currentProgram) {}

int DPCADExport::ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) {
  // The index has to follow the order of the items: 0 symbol, 1 part, 2 sheet, 3 board. An unknown
  // command returns 0, so it is not reported as done.
  switch (ListingSwitch(command)) {
    case 0: CmExportSymbol(parent, result); return commandDone;
    case 1: CmExportPart(parent, result); return commandDone;
    case 2: CmExportSheet(parent, result); return commandDone;
    case 3: CmExportBoard(parent, result); return commandDone;
    default: return 0;
  }
}

void DPCADExport::SaveConfig(NCommon::NFile& file) {
  std::string found;
  // A usable found path is taken without a question, and before the base class writes the
  // settings, so that it is saved with them.
  if (FoundPath(found) && RunProgramUsable(found)) TakePath(found);
  PdifExport::SaveConfig(file);
}

// The item index selects the filter, extension and message texts, and 3 also selects the batch
// route. A document of another type, a cancelled choice or a failed write ends the export before
// pdifin is started.
template <class T>
void DPCADExport::Export(NWindow* parent, DSelectResultEx* result, int item, int error,
                         void (DUserOperator::*save)(T&, const std::string&)) {
  if (!parent || !result) throw NCommon::NError(error, "pdifwriter");
  T* document = DCast<T>(result->document);
  if (!document) return;
  DUserOperator writer;
  std::string target;
  if (!ChoosePdifOutput(writer, parent, PdifFilter(item), PdifTargetExtension(item), settings.folder, target)) return;
  if (!WritePdifOutput(writer, parent, target, [&] { (writer.*save)(*document, target); })) return;
  RunPdifin(target, item, parent, item == 3);
}

void DPCADExport::CmExportSymbol(NWindow* parent, DSelectResultEx* result) {
  Export<DSymbolPic>(parent, result, 0, errSymbol, &DUserOperator::SaveSymbol);
}
void DPCADExport::CmExportPart(NWindow* parent, DSelectResultEx* result) {
  Export<DPrtPic>(parent, result, 1, errPart, &DUserOperator::SavePart);
}
void DPCADExport::CmExportSheet(NWindow* parent, DSelectResultEx* result) {
  Export<DSheetPic>(parent, result, 2, errSheet, &DUserOperator::SaveSheet);
}
void DPCADExport::CmExportBoard(NWindow* parent, DSelectResultEx* result) {
  Export<DPlatePic>(parent, result, 3, errBoard, &DUserOperator::SaveBoard);
}

void DPCADExport::TakeFoundPath(NWindow* parent) {
  std::string found;
  if (!FoundPath(found) || foundAsked || !RunProgramUsable(found)) return;
  // Set only once the question is about to be shown, so a find that is not usable does not use up
  // the one question of the run.
  foundAsked = true;
  std::string text = "Найдена программа " + RunQuoted(found) + ". Использовать её для преобразования?";
  if (MessageBoxA(Owner(parent), text.c_str(), "Внимание!", MB_YESNO | MB_ICONQUESTION) == IDYES) TakePath(found);
}

void DPCADExport::RunPdifin(const std::string& target, int item, NWindow* parent, bool board) {
  const char* kind = PdifKindText(item);
  std::string pdf = DUserOperator::OutputPath(target);
  // Comes before the settings are read, as a yes to its question fills in the program used below.
  TakeFoundPath(parent);
  std::string program = settings.program;
  if (program.empty()) return Box(parent, PdifUnknownText(pdf, kind), "Внимание!");
  // Nothing runs with a path the interpreter would read as more than a path.
  std::string folder = RunFolderOf(program);
  std::string batch = RunFolderOf(pdf) + "kovpcad.bat";
  // The batch's lines go through cmd: there its paths keep clear of its operators too.
  bool safe = board ? RunFolderSafe(pdf) && RunFolderSafe(target) && RunFolderSafe(batch)
                    : RunPathSafe(pdf) && RunPathSafe(target);
  // Checked before the batch file is created, so a refused path leaves only the PDF file behind.
  if (!RunProgramUsable(program) || !safe) return Box(parent, PdifFailedText(pdf, kind), "Ошибка!");
  std::string line = PdifCommandLine(program, pdf, target);
  if (board) {
    // cmd reads a batch in the OEM code page: Cyrillic folders must reach it so.
    std::string text = PdifBatchText(program, pdf, target, CopiedNew(folder));
    CharToOemBuffA(text.c_str(), &text[0], static_cast<DWORD>(text.size()));
    std::ofstream out(batch, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the run, so that cmd finds the complete text on disk.
    out.close();
    line = RunQuoted(batch);
  }
  FILETIME start;
  // Taken before the start, so a target left by an earlier export is older than this and does not
  // pass for a new result.
  GetSystemTimeAsFileTime(&start);
  // The program's folder is the working folder, which the batch's relative pad stack names depend
  // on.
  bool ran = ExecuteAndWait(line.c_str(), folder.empty() ? nullptr : folder.c_str());
  // A finished run alone is not enough: the target must also have been written since the start, or
  // the failure message is shown.
  if (ran && WrittenSince(target, start)) return Box(parent, PdifDoneText(target), "Внимание!");
  Box(parent, PdifFailedText(pdf, kind), "Ошибка!");
}
