/*
 * Runs the DXF export command: ShortEnter checks its inputs, OpenOutput asks for the form and the
 * target, and DxfWriteFile produces the file. Bad input is either thrown as NError or told in a
 * message box through Refuse, while a cancelled dialog just answers commandFailed. The chosen form
 * and folder outlive the command, so the next export starts from them.
 */
#include "exportdxf.h"

#include <windows.h>

#include "KovObj.h"
#include "NFileOpenSave.h"
#include "commandresult.h"
#include "dxfgraph.h"
#include "dxfoutput.h"
#include "wdversion.h"

int ExportDXF::version = dxfR12;

namespace {

const char errorCaption[] = "Ошибка!";

int Refuse(NWindow* parent, const char* text) {
  MessageBoxA(parent->GetHWND(), text, errorCaption, MB_OK);
  return commandFailed;
}

}  // namespace

ExportDXF::ExportDXF() : DxfExport(currentProgram) {}

int ExportDXF::ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) {
  if (!parent) throw NCommon::NError(errNoParent, "dxfwriter");
  if (!result || !result->document) return Refuse(parent, "Внутренняя ошибка! ExportDXF::Enter");
  if (!currentProgram) return Refuse(parent, "Нет инициализации! ExportDXF::Enter");
  DGraphTopPic* document = DCast<DGraphTopPic>(result->document);
  if (!document) throw NCommon::NError(dxfErrCast, "KovObj");
  // Only the four kinds have a layout: no dialog and no empty file for another.
  int kind = document->GetObjType();
  if (kind != otSymbol && kind != otPrt && kind != otSheet && kind != otPlate) return commandFailed;
  std::string path;
  if (!OpenOutput(parent, document->GetName(), path)) return commandFailed;
  int answer = commandFailed;
  // answer is passed on only for a file that was written; the other outcomes ignore it.
  switch (DxfWriteFile(path.c_str(), version, *document, answer)) {
    case DxfWritten::written: return answer;
    case DxfWritten::notOpened: return commandFailed;
    case DxfWritten::failed: {
      std::string text = "Ошибка записи файла \"" + path + "\"";
      return Refuse(parent, text.c_str());
    }
  }
  return commandFailed;
}

bool ExportDXF::OpenOutput(NWindow* parent, const char* name, std::string& path) {
  // The dialog edits a copy, so cancelling it leaves version alone. Once confirmed, the new form
  // is kept even if the file dialog is then cancelled.
  int chosen = version;
  if (WDVersion(&chosen).Execute(parent, currentProgram) != 1) return false;
  version = chosen == dxfR2000 ? dxfR2000 : dxfR12;
  NFileOpenSave dialog("Укажите файл для сохранения:", "Файлы DXF|*.dxf|Все файлы|*.*|",
                       settings.folder[0] ? settings.folder : nullptr, 0, parent, currentProgram);
  // Cuts a long document name to the field, terminator included.
  lstrcpynA(dialog.FileName(), name ? name : "", sizeof dialog.fileName);
  if (!dialog.ExecuteSave()) return false;
  dialog.GetFolder(settings.folder);
  path = DxfOutputPath(dialog.FileName());
  return true;
}
