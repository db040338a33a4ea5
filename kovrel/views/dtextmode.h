// DTextMode: places new free texts and edits the text that lies under a
// click. BehindTextIterator finds that text among the document's direct
// children; DrawTextModeIterator draws the document without the edited object.
#ifndef KOVREL_VIEWS_DTEXTMODE_H
#define KOVREL_VIEWS_DTEXTMODE_H

#include <cstdint>

#include "NString.h"
#include "dprop.h"
#include "dtextualmode.h"
#include "downerpic.h"

class DGraphObjectPic;

class KOV_EXPORT BehindTextIterator : public DBaseIterator<DBasePic> {
 public:
  BehindTextIterator(DPoint point, NCommon::NString& text, DTextProp& prop)
      : last(nullptr), answer(0), point(point), text(text), prop(prop) {}
  // Stops at the first graphic object with a text under the point.
  bool operator()(DBasePic* object) override;

  DGraphObjectPic* last;
  int32_t answer;  // the part code: 1 for a text found
  DPoint point;
  NCommon::NString& text;
  DTextProp& prop;
};

class KOV_EXPORT DrawTextModeIterator : public DownIterator {
 public:
  DrawTextModeIterator(DGraphObjectPic* skip, DContext& context) : skip(skip), context(context) {}
  bool OnLeaf(DBasePic* object) override;

  DGraphObjectPic* skip;
  DContext& context;
};

class KOV_EXPORT DTextMode : public DTextualMode {
 public:
  // States: waiting for a click, editing a text of the document, typing a new one.
  enum { stWait = 0, stEdit = 1, stType = 2 };

  DTextMode(DViewer* viewer, DOwnerPic* document);

  void Activate() override;
  // The document without the edited object, then the editor.
  void Paint(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  void EndEdit(int result) override;
  int GetPropKind() override;
  void SetProp(DProp& prop) override;

  DGraphObjectPic* object;  // of the document, not owned; null for a new text
  int32_t part;             // the part code the object answered
  DProp prop;               // the properties of the edited text
  NCommon::NString found;
};

#endif
