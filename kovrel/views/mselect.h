// DSelectMode: the home mode of a graphic window. It selects by point and by
// band, moves the selection by dragging, copies it by dragging with Ctrl,
// turns it a quarter, deletes it, places pasted objects and keeps the property
// bar in step with what is selected. What needs the window or the clipboard
// (slots 26 to 32) the window's subclass supplies; here they do nothing.
#ifndef KOVREL_VIEWS_MSELECT_H
#define KOVREL_VIEWS_MSELECT_H

#include <cstdint>

#include "KovObj.h"
#include "dmode.h"

// A copy iterator: each visit inserts a moved copy of the object into the
// document and puts the copy into its target selection. Its creator's caller
// deletes it.
class KOV_EXPORT DCopyIterator : public DBaseIterator<DGraphObjectPic> {
 public:
  virtual ~DCopyIterator();
};

// Selects every unmasked object below the walked owner that lies under the point.
class KOV_EXPORT SelectPointIterator : public DownIterator {
 public:
  SelectPointIterator(DPoint point, DSelectorPic& set) : point(point), set(&set) {}
  bool OnLeaf(DBasePic* object) override;

  DPoint point;
  DSelectorPic* set;
};

// Selects every unmasked object below the walked owner that the rectangle crosses.
class KOV_EXPORT SelectRectIterator : public DownIterator {
 public:
  SelectRectIterator(const DRect& rect, DSelectorPic& set) : rect(rect), set(&set) {}
  bool OnLeaf(DBasePic* object) override;

  DRect rect;
  DSelectorPic* set;
};

class KOV_EXPORT MoveIterator : public DBaseIterator<DGraphObjectPic> {
 public:
  explicit MoveIterator(DPoint offset) : offset(offset) {}
  bool operator()(DGraphObjectPic* object) override;

  DPoint offset;
};

class KOV_EXPORT SetPropIterator : public DBaseIterator<DGraphObjectPic> {
 public:
  explicit SetPropIterator(DProp& prop) : prop(&prop) {}
  bool operator()(DGraphObjectPic* object) override;

  DProp* prop;
};

// Journals each object's state into the open undo action.
class KOV_EXPORT DISaveState : public DBaseIterator<DGraphObjectPic> {
 public:
  bool operator()(DGraphObjectPic* object) override;
};

class KOV_EXPORT DrawCopyIterator : public DBaseIterator<DGraphObjectPic> {
 public:
  explicit DrawCopyIterator(DContext& context) : context(&context) {}
  bool operator()(DGraphObjectPic* object) override;

  DContext* context;
};

// Moves each object, whole, into the target selection.
class KOV_EXPORT SelectAllGraphIterator : public DBaseIterator<DGraphObjectPic> {
 public:
  explicit SelectAllGraphIterator(DSelectorPic& set) : set(&set) {}
  bool operator()(DGraphObjectPic* object) override;

  DSelectorPic* set;
};

// Draws objects moved by an offset, every layer turned into one layer.
class KOV_EXPORT DLayerOffsetConverter : public DConverter {
 public:
  DLayerOffsetConverter(DPoint offset, int layer) : offset(offset), layer(layer) {}

  void ConvertPoint(DPoint& p) override;
  void ConvertLayerId(int& l) override;

  DPoint offset;
  int32_t layer;
};

// The description of the object under the pointer, one for the program: the
// modes that show it in the prompt share it.
KOV_EXPORT NCommon::NString& InfoText();

// Runs an iterator over the objects of a selection in order (or the last
// first), reading the count afresh at each step; false when it stopped.
KOV_EXPORT bool ForEachSelected(DSelectorPic& set, DBaseIterator<DGraphObjectPic>& iterator, bool backwards = false);

class KOV_EXPORT DSelectMode : public DMode {
 public:
  enum State { stNone = 0, stRect = 1, stPresent = 2, stCopy = 3, stMove = 4, stPaste = 7 };
  // The hit flags of CheckPoint.
  enum { hitUnselected = 1, hitSelected = 2 };
  enum { command = 106 };
  // The pseudo-layer of the overlay: the band, the selection and the copies.
  enum { layerOverlay = -13 };
  // The quarter turn, counter-clockwise.
  enum { quarterTurn = 90000 };

  DSelectMode(DViewer* viewer, DOwnerPic* document);
  // Releases a selection still present.
  ~DSelectMode() override;

  void Activate() override;
  void Start() override;
  void Paint(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void MovePoint(DPoint point, DContext& context) override;
  bool KeyCommand(int code, DContext& context) override;
  bool KeyUp(int code, DContext& context) override;
  void Refresh(DContext& context) override;
  void BeginDrag(DPoint point, DContext& context) override;
  void Drag(DPoint point, DContext& context) override;
  void EndDrag(DPoint point, DContext& context) override;
  bool CanCopy() override;
  bool CanPaste(unsigned classMask) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  // The window's slots, 26 to 32.
  virtual DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy);
  virtual void CopyClipboard();
  // True when the clipboard gave a copy source and a paste project.
  virtual bool PasteClipboard();
  virtual void PopupMenu();
  virtual void Duplicate();
  virtual void EditParameters();
  virtual void Numerate();

  // The hit flags at the point; the prompt shows the object's description there.
  int CheckPoint(DPoint point);
  void UpdateProps();
  // The only place where moves are completed.
  void Deselect(bool update);
  // Before the journal goes back: a selection at rest is released (its moves
  // complete inside their own action) so that nothing undone stays selected.
  void ReleaseForUndo();
  // The property bar kind of a set of class bits.
  static int PropBoxKindOf(unsigned classes);

  void BeginRect(DPoint point, DContext& context);
  void DragRect(DPoint point, DContext& context);
  void EndRect(DPoint point, DContext& context);
  void DrawRubberRect(DContext& context);
  void BeginMove(DPoint point, DContext& context);
  void DragMove(DPoint point, DContext& context);
  void EndMove(DPoint point, DContext& context);
  void BeginCopy(DPoint point, DContext& context);
  void DragCopy(DPoint point, DContext& context);
  void StopCopy(DPoint point, DContext& context);
  void InsertCopy(int dx, int dy);
  void DrawCopy(DContext& context);
  void DrawSelection(DContext& context);
  void PaintSelection(DContext& context);
  void PaintCopy(DContext& context);
  void DeleteSelection();
  void SelectAll();
  void Copy();
  void Paste();
  void EnterPaste(DPoint point);
  void CancelPaste();
  void Turn(DContext& context);

  // The selection's anchor of copies.
  DPoint GetReference() const;
  void SetReference(DPoint point);

  DProp props;
  DSelectorPic selection;
  NCommon::NPointerVector<DSheetNetPic> touchedNets;
  DPoint first;
  DPoint second;
  DPoint pointer;
  int32_t hits;
  uint8_t shift;
  uint8_t ctrl;
  // The mode's own selection during a Ctrl-drag or a duplicate, the pasted
  // selection during a paste; null otherwise.
  DSelectorPic* copySource;
  // The project read from the clipboard during a paste; owned.
  DProjectPic* pasteProject;
};

#endif
