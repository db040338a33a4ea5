// The element lists' save dialog, boxes and viewer.
#include "wlisthost.h"

#include <shellapi.h>

#include "NFileOpenSave.h"
#include "NWindow.h"

// A null folder becomes an empty string. The program folder is joined to the file name with no
// separator added, so a null one leaves the relative name "descrgrp.inr".
WListHost::WListHost(NWindow* owner, const char* templatesFolder, const char* programFolder)
    : parent(owner), templates(templatesFolder ? templatesFolder : ""),
      groupFile(std::string(programFolder ? programFolder : "") + "descrgrp.inr"),
      boxes(owner ? owner->GetHWND() : nullptr) {}

bool WListHost::AskOutput(NCommon::NString& path) {
  NFileOpenSave dialog("Введите имя файла для перечня", "*.rtf|*.rtf|", "", OFN_HIDEREADONLY, parent, currentProgram);
  // On false, path keeps the value the caller passed in.
  if (!dialog.ExecuteSave()) return false;
  path = dialog.FileName();
  return true;
}

void WListHost::OpenResult(const char* path) {
  ShellExecuteA(parent ? parent->GetHWND() : nullptr, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
}
