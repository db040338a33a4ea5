// The standard open/save dialog, set up from a title, a filter written with a
// trailing separator ("*.rtf|*.rtf|") and an initial folder.
#ifndef KOVREL_NFILEOPENSAVE_H
#define KOVREL_NFILEOPENSAVE_H

#include <windows.h>
#include <commdlg.h>

struct NResursString;
class NWindow;
class NProgram;

class NFileOpenSave {
 public:
  // Title from the current program's string titleId, filter from the
  // application program's string filterId (empty when missing: no filter).
  NFileOpenSave(int titleId, int filterId, const char* initialFolder, int flags, NWindow* owner, NProgram* program);
  // The title is used as given (not copied); the owner may be null.
  NFileOpenSave(const char* title, const char* filter, const char* initialFolder, int flags, NWindow* owner,
                NProgram* program);
  NFileOpenSave(const NFileOpenSave&) = delete;
  NFileOpenSave& operator=(const NFileOpenSave&) = delete;
  ~NFileOpenSave();

  bool ExecuteOpen();
  bool ExecuteSave();
  // The folder of the chosen path with its final backslash (empty when none).
  void GetFolder(char* dst);
  // The chosen path; the caller may preset it before Execute.
  char* FileName() { return fileName; }
  const char* FileTitle() const { return fileTitle; }

  OPENFILENAMEA ofn;
  char fileName[260];
  char fileTitle[260];
  char filter[260];
  HWND owner;
  NProgram* program;
  NResursString* title;

 private:
  void Prepare(const char* titleText, const char* initialFolder, int flags);
};

#endif
