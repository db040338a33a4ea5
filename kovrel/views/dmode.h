// DMode: the base of every interactive tool of a graphic window. The window
// hands it mouse and key events in world coordinates; the mode draws its
// overlay inverting over the document and changes the document through the
// project's undo journal. It talks to its window only through its DViewer.
#ifndef KOVREL_VIEWS_DMODE_H
#define KOVREL_VIEWS_DMODE_H

#include <cstdint>

#include "NString.h"
#include "dgeometry.h"
#include "dmodekey.h"
#include "kovdef.h"

class DContext;
class DGraphObjectPic;
class DOwnerPic;
class DUndo;
class DViewer;
struct DProp;

class KOV_EXPORT DMode {
 public:
  // Takes the journal of the document's project once; state 0.
  DMode(DViewer* viewer, DOwnerPic* document);
  DMode(const DMode&) = delete;
  DMode& operator=(const DMode&) = delete;

  // The slots, in this order.
  // state := n, then cursor, prompt and guide page, in that order.
  virtual void SetState(int n);
  virtual ~DMode();
  virtual void Activate();
  virtual void Start();
  // The document in copy mode, then the overlay inverting.
  virtual void Paint(DContext& context);
  virtual void Show(DContext& context);
  // The overlay is drawn inverting: drawing it again removes it.
  virtual void Hide(DContext& context);
  virtual void EnterPoint(DPoint point, DContext& context);
  virtual void CancelPoint(DPoint point, DContext& context);
  virtual void MovePoint(DPoint point, DContext& context);
  // Escape cancels at (0,0) and is consumed; nothing else is.
  virtual bool KeyCommand(int code, DContext& context);
  virtual bool KeyUp(int code, DContext& context);
  virtual void Refresh(DContext& context);
  virtual void Finish(DContext& context);
  virtual void BeginDrag(DPoint point, DContext& context);
  virtual void Drag(DPoint point, DContext& context);
  virtual void EndDrag(DPoint point, DContext& context);
  virtual bool CanCopy();
  virtual bool CanPaste(unsigned classMask);
  // The description of the first object under the point, depth first.
  virtual bool GetInfo(DPoint point, NCommon::NString& text);
  virtual bool Automation(int code, int a, int b, void* p);
  virtual const char* GetPrompt() = 0;
  virtual const char* GetName() = 0;
  virtual const char* GetGuideName() = 0;
  virtual int GetCursor() = 0;
  virtual int GetCommand() = 0;

  // Inserts a new object into the document as one undo action "Вставка".
  void InsertObject(DGraphObjectPic* object);
  // Asks the frame for the property bar of the kind showing prop (null: the
  // user's defaults); the frame's answer.
  int SetPropBox(int kind, DProp* prop);

  DOwnerPic* document;
  DViewer* viewer;
  int32_t state;
  DUndo* undo;
};

// A mode that runs for a while over the current mode (zoom, ruler) and paints
// that mode below its own overlay.
class KOV_EXPORT DTempMode : public DMode {
 public:
  using DMode::DMode;
  ~DTempMode() override;
  void Paint(DContext& context) override;

  // The current mode when the holder called this one; not owned.
  DMode* underlying = nullptr;
};

#endif
