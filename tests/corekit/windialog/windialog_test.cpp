// Dialogs and controls under Wine, on the test templates of dialogs.rc: modal
// runs ended with real button clicks, the bound values, the error boxes of
// DlgFun and a modeless dialog on the pre-translate list.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "NDialog.h"
#include "dialogids.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

// Runs real dialogs and checks how controls move values between windows and bound variables. A
// dialog's InitDialog loads the controls and then posts WM_USER+5, whose handler runs the script
// given by the test; the script types, clicks and usually closes the dialog, which lets Execute
// return. OK stores the bound values, while Cancel or an error leaves them as they were. Modeless
// dialogs go through Create instead, join preTranslateList, and belong to the window or the caller
// depending on how they are closed.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

std::string Text(HWND dlg, int id) { return kovtest::WindowText(GetDlgItem(dlg, id)); }
// Makes the button notify its dialog before the call returns, so a script can check the effect on
// the next line.
void Click(HWND dlg, int id) { SendMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }
// Setting the text of an edit also raises its change notification, so linked controls react as
// they do to typing.
void Type(HWND dlg, int id, const char* text) { SetDlgItemTextA(dlg, id, text); }

struct Hook {
  int id;  // 0 for no control
  int code;
};

class AllDialog : public NDialog {
 public:
  AllDialog()
      : NDialog(IDD_ALL), label(IDC_LABEL, this, "Метка диалога"), name(IDC_NAME, this, &nameText),
        buffer(IDC_BUFFER, this, bufferText, sizeof bufferText), number(IDC_NUMBER, this, &num, 0, 10),
        spin(IDC_SPIN, this, &number), real(IDC_REAL, this, &fl), radio(IDC_RADIO, this, 3, &radioIndex),
        check(IDC_CHECK, this, &checked), list(IDC_LIST, this, &listIndex), find(IDC_FIND, this, &findText, &list),
        combo(IDC_COMBO, this, &comboIndex) {
    // The list and the edit refer to each other. The edit is constructed later and gets the list's
    // address there, so the opposite link is made here.
    list.SetLink(&find);
    lstrcpyA(bufferText, "старый");
  }
  void InitDialog() override {
    // The entries must be in place before the base class loads the controls, because an index
    // cannot be selected in an empty list.
    for (const char* s : {"Альфа", "Бета", "Гамма"}) list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    for (const char* s : {"x", "y", "z"}) combo.Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    NDialog::InitDialog();
    // Posted, not sent, so the script runs from the message loop once initialisation is over. If
    // loading throws, this line is never reached.
    PostMessageA(hWnd, WM_USER + 5, 0, 0);
  }
  bool WmUser5(WPARAM, LPARAM) override {
    if (script) script(*this);
    return true;
  }
  // A null control is recorded as id 0, so commands that no control claims can be looked up too.
  void ControlCommand(NControl* c, int code, long) override { hooks.push_back({c ? c->GetId() : 0, code}); }
  void Changed() override { ++changes; }
  bool Heard(int id, int code) const {
    for (const Hook& h : hooks)
      if (h.id == id && h.code == code) return true;
    return false;
  }

  // The bound variables are declared before the controls that hold their addresses, so they are
  // built first and destroyed last.
  NCommon::NString nameText{"Пётр"};
  // Room for 15 characters and the terminator, which decides where the long text typed in the OK
  // test is cut.
  char bufferText[16];
  // Outside the control's range, so the edit shows "-" instead of a number.
  int num = -1;
  double fl = 1.25;
  int radioIndex = 1;
  bool checked = false;
  int listIndex = 0;
  NCommon::NString findText;
  int comboIndex = 0;
  std::vector<Hook> hooks;
  int changes = 0;
  std::function<void(AllDialog&)> script;

  NStaticControl label;
  NEditControl name;
  NEditControl buffer;
  NNumberControl number;
  NScrollControl spin;
  NFloatControl real;
  NRadioControl radio;
  NCheckControl check;
  NListBoxControl list;
  NEditControl find;
  NComboBoxControl combo;
};

// Hides the dialog (so the only visible dialog-class window is the box), then throws.
template <class E>
void FailVisibly(HWND dlg, kovtest::BoxWatch* box, E e) {
  ShowWindow(dlg, SW_HIDE);
  // Started before the throw, since nothing after the throw runs here.
  kovtest::WatchForBox(box);
  throw e;
}

}  // namespace

