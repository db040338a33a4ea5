// DEditor: edits one line of text in place, in the style and at the place
// where the text will stand. It never touches the document: the mode that owns
// it takes the finished text. The clipboard is the window's: a window-bound
// editor overrides Copy and Paste and uses SelectedText and PasteText.
#ifndef KOVREL_VIEWS_DEDITOR_H
#define KOVREL_VIEWS_DEDITOR_H

#include <cstddef>
#include <cstdint>

#include "NString.h"
#include "dgeometry.h"
#include "dprop.h"
#include "kovdef.h"

// windows.h turns SetProp into SetPropA; the editor's slot keeps its name.
#ifdef SetProp
#undef SetProp
#endif

class DContext;

class KOV_EXPORT DEditor {
 public:
  // What KeyCommand, Click and Revert answer.
  enum { edCancel = 0, edAccept = 1, edGoOn = 2 };

  // The properties are taken whole, anchor included; the initial text is
  // kept for Revert and starts fully selected, so typing replaces it.
  DEditor(const DTextProp& prop, int step, int capacity, const char* text);
  DEditor(const DEditor&) = delete;
  DEditor& operator=(const DEditor&) = delete;

  // The slots, in this order.
  virtual ~DEditor();
  // The text, the caret and the selection; drawn inverting by the modes.
  virtual void Draw(DContext& context);
  // Takes the style, never the anchor; unset and mixed values are skipped.
  virtual void SetProp(const DTextProp& prop);
  virtual int Click(DPoint point);
  // 0 when the text is the initial one, else the initial text back, all of
  // it selected, and 2.
  virtual int Revert();
  virtual int KeyCommand(int code);
  // Releases Shift and Ctrl (0); any other code answers 1.
  virtual int KeyUp(int code);
  virtual void BeginDrag(DPoint point);
  virtual void Drag(DPoint point);
  virtual void EndDrag(DPoint point);
  // No clipboard here: a window-bound editor provides one.
  virtual void Copy();
  virtual void Cut();
  virtual void Paste();
  virtual void SelectAll();
  virtual const char* GetText();

  // Capacity at least n; the text is kept.
  void Resize(int n);
  // Replaces the selection by s (insert mode) or writes s over what follows
  // the caret (overwrite mode); the caret ends behind s, and s stays selected
  // when keepSelected is set.
  void Insert(const char* s, bool keepSelected);
  void SetText(const char* s, bool keepSelected);
  void DeleteSelection();
  // Applied only for 0 <= a < length and a <= b <= length; the caret goes to b.
  void SetSelection(int a, int b);
  // Moves the caret, clamped to the text; extend grows or shrinks the
  // selection from its fixed side.
  void MoveCaret(int delta, bool extend);

  // For the clipboard of a window-bound editor: the selected characters, and
  // the insertion of a clipboard block (up to its first line feed, a carriage
  // return before it dropped, never beyond size bytes) in place of the selection.
  NCommon::NString SelectedText() const;
  void PasteText(const char* block, size_t size);

  bool HasSelection() const { return selStart != selEnd; }

  DTextProp textProp;
  int32_t step;
  int32_t capacity;
  int32_t caret;
  int32_t length;
  int32_t selStart;
  int32_t selEnd;
  uint8_t insert;
  uint8_t shift;
  uint8_t ctrl;
  char* buffer;
  NCommon::NString initial;

 private:
  // Makes room for n more characters at the caret.
  void Room(int n);
  void InsertChars(const char* s, int n, bool keepSelected);
  // The x offset of a character position from the left of the text.
  int64_t Advance(int position) const;
};

#endif
