// NFileOpenSave over GetOpenFileName/GetSaveFileName.
#include "NFileOpenSave.h"

#include <cstring>

#include "NDef.h"
#include "NModule.h"
#include "NPath.h"
#include "NWindow.h"

namespace {
const char* const kModule = "winfileopensave";
enum { errNoBuffer = 93, errTooLong = 97 };
const DWORD kRecordSize = 76;  // the record as older systems know it
}  // namespace

NFileOpenSave::NFileOpenSave(int titleId, int filterId, const char* initialFolder, int flags, NWindow* owner_,
                             NProgram* program_)
    : ofn(), owner(owner_ ? owner_->GetHWND() : nullptr), program(program_), title(nullptr) {
  fileName[0] = fileTitle[0] = filter[0] = 0;
  title = new NResursString(titleId, currentProgram);
  HINSTANCE inst = applicationProgram ? applicationProgram->GetInstance() : nullptr;
  if (LoadStringA(inst, static_cast<UINT>(filterId), filter, sizeof filter) <= 0) filter[0] = 0;
  Prepare(title->Text(), initialFolder, flags);
}

// Only the filter is copied. titleText and initialFolder go into ofn as bare pointers, so the
// caller must keep them alive until the dialog has run.
NFileOpenSave::NFileOpenSave(const char* titleText, const char* filterText, const char* initialFolder, int flags,
                             NWindow* owner_, NProgram* program_)
    : ofn(), owner(owner_ ? owner_->GetHWND() : nullptr), program(program_), title(nullptr) {
  fileName[0] = fileTitle[0] = filter[0] = 0;
  if (filterText) {
    size_t n = std::strlen(filterText);
    if (n > sizeof filter - 1) n = sizeof filter - 1;
    std::memcpy(filter, filterText, n);
    filter[n] = 0;
  }
  Prepare(titleText, initialFolder, flags);
}

NFileOpenSave::~NFileOpenSave() { delete title; }

// Expects filter to be filled already. With "Text|*.txt|" the separator is '|', each one becomes a
// zero, and the NUL after the last gives the closing double zero. ofn then points into this
// object's own arrays, so a copied object would still refer to the first one's buffers.
void NFileOpenSave::Prepare(const char* titleText, const char* initialFolder, int flags) {
  size_t n = std::strlen(filter);
  if (n > 0) {
    // The last character is the separator; the list ends with a double zero.
    char sep = filter[n - 1];
    for (size_t i = 0; i < n; ++i)
      if (filter[i] == sep) filter[i] = 0;
  }
  std::memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = kRecordSize;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = n > 0 ? filter : nullptr;
  ofn.nFilterIndex = 0;
  ofn.lpstrFile = fileName;
  ofn.nMaxFile = sizeof fileName;
  ofn.lpstrFileTitle = fileTitle;
  ofn.nMaxFileTitle = sizeof fileTitle;
  ofn.lpstrInitialDir = initialFolder;
  ofn.lpstrTitle = titleText;
  ofn.Flags = static_cast<DWORD>(flags);
}

// False means either that the user cancelled or that the dialog failed; the two are not told
// apart.
bool NFileOpenSave::ExecuteOpen() { return GetOpenFileNameA(&ofn) != 0; }
bool NFileOpenSave::ExecuteSave() { return GetSaveFileNameA(&ofn) != 0; }

// dst must hold 257 bytes: up to 256 characters and a NUL. If FindFileName points at index 8 of
// fileName, the first 8 characters are copied. A longer folder throws before dst is touched.
void NFileOpenSave::GetFolder(char* dst) {
  if (!dst) throw NCommon::NError(errNoBuffer, kModule);
  size_t n = static_cast<size_t>(FindFileName(fileName) - fileName);
  if (n > 256) throw NCommon::NError(errTooLong, kModule);
  std::memcpy(dst, fileName, n);
  dst[n] = 0;
}