TEST(NDialog, OkStoresEveryBoundValue) {
  AllDialog d;
  d.script = [](AllDialog& d) {
    HWND h = d.GetHWND();
    EXPECT_EQ(Text(h, IDC_LABEL), "Метка диалога");
    EXPECT_EQ(Text(h, IDC_NAME), "Пётр");
    EXPECT_EQ(Text(h, IDC_BUFFER), "старый");
    EXPECT_EQ(Text(h, IDC_NUMBER), "-");
    EXPECT_EQ(Text(h, IDC_REAL), "1.25");
    EXPECT_EQ(d.radio.GetCur(), 1);
    EXPECT_EQ(d.list.Send(LB_GETCURSEL), 0);
    Type(h, IDC_NAME, "Иван");
    Type(h, IDC_BUFFER, "очень длинный буфер");
    Type(h, IDC_NUMBER, "7");
    // A comma is accepted as the decimal separator, so this is stored as 2.5.
    Type(h, IDC_REAL, "2,5");
    Click(h, IDC_RADIO + 2);
    Click(h, IDC_CHECK);
    Type(h, IDC_FIND, "Бе");  // the linked list follows the typed text
    // "Бе" is the beginning of the second entry, so index 1 becomes selected without touching the
    // list.
    EXPECT_EQ(d.list.Send(LB_GETCURSEL), 1);
    d.combo.Send(CB_SETCURSEL, 2);
    EXPECT_FALSE(kovtest::SaveScreenshot(h, "windialog").empty());
    Click(h, IDOK);
  };
  // Execute blocks until the script closes the dialog; it returns 1 for OK and 0 for Cancel.
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_STREQ(d.nameText.Text(), "Иван");
  EXPECT_STREQ(d.bufferText, "очень длинный б") << "at most size - 1 characters";
  EXPECT_EQ(d.num, 7);
  EXPECT_DOUBLE_EQ(d.fl, 2.5);
  EXPECT_EQ(d.radioIndex, 2);
  EXPECT_TRUE(d.checked);
  EXPECT_EQ(d.listIndex, 1);
  EXPECT_STREQ(d.findText.Text(), "Бе");
  EXPECT_EQ(d.comboIndex, 2);
  EXPECT_TRUE(d.Heard(IDC_CHECK, 0));
  // The click went to the third button, id 108, but is reported under 106, the id of the group.
  EXPECT_TRUE(d.Heard(IDC_RADIO, 0)) << "a radio group hears its buttons by the first id";
  EXPECT_GT(d.changes, 0);
}

TEST(NDialog, CancelLeavesTheValues) {
  AllDialog d;
  d.script = [](AllDialog& d) {
    Type(d.GetHWND(), IDC_NAME, "Иван");
    Type(d.GetHWND(), IDC_NUMBER, "3");
    Click(d.GetHWND(), IDC_CHECK);
    Click(d.GetHWND(), IDCANCEL);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 0);
  EXPECT_STREQ(d.nameText.Text(), "Пётр");
  // The typed 3 was never stored, so the starting value is still there.
  EXPECT_EQ(d.num, -1);
  EXPECT_FALSE(d.checked);
  EXPECT_STREQ(d.bufferText, "старый");
}

namespace {
class LogControl : public NControl {
 public:
  // Uses id 0, as it only logs when the dialog calls it and needs no window of its own.
  LogControl(NDialog* d, const char* name, std::string* log) : NControl(0, d), name(name), log(log) {}
  void Load() override { *log += std::string("L") + name; }
  void Store() override { *log += std::string("S") + name; }
  const char* name;
  std::string* log;
};

class SmallDialog : public NDialog {
 public:
  SmallDialog()
      : NDialog(IDD_SMALL), a(this, "A", &log), b(this, "B", &log), c(this, "C", &log),
        edit(IDC_TEMPLATE, this, &text) {}
  void InitDialog() override {
    NDialog::InitDialog();
    PostMessageA(hWnd, WM_USER + 5, 0, 0);
  }
  bool WmUser5(WPARAM, LPARAM) override {
    if (script) script(*this);
    return true;
  }
  bool WmUser6(WPARAM, LPARAM) override {
    // Counted before the hook can throw, so failed calls are included.
    ++calls;
    if (fail) fail(*this);
    return true;
  }
  ~SmallDialog() override {
    // The flag belongs to the test and outlives the object, so deletion can be seen from outside.
    if (deleted) *deleted = true;
  }
  std::string log;
  NCommon::NString text;
  LogControl a, b, c;
  NEditControl edit;
  std::function<void(SmallDialog&)> script, fail;
  bool* deleted = nullptr;
  int calls = 0;
};
}  // namespace

