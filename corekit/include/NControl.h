// Dialog controls: NControl reaches a dialog item (or a window of its own) and
// moves one bound variable into the item (Load) and back (Store).
#ifndef KOVREL_NCONTROL_H
#define KOVREL_NCONTROL_H

#include "NWindow.h"

class NDialog;

class NControl : public NWindow {
 public:
  // A free-standing control over its own window.
  explicit NControl(HWND h);
  // A dialog item; it joins the dialog's control list.
  NControl(int id, NDialog* dialog, NControl* link = nullptr);
  ~NControl() override {}

  HWND GetHWND() override;
  virtual bool IsId(int id) { return id == this->id; }
  virtual void SetText(const char* text);
  virtual void Load() {}
  virtual void Store() {}
  virtual void Next() {}
  virtual void Prev() {}
  // Index of the entry selected for text, -1 when none.
  virtual int SelectString(const char* text) { return -1; }
  virtual bool OnCommand(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool OnNotify(NMHDR* nm) { return false; }
  virtual bool OnVScroll(WPARAM wParam) { return false; }
  virtual bool OnHScroll(WPARAM wParam) { return false; }

  void GetText(NCommon::NString& s);
  void SetInt(int value, bool isSigned = true);
  int GetInt(bool isSigned = true);
  void SetFloat(double value);
  double GetFloat();
  void SetSIValue(double value, const char* unit);
  double GetSIValue(const char* unit);

  // The item's window, null when there is none (never throws).
  HWND ItemWindow();
  // A message to the item (or the own window).
  LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  int GetId() const { return id; }
  NDialog* GetDialog() const { return dialog; }
  NControl* GetLink() const { return link; }
  void SetLink(NControl* c) { link = c; }

  NControl* next;        // next control of the dialog's list
  NControl* nextOnPage;  // next control of the same tab page
  NDialog* dialog;
  int id;
  NControl* link;

 protected:
  bool InDialog() const;
  // The text of the item, at most n - 1 characters.
  void ReadText(char* buf, int n);
};

class NButtonControl : public NControl {
 public:
  NButtonControl(int id, NDialog* dialog, NControl* link = nullptr) : NControl(id, dialog, link) {}
};

class NStaticControl : public NControl {
 public:
  NStaticControl(int id, NDialog* dialog, const char* text = nullptr, NControl* link = nullptr)
      : NControl(id, dialog, link), text(text) {}
  void Load() override;
  const char* text;
};

class NEditControl : public NControl {
 public:
  NEditControl(int id, NDialog* dialog, NCommon::NString* string, NControl* link = nullptr);
  NEditControl(int id, NDialog* dialog, char* buffer, int size, NControl* link = nullptr);
  void Load() override;
  void Store() override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetBuffer() const;

  NCommon::NString* string;
  char* buffer;
  int size;

 protected:
  // Edits bound to something else: no string, no buffer.
  NEditControl(int id, NDialog* dialog, NControl* link);
};

// An int between min and max; a negative value is "not set" and shows as "-".
class NNumberControl : public NEditControl {
 public:
  NNumberControl(int id, NDialog* dialog, int* value, int min, int max, NControl* link = nullptr);
  void Load() override;
  void Store() override;
  void Next() override;
  void Prev() override;
  void Show(int v);

  int* value;
  int min;
  int max;
};

class NFloatControl : public NEditControl {
 public:
  NFloatControl(int id, NDialog* dialog, double* value, NControl* link = nullptr);
  void Load() override;
  void Store() override;
  double* value;
};

class NCheckControl : public NControl {
 public:
  NCheckControl(int id, NDialog* dialog, bool* value, NControl* link = nullptr)
      : NControl(id, dialog, link), value(value) {}
  void Load() override;
  void Store() override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  bool* value;
};

// count radio buttons with the consecutive ids id .. id + count - 1.
class NRadioControl : public NControl {
 public:
  NRadioControl(int id, NDialog* dialog, int count, int* value, NControl* link = nullptr)
      : NControl(id, dialog, link), count(count), value(value) {}
  bool IsId(int i) override { return i >= id && i < id + count; }
  void Load() override;
  void Store() override;
  void Next() override;
  void Prev() override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  void SetCur(int i);
  // Index of the checked button; count when none is.
  int GetCur();

  int count;
  int* value;
};

class NListBoxControl : public NControl {
 public:
  NListBoxControl(int id, NDialog* dialog, int* value, NControl* link = nullptr)
      : NControl(id, dialog, link), value(value) {}
  void Load() override;
  void Store() override;
  void Next() override;
  void Prev() override;
  int SelectString(const char* text) override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  virtual int SetCurSel(int i);
  virtual void DoubleClicked();
  virtual void SelectionChanged(int index);
  void GetItemText(NCommon::NString& s, int index);
  int* value;
};

class NComboBoxControl : public NControl {
 public:
  NComboBoxControl(int id, NDialog* dialog, int* value, NControl* link = nullptr)
      : NControl(id, dialog, link), value(value) {}
  void Load() override;
  void Store() override;
  void Next() override;
  void Prev() override;
  int SelectString(const char* text) override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  virtual void DoubleClicked();
  virtual void SelectionChanged(int index);
  void GetItemText(NCommon::NString& s, int index);
  int* value;
};

// Scroll arrows that step a neighbouring control: up is Next, down is Prev.
class NScrollControl : public NControl {
 public:
  NScrollControl(int id, NDialog* dialog, NControl* target, NControl* link = nullptr)
      : NControl(id, dialog, link), target(target) {}
  bool OnVScroll(WPARAM wParam) override;
  bool OnHScroll(WPARAM wParam) override { return OnVScroll(wParam); }
  NControl* target;
};

#endif
