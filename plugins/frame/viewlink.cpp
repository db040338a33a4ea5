/*
 * Turns requests about the document into window commands.
 */
#include "viewlink.h"

void EmptyView(ViewLink* view) {
  if (!view) return;
  // Sent, not posted: each step must be finished before the next one and before the caller builds
  // new content.
  view->Send(ViewLink::endMode);
  view->Send(ViewLink::selectAll);
  view->Send(ViewLink::deleteSelection);
}

void FitView(ViewLink* view) {
  if (view) view->Post(ViewLink::fitWindow);
}

void RedrawView(ViewLink* view) {
  if (view) view->Post(ViewLink::redraw);
}

void RepaintView(ViewLink* view) {
  if (view) view->Invalidate();
}
