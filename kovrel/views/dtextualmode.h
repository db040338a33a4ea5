// DTextualMode: the base of the modes in which the user types a text in place.
// It owns at most one editor, routes keys, clicks and drags to it, draws it as
// part of its overlay and hands the finished text to EndEdit.
#ifndef KOVREL_VIEWS_DTEXTUALMODE_H
#define KOVREL_VIEWS_DTEXTUALMODE_H

#include "dcontext.h"
#include "deditor.h"
#include "dmode.h"

class KOV_EXPORT DTextualMode : public DMode {
 public:
  DTextualMode(DViewer* viewer, DOwnerPic* document);
  // Deletes the editor.
  ~DTextualMode() override;

  void Activate() override;
  void Show(DContext& context) override;
  // With an editor a click accepts the text.
  void EnterPoint(DPoint point, DContext& context) override;
  // With an editor: the first right click restores a changed text, the next cancels.
  void CancelPoint(DPoint point, DContext& context) override;
  // Moves to a new point cost one hide, MoveTo and one show.
  void MovePoint(DPoint point, DContext& context) override;
  // Every key, character and edit command goes to the editor while one exists.
  bool KeyCommand(int code, DContext& context) override;
  bool KeyUp(int code, DContext& context) override;
  void Refresh(DContext& context) override;
  void Finish(DContext& context) override;
  void BeginDrag(DPoint point, DContext& context) override;
  void Drag(DPoint point, DContext& context) override;
  void EndDrag(DPoint point, DContext& context) override;
  bool CanCopy() override;
  // Only plain text is pasted.
  bool CanPaste(unsigned classMask) override;

  // The slots after DMode's, in this order.
  // The editing ended: 0 cancelled, 1 accepted.
  virtual void EndEdit(int result) = 0;
  virtual int GetPropKind() = 0;
  virtual void SetProp(DProp& prop) = 0;
  virtual void MoveTo(DPoint point);

  // A new editor from the viewer, the text fully selected.
  void StartEdit(const char* text, DTextProp& prop);
  // Ends the editing unless the editor goes on (2).
  void Dispatch(int result);
  void DeleteEditor();

  // The clipboard's plain-text bit of a class mask.
  enum { plainTextClass = 0x20000000 };

  DPoint last;
  DEditor* editor;

 protected:
  // Erases the editor, runs the call, and draws it again if it still exists.
  template <class Call>
  void Redrawing(DContext& context, Call call) {
    context.SetInvertMode();
    editor->Draw(context);
    call();
    if (!editor) return;
    context.SetInvertMode();
    editor->Draw(context);
  }
};

#endif
