// A ViewLink that writes down what a plug-in command tells its window:
// "send 106 post 135 " and so on.
#ifndef KOVREL_TEST_RECORDINGVIEW_H
#define KOVREL_TEST_RECORDINGVIEW_H

#include <string>

#include "viewlink.h"

class RecordingView : public ViewLink {
 public:
  void Send(int command) override { log += "send " + std::to_string(command) + " "; }
  void Post(int command) override { log += "post " + std::to_string(command) + " "; }
  void Invalidate() override { log += "invalidate "; }
  std::string log;
};

#endif
