// WindowViewLink: the ViewLink of a command's view window (DSelectResultEx's
// window); with no window nothing is sent.
#ifndef KOVREL_PLUGIN_WINDOWVIEWLINK_H
#define KOVREL_PLUGIN_WINDOWVIEWLINK_H

#include "NWindow.h"
#include "viewlink.h"

class WindowViewLink : public ViewLink {
 public:
  explicit WindowViewLink(NWindow* window) : window(window) {}
  void Send(int command) override;
  void Post(int command) override;
  void Invalidate() override;

 private:
  HWND Handle() const;
  NWindow* window;
};

#endif
