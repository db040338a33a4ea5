// The walk of the local drives and the thread that runs it.
#include <windows.h>

#include <cstring>

#include "NWFile.h"
#include "dfilefinder.h"
#include "dfilefinderthread.h"

bool DFileFinder::Running() const {
  return !runEvent || WaitForSingleObject(static_cast<HANDLE>(runEvent), 1) == WAIT_OBJECT_0;
}

void DFileFinder::Scan() {
  for (char letter = 'c'; letter <= 'y' && Running(); ++letter) ScanDisk(letter);
}

void DFileFinder::ScanDisk(char letter) {
  char folder[3] = {letter, ':', 0};
  ScanDirectory(folder);
}

void DFileFinder::ScanDirectory(const char* folder) {
  Sleep(10);  // one pause per folder keeps the walk in the background
  if (!folder) return;
  size_t folderLength = std::strlen(folder);
  if (folderLength + 5 > MAX_PATH) return;
  char pattern[MAX_PATH];
  std::memcpy(pattern, folder, folderLength);
  std::memcpy(pattern + folderLength, "\\*.*", 5);
  for (NFileFinder f(pattern); f.Found() && Running(); f.Next()) {
    char name[MAX_PATH];
    std::strncpy(name, f.Name(), MAX_PATH - 1);
    name[MAX_PATH - 1] = 0;
    size_t nameLength = std::strlen(name);
    // A cut path would name another file.
    if (folderLength + 1 + nameLength > 259) continue;
    // A junction can lead back up the tree: the walk would not end.
    if (f.data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
    char path[MAX_PATH];
    std::memcpy(path, folder, folderLength);
    path[folderLength] = '\\';
    std::memcpy(path + folderLength + 1, name, nameLength + 1);
    CharLowerBuffA(path, static_cast<DWORD>(std::strlen(path)));
    CharLowerBuffA(name, static_cast<DWORD>(nameLength));
    if (f.IsFolder() && name[0] != '.') {
      ScanDirectory(path);
      continue;
    }
    for (DFileFindItem* item : items) item->Test(path, name);
  }
}

namespace {
HANDLE scanThread = nullptr;

DWORD WINAPI ScanProc(LPVOID) {
  try {
    if (fileFinder.items.Count() > 0) fileFinder.Scan();
  } catch (...) {
  }
  SetEvent(static_cast<HANDLE>(fileFinder.doneEvent));
  return 0;
}
}  // namespace

bool StartFileScan() {
  // The events come before the thread, so a frame closed at once can still stop it.
  if (!fileFinder.runEvent) fileFinder.runEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!fileFinder.doneEvent) fileFinder.doneEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!fileFinder.runEvent || !fileFinder.doneEvent || scanThread) return false;
  ResetEvent(static_cast<HANDLE>(fileFinder.doneEvent));
  SetEvent(static_cast<HANDLE>(fileFinder.runEvent));
  DWORD id;
  scanThread = CreateThread(nullptr, 0, ScanProc, nullptr, 0, &id);
  if (!scanThread) SetEvent(static_cast<HANDLE>(fileFinder.doneEvent));
  return scanThread != nullptr;
}

void StopFileScan() {
  if (!scanThread) return;
  ResetEvent(static_cast<HANDLE>(fileFinder.runEvent));
  WaitForSingleObject(static_cast<HANDLE>(fileFinder.doneEvent), INFINITE);
  CloseHandle(scanThread);
  scanThread = nullptr;
}
