#include "dviewer.h"

#include "NDef.h"
#include "dmode.h"

using NCommon::NError;

DViewer::~DViewer() {
  if (currentMode != selectMode) delete currentMode;
  delete selectMode;
  delete previousMode;
  delete tempMode;
}

void DViewer::ActivateMode(DMode* mode) {
  if (mode) mode->Activate();
}

void DViewer::Redraw() {}

void DViewer::RefreshButtons() {}

void DViewer::SetPrompt(const char*) {}

void DViewer::SetModeCursor(int) {}

DPoint DViewer::GetGrid() { return DPoint(0, 0); }

void DViewer::SetModified() {}

bool DViewer::Holds(const DMode* mode) const {
  return mode && (mode == currentMode || mode == previousMode || mode == tempMode || mode == selectMode);
}

void DViewer::SetMode(DMode* mode) {
  // A mode held already would be freed while in use or owned twice; only the
  // select mode may come back.
  if (!mode || (mode != selectMode && Holds(mode))) throw NError(0, "DViewer::SetMode");
  delete tempMode;
  tempMode = nullptr;
  if (currentMode && currentMode == selectMode) {
    currentMode = mode;
  } else if (mode == selectMode) {
    delete previousMode;
    previousMode = currentMode;
    currentMode = selectMode;
  } else {
    delete currentMode;
    currentMode = mode;
  }
  mode->Start();
  ActivateMode(mode);
}

void DViewer::SetSelectMode(DMode* mode) {
  if (!mode || Holds(mode)) throw NError(0, "DViewer::SetSelectMode");
  // The temporary mode runs over the current mode, which changes now; a tool
  // that is current stays as the previous mode instead of being lost.
  delete tempMode;
  tempMode = nullptr;
  if (currentMode && currentMode != selectMode) {
    delete previousMode;
    previousMode = currentMode;
  }
  delete selectMode;
  currentMode = selectMode = mode;
  ActivateMode(mode);
}

void DViewer::CallMode(DTempMode* mode) {
  if (!mode || Holds(mode)) throw NError(0, "DViewer::CallMode");
  delete tempMode;
  tempMode = nullptr;
  mode->underlying = currentMode;
  mode->Start();
  tempMode = mode;
  ActivateMode(mode);
}

void DViewer::CancelMode() {
  if (tempMode) {
    delete tempMode;
    tempMode = nullptr;
    ResumeMode(currentMode);
  } else if (currentMode == selectMode) {
    if (!previousMode) return;
    currentMode = previousMode;
    previousMode = nullptr;
    ActivateMode(currentMode);
  } else {
    delete previousMode;
    previousMode = currentMode;
    currentMode = selectMode;
    ActivateMode(selectMode);
  }
}
