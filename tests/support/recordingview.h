// RecordingView: a plug-in command's view window that notes what reaches it,
// "send 106 post 135 invalidate ". For the plug-ins' tests (it needs the frame's
// viewlink.h).
#ifndef KOVREL_TEST_RECORDINGVIEW_H
#define KOVREL_TEST_RECORDINGVIEW_H

#include <string>

#include "viewlink.h"

namespace kovtest {

class RecordingView : public ViewLink {
 public:
  void Send(int command) override { log += "send " + std::to_string(command) + " "; }
  void Post(int command) override { log += "post " + std::to_string(command) + " "; }
  void Invalidate() override { log += "invalidate "; }
  std::string log;
};

}  // namespace kovtest

#endif
