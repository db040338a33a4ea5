// The element lists' platform on Windows: the save dialog, the message boxes
// and the viewer registered for RTF.
#ifndef KOVREL_REPORTS_WIN_WLISTHOST_H
#define KOVREL_REPORTS_WIN_WLISTHOST_H

#include <string>

#include "dflisting.h"
#include "rwinplatform.h"

class NWindow;

class WListHost : public ListHost {
 public:
  // The folders end in a backslash.
  WListHost(NWindow* parent, const char* templatesFolder, const char* programFolder);
  const char* TemplatesFolder() override { return templates.c_str(); }
  const char* GroupFile() override { return groupFile.c_str(); }
  bool AskOutput(NCommon::NString& path) override;
  void ShowError(const char* text) override { boxes.ShowError(text); }
  // ShellExecute "open", shown normally: a hidden viewer would look as if
  // nothing had happened.
  void OpenResult(const char* path) override;

 private:
  NWindow* parent;
  std::string templates;
  std::string groupFile;
  RMessageBoxOwner boxes;
};

#endif