TEST(NDialog, ControlsLoadAndStoreLastConstructedFirst) {
  SmallDialog d;
  d.script = [](SmallDialog& d) { Click(d.GetHWND(), IDOK); };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  // The controls are constructed A, B, C, so loading visits C, B, A and storing does the same.
  EXPECT_EQ(d.log, "LCLBLASCSBSA");
  EXPECT_STREQ(d.text.Text(), "template") << "an empty string keeps the template text and stores it";
}

TEST(NNumberControl, StepsWithinItsBounds) {
  AllDialog d;
  d.script = [](AllDialog& d) {
    HWND h = d.GetHWND();
    HWND bar = GetDlgItem(h, IDC_SPIN);
    // The scroll message goes to the dialog; the bar's handle in lParam tells which control it
    // concerns.
    auto up = [&] { SendMessageA(h, WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(bar)); };
    auto down = [&] { SendMessageA(h, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar)); };
    EXPECT_EQ(Text(h, IDC_NUMBER), "-");
    up();
    EXPECT_EQ(Text(h, IDC_NUMBER), "1") << "\"-\" reads as 0";
    EXPECT_EQ(d.num, 1) << "a step stores";
    EXPECT_TRUE(d.Heard(IDC_SPIN, WM_VSCROLL));
    Type(h, IDC_NUMBER, "9");
    up();
    // The upper bound 10 is exclusive: a step up from 9 would reach it and is refused. The lower
    // bound 0 can be reached.
    EXPECT_EQ(Text(h, IDC_NUMBER), "9");
    Type(h, IDC_NUMBER, "1");
    down();
    EXPECT_EQ(Text(h, IDC_NUMBER), "0");
    down();
    EXPECT_EQ(Text(h, IDC_NUMBER), "0");
    // A value below the range is displayed as "-" too.
    d.number.Show(-3);
    EXPECT_EQ(Text(h, IDC_NUMBER), "-");
    Click(h, IDCANCEL);
  };
  d.Execute(nullptr, &program);
}

TEST(NControl, TextConversionsAndLists) {
  AllDialog d;
  d.script = [](AllDialog& d) {
    HWND h = d.GetHWND();
    d.real.SetFloat(0.5);
    EXPECT_EQ(Text(h, IDC_REAL), "0.5");
    Type(h, IDC_REAL, "3,75");
    EXPECT_DOUBLE_EQ(d.real.GetFloat(), 3.75);
    Type(h, IDC_REAL, "abc");
    EXPECT_EQ(d.real.GetFloat(), 0.0);
    Type(h, IDC_REAL, "10 кОм");
    // The prefix "к" in front of the given unit multiplies by 1000, so 10 becomes 10000;
    // SetSIValue does the reverse and shows 1500 as 1.5.
    EXPECT_DOUBLE_EQ(d.real.GetSIValue("Ом"), 10000.0);
    d.real.SetSIValue(1500, "Ом");
    EXPECT_EQ(Text(h, IDC_REAL), "1.5 кОм");
    d.number.SetInt(-12, true);
    EXPECT_EQ(d.number.GetInt(true), -12);
    Type(h, IDC_NUMBER, "x");
    // Text that is not a number reads as 0.
    EXPECT_EQ(d.number.GetInt(true), 0);

    // A selection change writes the entry into the linked edit.
    d.list.Send(LB_SETCURSEL, 2);
    // LB_SETCURSEL does not notify the parent, so the selection change is sent by hand.
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(h, IDC_LIST)));
    EXPECT_EQ(Text(h, IDC_FIND), "Гамма");
    EXPECT_TRUE(d.Heard(IDC_LIST, 1));
    // Matches the beginning of an entry and selects it in the list box; -1 means no match.
    EXPECT_EQ(d.list.SelectString("Ал"), 0);
    EXPECT_EQ(d.list.SelectString("Ю"), -1);
    EXPECT_EQ(d.combo.SelectString("z"), 2);
    EXPECT_EQ(d.combo.Send(CB_GETCURSEL), 0) << "the combo box only finds";
    NCommon::NString s;
    d.combo.GetItemText(s, 1);
    EXPECT_STREQ(s.Text(), "y");
    // A 400-character entry, to show that GetItemText returns long entries whole.
    std::string longEntry(400, 'q');
    d.list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(longEntry.c_str()));
    d.list.GetItemText(s, 3);
    EXPECT_EQ(std::string(s.Text()), longEntry);
    d.list.Next();
    d.list.Prev();

    d.list.Send(LB_SETCURSEL, 2);
    d.list.Next();
    // There are four entries by now, so index 3 is the last one and the next step wraps to 0.
    EXPECT_EQ(d.list.Send(LB_GETCURSEL), 3);
    d.list.Next();
    EXPECT_EQ(d.list.Send(LB_GETCURSEL), 0) << "wraps";
    d.list.Prev();
    EXPECT_EQ(d.list.Send(LB_GETCURSEL), 3);
    d.list.Send(LB_RESETCONTENT);
    d.list.Next();  // no entries: nothing changes
    EXPECT_EQ(d.list.Send(LB_GETCURSEL), LB_ERR);

    for (int k = 0; k < 3; ++k) SendDlgItemMessageA(h, IDC_RADIO + k, BM_SETCHECK, 0, 0);
    // With no button checked the result is 3, the number of buttons, one past the last valid
    // index.
    EXPECT_EQ(d.radio.GetCur(), 3);
    d.radio.SetCur(0);
    // Stepping back from the first button wraps to the last, index 2.
    d.radio.Prev();
    EXPECT_EQ(d.radio.GetCur(), 2);
    EXPECT_NERROR(d.radio.SetCur(3), 0, "NRadioControl.SetCur:Ошибка аргумента");

    // An id that no control claims reaches the hook with no control.
    SendMessageA(h, WM_COMMAND, 4321, 0);
    EXPECT_TRUE(d.Heard(0, 4321));
    Click(h, IDCANCEL);
  };
  d.Execute(nullptr, &program);
}

