// The dialogs before an export and the replacing write of its file.
#include "pdifoutput.h"

#include <cstring>

#include "NFileOpenSave.h"
#include "NProgram.h"
#include "NWFile.h"
#include "wdeditlayers.h"

namespace {

// A null parent becomes a null owner, and MessageBoxA then shows a box that has no owner window.
HWND Owner(NWindow* parent) { return parent ? parent->hWnd : nullptr; }

}  // namespace

bool ChoosePdifOutput(DUserOperator& writer, NWindow* parent, const char* filter, const char* ext, char* lastFolder,
                      std::string& target) {
  MessageBoxA(Owner(parent),
              "Осторожно! PCAD не понимает длинных имен и русских букв. Будьте внимательны и не задавайте длинных "
              "имен и русских букв.",
              "Внимание!", MB_OK | MB_ICONINFORMATION);
  // The dialog gets the writer's own table by address, so the names edited there are the ones the
  // export uses. A cancel here or in the file dialog returns before lastFolder and target are
  // touched.
  WDEditLayers layers(&writer.layerNames);
  if (layers.Execute(parent, currentProgram) != IDOK) return false;
  NFileOpenSave save("Введите имя файла для сохранения", filter, lastFolder, 0, parent, currentProgram);
  if (!save.ExecuteSave()) return false;
  char folder[DUserOperator::pathSize] = {0};
  save.GetFolder(folder);
  // strncpy adds no terminator when the source fills the whole count, so the last byte is set by
  // hand. The caller's buffer must hold pathSize characters.
  std::strncpy(lastFolder, folder, DUserOperator::pathSize - 1);
  lastFolder[DUserOperator::pathSize - 1] = 0;
  target = DUserOperator::TargetPath(save.FileName(), ext);
  return true;
}

bool WritePdifOutput(DUserOperator& writer, NWindow* parent, const std::string& target,
                     const std::function<void()>& body) {
  std::string path = DUserOperator::OutputPath(target);
  try {
    NWFile file(path.c_str(), NFileMode::genericWrite, 0, nullptr, NFileMode::createAlways, NFileMode::attributeNormal,
                nullptr);
    writer.Open(file);
    body();
    writer.Finish();
    file.Close();
    return true;
  } catch (const NCommon::FileError&) {
    // The file is local to the try block, so it is already destroyed when a handler runs; Drop has
    // to manage without it.
    writer.Drop();
    std::string text = "Ошибка записи файла \"" + path + "\"";
    MessageBoxA(Owner(parent), text.c_str(), "Ошибка!", MB_OK | MB_ICONERROR);
    return false;
  } catch (...) {
    // The bare throw passes the same exception on with its type unchanged, after the writer has
    // been dropped here too.
    writer.Drop();
    throw;
  }
}
