// Saving and loading project files with the wait cursor and the user's messages.
#include "wfunctions.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "NWFile.h"
#include "wframe.h"
#include "wprojectwindow.h"
#include "wuserconfig.h"

namespace {

// Writes project files, reads them back and words the failures for the user. Saving throws the
// finished text to its caller, while loading shows its own message boxes and answers false or
// null. The overload that takes a path opens the file, wraps it in a stream and leaves the reading
// and the reporting of load errors to the stream overload.
const char* const kModule = "wfunctions";
const char* const errorCaption = "Ошибка!";
const char* const warningCaption = "Внимание!";
const char* const kRepaired = "Связи объектов в файле были нарушены и исправлены. Проект изменен.";

// The wait cursor while a file is read or written; the old one comes back however it ends.
class WaitCursor {
 public:
  // SetCursor returns the cursor it replaces, which the destructor puts back.
  WaitCursor() : old(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(old); }
  // A copy would restore the old cursor a second time, possibly too early.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR old;
};

HWND Handle(NWindow* w) { return w ? w->GetHWND() : nullptr; }

}  // namespace

const char* FileErrorText(const char* head, const char* path, unsigned long reason, const char* tail) {
  static char text[1000];
  char why[400] = "";
  // System texts may hold insert marks such as %1, and no arguments are passed for them, hence
  // IGNORE_INSERTS. When no text is found, the bare number is shown instead.
  if (reason && !FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, reason, 0, why,
                                sizeof why, nullptr))
    std::snprintf(why, sizeof why, "Системная ошибка %lu.", reason);
  // The system's texts end with a line break of their own.
  size_t n = std::strlen(why);
  while (n > 0 && (why[n - 1] == '\n' || why[n - 1] == '\r' || why[n - 1] == ' ')) why[--n] = 0;
  // Each optional part brings its own line break, so an absent one leaves no blank line: head A,
  // path B, reason 0 and no tail give A and then "B" on the second line.
  std::snprintf(text, sizeof text, "%s\n\"%s\"%s%s%s%s", head ? head : "", path ? path : "", why[0] ? "\n" : "", why,
                tail ? "\n" : "", tail ? tail : "");
  return text;
}

bool SaveProjectFile(DProjectPic* project, const char* path) {
  if (!project || !path) throw NCommon::NError(__LINE__, kModule);
  WaitCursor wait;
  // A failed file drops its replacement as the error leaves: the old file stays.
  NWFile file;
  try {
    file.OpenEx(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    {
      // The inner block destroys the stream before the file is closed.
      DStream stream(file);
      project->Save(11, stream);
    }
    // Closing puts the new file in place: a failure there is a failed save.
    file.Close();
  } catch (const NCommon::FileError& e) {
    // The code is fetched first, before the calls that build the text can change it.
    DWORD reason = NWFile::LastSystemError();
    throw NCommon::FileError(e.code, FileErrorText("Не могу записать файл!", path, reason, e.text));
  }
  RefreshButtonWindows();
  return true;
}

bool LoadProjectFile(NWindow* owner, DProjectPic* project, DStream& stream, const char* path) {
  const char* text = nullptr;
  char message[400];
  bool repaired = false;
  {
    // This block ends before any message box opens, so the user answers it with the normal cursor.
    WaitCursor wait;
    try {
      // Thrown inside the try, so a null project is reported like a failed load instead of
      // escaping to the caller.
      if (!project) throw NCommon::NError(__LINE__, kModule);
      project->Load(stream);
      // A load that mended links leaves the project modified: the user is told once.
      repaired = project->modified != 0;
    } catch (const NCommon::FileError&) {
      std::snprintf(message, sizeof message, "Не могу прочитать файл \"%s\"!", path ? path : "");
      text = message;
    } catch (const NCommon::NError& e) {
      // A null text marks success below, so an error without words becomes an empty string and
      // still counts as a failure.
      text = e.text ? e.text : "";
    } catch (...) {
      text = "Не известная ошибка!";
    }
  }
  if (!text) {
    if (repaired) MessageBoxA(Handle(owner), kRepaired, warningCaption, MB_OK);
    return true;
  }
  MessageBoxA(Handle(owner), text, errorCaption, MB_OK);
  return false;
}

DProjectPic* LoadProjectFile(NWindow* owner, const char* path, bool showErrors) {
  if (!owner) throw NCommon::NError(__LINE__, kModule);
  NWFile file;
  try {
    file.OpenEx(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  } catch (const NCommon::OpenFileError&) {
    DWORD reason = NWFile::LastSystemError();
    if (showErrors)
      MessageBoxA(Handle(owner), FileErrorText("Не могу открыть файл!", path, reason), errorCaption, MB_OK);
    return nullptr;
  } catch (const NCommon::FileError&) {
    DWORD reason = NWFile::LastSystemError();
    if (showErrors)
      MessageBoxA(Handle(owner), FileErrorText("Не могу прочитать файл!", path, reason), errorCaption, MB_OK);
    return nullptr;
  }
  DStream stream(file);
  DProjectPic* project = new (std::nothrow) DProjectPic(GetCurrentUserName(), false);
  // The nothrow new turns lack of memory into the program's own error type.
  if (!project) throw NCommon::NError(__LINE__, kModule);
  if (LoadProjectFile(owner, project, stream, path)) return project;
  stream.FreeBlanks();
  delete project;
  return nullptr;
}

void GetProjectFileName(char* buffer, DProjectPic* project) {
  WFrame* frame = GetKovrelWindow();
  WProjectWindow* window = frame ? frame->GetProjectWindow() : nullptr;
  if (!buffer || !project || !window) return;
  for (int i = 0; i < window->projects.Count(); ++i)
    if (window->projects[i].project == project) {
      // A name longer than 259 characters is cut so that the terminator fits.
      std::snprintf(buffer, 260, "%s", ProjectFileName(window->projects[i].path));
      return;
    }
}