TEST(NListBoxControl, DoubleClickConfirms) {
  AllDialog d;
  d.script = [](AllDialog& d) {
    d.list.Send(LB_SETCURSEL, 2);
    // The double click both stores the selected index and ends the dialog as OK does.
    SendMessageA(d.GetHWND(), WM_COMMAND, MAKEWPARAM(IDC_LIST, LBN_DBLCLK), 0);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_EQ(d.listIndex, 2);
}

TEST(DlgFun, AnErrorEndsAModalDialogWithAnOwnerlessBox) {
  // Here a text hides the code, so the error with code 5 shows its text alone, unlike the window
  // handler's "T : 5". Kind 1 throws an int to reach the unknown-error message.
  struct Case {
    int kind;
    NCommon::NError e;
    const char* text;
  } cases[] = {
      {0, NCommon::NError(0, "Сбой диалога"), "Сбой диалога"},
      {0, NCommon::NError(5, "Только текст"), "Только текст"},
      {0, NCommon::NError(7, nullptr), "Код ошибки: 7"},
      {1, NCommon::NError(), "DlgFun:неизвестная ошибка"},
  };
  for (const Case& c : cases) {
    AllDialog d;
    kovtest::BoxWatch box;
    d.script = [&](AllDialog& d) {
      // Typed before the failure, to prove that a dialog ended by an error stores nothing.
      Type(d.GetHWND(), IDC_NAME, "не сохранится");
      if (c.kind == 0) FailVisibly(d.GetHWND(), &box, c.e);
      FailVisibly(d.GetHWND(), &box, 42);
    };
    EXPECT_EQ(d.Execute(nullptr, &program), 0);
    kovtest::JoinBoxWatch();
    EXPECT_TRUE(box.seen) << c.text;
    EXPECT_EQ(box.caption, "Ошибка!");
    EXPECT_EQ(box.text, c.text);
    EXPECT_STREQ(d.nameText.Text(), "Пётр");
  }
}

TEST(DlgFun, AnErrorWhileInitialisingEndsTheDialog) {
  AllDialog d;
  d.radioIndex = 5;  // outside the group of three
  bool ran = false;
  d.script = [&](AllDialog&) { ran = true; };
  kovtest::BoxWatch box;
  // Started here because the error comes while Execute initialises the dialog, before a script
  // could start the watcher.
  kovtest::WatchForBox(&box);
  EXPECT_EQ(d.Execute(nullptr, &program), 0);
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(box.seen);
  EXPECT_EQ(box.text, "NRadioControl.SetCur:Ошибка аргумента");
  // Gives a wrongly posted script message the chance to arrive before ran is checked.
  kovtest::PumpMessages(50);
  EXPECT_FALSE(ran);
}

namespace {
struct Help : NHelpSystem {
  void ShowContext(int c) override { seen.push_back("context " + std::to_string(c)); }
  void ShowTopic(const char* t) override { seen.push_back(std::string("topic ") + t); }
  std::vector<std::string> seen;
};
class TopicDialog : public AllDialog {
 public:
  const char* GetHelpTopic() override { return "WDTopic"; }
};
}  // namespace

TEST(NDialog, HelpGoesToTheCurrentProgram) {
  Help help;
  program.SetHelpSystem(&help);
  AllDialog d;
  d.script = [](AllDialog& d) {
    Click(d.GetHWND(), IDHELP);
    HELPINFO hi = {};
    hi.cbSize = sizeof hi;
    // A help request for a control passes the control's id, 101, while the Help button passes the
    // dialog's own id, 100.
    hi.iCtrlId = IDC_NAME;
    SendMessageA(d.GetHWND(), WM_HELP, 0, reinterpret_cast<LPARAM>(&hi));
    Click(d.GetHWND(), IDCANCEL);
  };
  d.Execute(nullptr, &program);
  // A dialog that names a topic is asked for by that topic in place of its id.
  TopicDialog t;
  t.script = [](AllDialog& d) {
    Click(d.GetHWND(), IDHELP);
    Click(d.GetHWND(), IDCANCEL);
  };
  t.Execute(nullptr, &program);
  // The program is global and help is local, so the pointer has to be removed before the test
  // ends.
  program.SetHelpSystem(nullptr);
  ASSERT_EQ(help.seen.size(), 3u);
  EXPECT_EQ(help.seen[0], "context 100");
  EXPECT_EQ(help.seen[1], "context 101");
  EXPECT_EQ(help.seen[2], "topic WDTopic");
}

TEST(NDialog, ModelessDialogShowsErrorsAndDeletesItself) {
  bool deleted = false;
  // Allocated with new, because a modeless dialog deletes itself when its window is destroyed.
  SmallDialog* d = new SmallDialog;
  d->deleted = &deleted;
  d->Create(nullptr, &program);
  HWND h = d->GetHWND();
  ASSERT_TRUE(h);
  EXPECT_EQ(preTranslateList.IndexOf(d), 0);
  kovtest::PumpMessages(50);

  // Built by hand, without a loop: a Tab key aimed at the dialog's edit, which the dialog should
  // take as navigation.
  MSG key = {};
  key.hwnd = GetDlgItem(h, IDC_TEMPLATE);
  key.message = WM_KEYDOWN;
  key.wParam = VK_TAB;
  EXPECT_EQ(PreTranslateInList(preTranslateList, &key), 0) << "the dialog takes its keyboard messages";

  kovtest::BoxWatch box;
  d->fail = [&](SmallDialog& d) { FailVisibly(d.GetHWND(), &box, NCommon::NError(0, "Ошибка окна свойств")); };
  SendMessageA(h, WM_USER + 6, 0, 0);
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(box.seen);
  EXPECT_EQ(box.text, "Ошибка окна свойств");
  ASSERT_TRUE(IsWindow(h)) << "a modeless dialog stays open";
  EXPECT_FALSE(deleted);
  // Disarms the hook, so the second message shows that the dialog still works after the error.
  d->fail = nullptr;
  SendMessageA(h, WM_USER + 6, 0, 0);
  EXPECT_EQ(d->calls, 2) << "and usable";

  DestroyWindow(h);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(preTranslateList.Count(), 0);

  // Closed with NWindow::Destroy, the object stays with the caller.
  bool deleted2 = false;
  SmallDialog* e = new SmallDialog;
  e->deleted = &deleted2;
  e->Create(nullptr, &program);
  e->Destroy();
  EXPECT_FALSE(deleted2);
  EXPECT_EQ(preTranslateList.Count(), 0);
  // Destroy closed the window but left the object, so here the caller has to delete it.
  delete e;
  EXPECT_TRUE(deleted2);
}

TEST(NDialog, ArgumentErrors) {
  // Never opened: the calls on it fail on their null arguments before a window is created.
  AllDialog d;
  EXPECT_NERROR(d.Execute(nullptr, nullptr), 0, "NDialog.Execute: Не указан модуль для загрузки диалога");
  EXPECT_NERROR(d.Create(nullptr, nullptr), 0, "Не указан модуль для загрузки диалога");
  EXPECT_NERROR(d.Insert(nullptr), 0, "NDialog.Insert: не указан элемент для вставки");
  EXPECT_NERROR(NButtonControl(5, nullptr), 0, "NControl.NControl:не указан родительский диалог");
}
