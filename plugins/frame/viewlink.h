// ViewLink: the document window a plug-in command came from, as the command
// reaches it: the window's own commands sent or posted to it. A command without
// a window (null link) still runs; it only has nobody to tell.
#ifndef KOVREL_PLUGIN_VIEWLINK_H
#define KOVREL_PLUGIN_VIEWLINK_H

class ViewLink {
 public:
  // The graphic window's command numbers that plug-ins use.
  enum { endMode = 106, deleteSelection = 126, selectAll = 127, fitWindow = 135, redraw = 160 };

  virtual ~ViewLink() {}
  // WM_COMMAND sent (the window has handled it on return) or posted.
  virtual void Send(int command) = 0;
  virtual void Post(int command) = 0;
  // The client area repainted later, without erasing.
  virtual void Invalidate() = 0;
};

// Before a command rebuilds the open document: its mode ended, everything
// selected and deleted through the window's own commands (so with undo).
void EmptyView(ViewLink* view);
// After the new content is built: the document fitted into the window.
void FitView(ViewLink* view);
// After texts were placed.
void RedrawView(ViewLink* view);
// After an import changed objects in place.
void RepaintView(ViewLink* view);

#endif
