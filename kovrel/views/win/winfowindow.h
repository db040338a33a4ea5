// The information page of a project: its remark shown as a hypertext page. The
// remark comes from the project file, so its links only reach the shell through
// the class library's check; no page, play file or program is followed.
#ifndef KOVREL_WINFOWINDOW_H
#define KOVREL_WINFOWINDOW_H

#include "NHTextViewer.h"
#include "NString.h"
#include "wobjectwindow.h"

class DProjectPic;

class WInfoWindow : public NHTextViewer, public WObjectView {
 public:
  explicit WInfoWindow(HWND h) : NHTextViewer(h), project(nullptr) {}

  void Go(const char* link) override;
  void OnLink(const char* link) override { Go(link); }
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;

  DProjectPic* project;
  NCommon::NString remark;  // the shown text, kept alive for the viewer
};

#endif
