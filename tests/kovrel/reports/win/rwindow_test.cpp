// The text-document window in a frame of the test's own process: typing and
// a new row written back on every path, the stamp field's limit, the clipboard
// in three formats, the refused bodies, the pages and the print of a range on
// the recording target.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "KovObj.h"
#include "NMenu.h"
#include "framefixture.h"
#include "projectwriter.h"
#include "rwindow.h"
#include "testprinttarget.h"
#include "userconfig.h"
#include "wprintjob.h"

namespace {

using namespace framefixture;
using kovtest::Bytes;
using kovtest::FormBody;
using kovtest::FormText;
using kovtest::StampedForm;

// Drives real document windows with the messages that keys, menu and mouse would cause, then
// compares the stored body, the clipboard, the page layout or the recording target's log. Typed
// text lives in the window's buffer and reaches the document's content only on a commit, a
// deactivation or the closing of its tab, so a test does one of these before it expects a changed
// Body. Layout and caret come later still, from posted messages and from painting, which is why
// tests pump messages or call UpdateWindow before reading them. One frame and its project serve
// the whole suite.
std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Without the cast a Cyrillic byte, negative as a signed char, would be sign-extended into a wrong
// character code.
void Type(HWND w, const char* text) {
  for (const char* p = text; *p; ++p) SendMessageA(w, WM_CHAR, static_cast<unsigned char>(*p), 1);
}

// A sent WM_KEYDOWN does not change the thread's key state, so the modifier goes to the window as
// a message of its own, down before the key and up after it.
void Key(HWND w, UINT key, UINT modifier = 0) {
  if (modifier) SendMessageA(w, WM_KEYDOWN, modifier, 1);
  SendMessageA(w, WM_KEYDOWN, key, 1);
  if (modifier) SendMessageA(w, WM_KEYUP, modifier, 1);
}

// Rows of four fields whose second field holds lines line ends.
FormText TallRows(int rows, int lines) {
  std::string text = StampedForm({"АБВГ.001"}, {}).Text();
  // Cuts the three characters of the closing <p>, which is put back once the rows are in.
  text.resize(text.size() - 3);  // the text end comes after the rows
  for (int r = 0; r < rows; ++r) {
    text += "<a5>1<c20ct>";
    // With lines = 3 the field is x, x, x, y: four lines, one more than the line ends.
    for (int l = 0; l < lines; ++l) text += "x<el>";
    text += "y<c110lt><c10ct><c45lt><r>";
  }
  FormText out;
  return out.Raw(text + "<p>");
}

class DocWindow : public FrameSuite {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(StartFrame({900, 700})); }
  void TearDown() override {
    // From the last tab down, so that closing one does not shift the indexes still to come.
    for (int i = Master()->TabCount() - 1; i >= 0; --i) Master()->CloseTab(i);
    Project()->modified = 0;
  }
  DTextDocPic* Doc(const char* name, const std::string& body) {
    DTextDocPic* doc = new DTextDocPic(name, "");
    // An empty body writes nothing at all, which the window takes for a new document.
    if (!body.empty()) doc->content.Write(body.data(), static_cast<int>(body.size()));
    // Writing leaves the position at the end; a reader has to start at the first byte.
    doc->content.Seek(0, 0);
    Project()->Insert(doc);
    // Inserting must not count as a change: the tests read modified to see what the window's edits
    // do.
    Project()->modified = 0;
    return doc;
  }
  WDocWindow* Open(DTextDocPic* doc) {
    WDocWindow* w = Show<WDocWindow>(doc, 300);
    if (w) SetFocus(w->GetHWND());
    return w;
  }
};

TEST_F(DocWindow, TypedTextAndANewRowAreWrittenBackOnEveryPath) {
  std::string start = Str(FormBody(0, StampedForm({"АБВГ.001"}, {{"", "R1", "", "Резистор"}})));
  DTextDocPic* doc = Doc("Перечень", start);
  WDocWindow* w = Open(doc);
  ASSERT_TRUE(w);
  HWND h = w->GetHWND();
  EXPECT_EQ(w->formKind, 0);
  // Opening a document is not a change; the typing below is.
  EXPECT_EQ(Project()->modified, 0);
  Type(h, "12");
  Key(h, VK_RETURN, VK_CONTROL);
  EXPECT_EQ(Project()->modified, 1);
  std::string want = Str(FormBody(0, StampedForm({"АБВГ.001"}, {{"12", "R1", "", "Резистор"}, {}})));
  EXPECT_EQ(Body(doc), start);  // still the window's
  Master()->CommitProject(Project());
  EXPECT_EQ(Body(doc), want);
  // The cursor is in the new row's first field.
  Type(h, "3");
  want = Str(FormBody(0, StampedForm({"АБВГ.001"}, {{"12", "R1", "", "Резистор"}, {"3"}})));
  // The second path: deactivation alone writes the text back, without a commit.
  SendMessageA(h, WM_COMMAND, CM_DEACTIVATE, 0);
  EXPECT_EQ(Body(doc), want);
  SendMessageA(h, WM_COMMAND, CM_ACTIVATE, 0);
  // The cursor has survived the deactivation, so the 4 lands behind the 3 and the row reads 34.
  Type(h, "4");
  // The third path: closing the object's tab writes back what was typed since.
  Master()->CloseObject(doc);
  EXPECT_EQ(Body(doc), Str(FormBody(0, StampedForm({"АБВГ.001"}, {{"12", "R1", "", "Резистор"}, {"34"}}))));
  EXPECT_EQ(Master()->FindTab(doc), -1);
}

TEST_F(DocWindow, TheStampFieldRefusesWhatDoesNotFit) {
  DTextDocPic* doc = Doc("Штамп", Str(FormBody(0, StampedForm({}, {{}}))));
  WDocWindow* w = Open(doc);
  ASSERT_TRUE(w);
  // Position 0 is the start of the first stamp field, so the first field end found from there
  // equals the number of characters in it.
  w->buffer.MoveCursor(-w->buffer.Cursor(), false);
  // More letters than the field can hold. The surplus is dropped, and the exact limit depends on
  // the font, so only a range is checked before one more letter is shown to change nothing.
  for (int i = 0; i < 100; ++i) Type(w->GetHWND(), "W");
  int full = w->buffer.Find(0, RBuffer::cFieldEnd);
  EXPECT_GT(full, 5);
  EXPECT_LT(full, 100);
  Type(w->GetHWND(), "W");
  EXPECT_EQ(w->buffer.Find(0, RBuffer::cFieldEnd), full);
}

TEST_F(DocWindow, StatesClipboardAndPaste) {
  DTextDocPic* doc = Doc("Буфер", Str(FormBody(0, StampedForm({"A"}, {{"1", "R1", "", "Резистор"}}))));
  WDocWindow* w = Open(doc);
  ASSERT_TRUE(w);
  HWND h = w->GetHWND();
  EXPECT_EQ(w->GetCommandState(CM_PRINT), 1);
  EXPECT_EQ(w->GetCommandState(CM_AUTOLIST), 1);
  char item[100] = "";
  GetMenuStringA(w->GetMenu()->GetHMenu(), CM_AUTOLIST, item, sizeof item, MF_BYCOMMAND);
  EXPECT_STREQ(item, "Создать перечень автоматически");
  // Nothing is selected yet, so there is nothing to copy, cut or delete.
  EXPECT_EQ(w->GetCommandState(CM_COPY), 0);
  EXPECT_EQ(w->GetCommandState(CM_CUT), 0);
  EXPECT_EQ(w->GetCommandState(CM_DELETE), 0);
  // The clipboard belongs to the whole session; text left by another program would enable the
  // paste.
  ASSERT_TRUE(OpenClipboard(h));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(w->GetCommandState(CM_PASTE), 0);

  // Shift+Delete over "R1".
  int field = w->buffer.Find(w->buffer.Cursor(), RBuffer::cFieldEnd);
  // One past the first field's end is the start of the second, and the two characters selected
  // there are "R1".
  w->buffer.MoveCursor(field + 1 - w->buffer.Cursor(), false);
  w->buffer.MoveCursor(2, true);
  EXPECT_EQ(w->GetCommandState(CM_CUT), 1);
  Key(h, VK_DELETE, VK_SHIFT);
  EXPECT_EQ(w->GetCommandState(CM_PASTE), 1);
  ASSERT_TRUE(OpenClipboard(h));
  // Registering a name again returns the same number, so these match the formats the window has
  // put there.
  UINT own = RegisterClipboardFormatA("QTR_ClipBoard"), rtf = RegisterClipboardFormatA("Rich Text Format");
  EXPECT_TRUE(IsClipboardFormatAvailable(own));
  EXPECT_TRUE(IsClipboardFormatAvailable(rtf));
  HGLOBAL text = GetClipboardData(CF_TEXT);
  ASSERT_TRUE(text);
  // The handle stays the clipboard's, so the bytes are copied before CloseClipboard. The size
  // takes in the closing null, which is checked and removed below.
  std::string plain(static_cast<const char*>(GlobalLock(text)), GlobalSize(text));
  GlobalUnlock(text);
  HGLOBAL rich = GetClipboardData(rtf);
  std::string rtfText(static_cast<const char*>(GlobalLock(rich)), GlobalSize(rich));
  GlobalUnlock(rich);
  CloseClipboard();
  // For the outside readers after the run.
  CreateDirectoryA(KOV_PAGES_DIR, nullptr);
  EXPECT_TRUE(kovtest::WriteWhole(std::string(KOV_PAGES_DIR) + "/docclip.rtf", rtfText));
  EXPECT_TRUE(kovtest::WriteWhole(std::string(KOV_PAGES_DIR) + "/docclip.txt", plain));
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(plain.back(), '\0');
  plain.pop_back();
  EXPECT_EQ(plain, "R1");
  EXPECT_EQ(rtfText.rfind("{\\rtf1", 0), 0u);
  Master()->CommitProject(Project());
  // The cut empties the field but keeps its end, so the row still has four fields.
  EXPECT_EQ(Body(doc), Str(FormBody(0, StampedForm({"A"}, {{"1", "", "", "Резистор"}}))));

  // Plain text takes the bar's height and style, not the typing attribute.
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, 3);
  std::memcpy(GlobalLock(g), "ab", 3);
  GlobalUnlock(g);
  ASSERT_TRUE(OpenClipboard(h));
  EmptyClipboard();
  // From here on the system owns the memory, so it is not freed.
  SetClipboardData(CF_TEXT, g);
  CloseClipboard();
  // A reference into the current configuration: these values are what the paste reads.
  DTextProp& group = UserConfig::current->defaultProp.textProp;
  group.height = 7;
  group.bold = 1;
  group.italic = 0;
  group.underline = 0;
  int at = w->buffer.Cursor();
  SendMessageA(h, WM_COMMAND, CM_PASTE, 0);
  EXPECT_EQ(w->buffer.Cursor(), at + 2);
  EXPECT_EQ(w->buffer.Cell(at).ch, 'a');
  // The run's attribute holds the height in its low bits and the style as flags, so height 7 in
  // bold is 7 | aBold, with the other flags clear.
  EXPECT_EQ(w->buffer.Cell(at + 1).Attr() & RBuffer::aRun, 7 | RBuffer::aBold);
}

TEST_F(DocWindow, EmptyBodyIsANewDocumentAndForeignBodiesAreRefused) {
  DTextDocPic* empty = Doc("Пустой", "");
  WDocWindow* w = Open(empty);
  ASSERT_TRUE(w);
  SendMessageA(w->GetHWND(), WM_COMMAND, CM_COMMIT, 0);
  FormText fresh;
  // Seven stamp fields up to the section end, then one empty row of four fields, 20 + 110 + 10 +
  // 45 = 185 mm wide.
  fresh.Raw(
      "<c115lt><r><c70lt><r><c23lt><r><c23lt><r><c23lt><r><c23lt><r><c23lt><s><c20ct><c110lt><c10ct><c45lt><r><p>");
  EXPECT_EQ(Body(empty), Str(FormBody(0, fresh)));

  // Through the master window: the error is shown and no tab opens.
  std::string rtf = "{\\rtf1\\ansi Hello}";
  DTextDocPic* rich = Doc("Записка", rtf);
  int tabs = Master()->TabCount();
  kovtest::BoxWatch box;
  // The watch starts first, because ViewObject does not return while the box is open. Joining it
  // comes before box is read.
  kovtest::WatchForBox(&box);
  Master()->ViewObject(rich);
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(box.seen);
  EXPECT_NE(box.text.find("rwindow"), std::string::npos) << box.text;
  EXPECT_EQ(Master()->TabCount(), tabs);
  EXPECT_EQ(Master()->FindTab(rich), -1);
  Master()->CommitProject(Project());
  EXPECT_EQ(Body(rich), rtf);

  // Straight at a window: the refusals are errors, the bodies stay as they were.
  WDocWindow* page = Master()->docClass->Create("", Master(), WS_CHILD, 9, 0, 0, 20, 400, 300, program);
  ASSERT_TRUE(page);
  DTextDocPic* other = Doc("Вид 5", Str(FormBody(5, StampedForm({}, {{}}))));
  // A body that is no form at all and a form of an unknown kind are refused with the same code.
  for (DTextDocPic* refused : {rich, other}) {
    try {
      page->SetObject(refused);
      ADD_FAILURE() << "attached";
    } catch (const NCommon::NError& e) {
      EXPECT_EQ(e.code, WDocWindow::errKind);
      EXPECT_STREQ(e.text, "rwindow");
    }
    // A refused document must not stay attached, or a later write-back could overwrite its body.
    EXPECT_EQ(page->GetObject(), nullptr);
  }
  EXPECT_EQ(Body(rich), rtf);
  DSheetPic sheet("Лист", "");
  try {
    page->SetObject(&sheet);
    ADD_FAILURE() << "attached";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 426);
    EXPECT_STREQ(e.text, "rwindow");
  }
  try {
    // With no document attached there is nowhere to write to, which is an error of its own.
    page->WriteBack();
    ADD_FAILURE() << "written";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 758);
    EXPECT_STREQ(e.text, "rwindow");
  }
  DestroyWindow(page->GetHWND());
  EXPECT_EQ(Body(rich), rtf);
}

TEST_F(DocWindow, PagesComeAndGoWithTheRows) {
  // Twelve rows of 32 mm: six take 192 of the first page's 210 mm, a seventh would need 224, so
  // the other six go to the second page.
  DTextDocPic* doc = Doc("Страницы", Str(FormBody(0, TallRows(12, 3))));
  WDocWindow* w = Open(doc);
  ASSERT_TRUE(w);
  HWND h = w->GetHWND();
  // Layout runs on posted messages, so they are pumped until it is done, for 20 rounds at most.
  for (int i = 0; i < 20 && !w->LaidOut(); ++i) kovtest::PumpMessages(50);
  ASSERT_TRUE(w->LaidOut());
  // Rows of four lines, 32 mm: six on the first page's 210 mm.
  ASSERT_EQ(w->pages.Count(), 2);
  EXPECT_EQ(w->pages[1].form, w->forms[1]);
  EXPECT_EQ(w->pages[1].originY, w->pages[0].pageHeight + 5);
  SCROLLINFO before = {sizeof before, SIF_RANGE};
  GetScrollInfo(h, SB_VERT, &before);
  // Each page counts with the gap of 5 below it: 2 * 302 = 604.
  EXPECT_EQ(before.nMax, 2 * (297 + 5));
  UpdateWindow(h);
  Shot(h, "docwindow_page1");
  SendMessageA(h, WM_VSCROLL, SB_PAGEDOWN, 0);
  SendMessageA(h, WM_VSCROLL, SB_PAGEDOWN, 0);
  SendMessageA(h, WM_VSCROLL, SB_PAGEDOWN, 0);
  UpdateWindow(h);
  Shot(h, "docwindow_page2");

  // The lines gone, the rows fit on one page.
  int body = w->buffer.Find(0, RBuffer::cSectionEnd) + 1;
  w->buffer.MoveCursor(body - w->buffer.Cursor(), false);
  // Moving by the whole count goes past the end and stops there, which selects all the rows.
  w->buffer.MoveCursor(w->buffer.Count(), true);
  Key(h, VK_DELETE);
  // LaidOut alone could still be true from the old layout, so the page count is waited for as
  // well.
  for (int i = 0; i < 20 && (!w->LaidOut() || w->pages.Count() > 1); ++i) kovtest::PumpMessages(50);
  EXPECT_EQ(w->pages.Count(), 1);
  SCROLLINFO after = {sizeof after, SIF_RANGE};
  GetScrollInfo(h, SB_VERT, &after);
  EXPECT_EQ(after.nMax, 297 + 5);
}

TEST_F(DocWindow, RowHeightsMiddleFieldsAndScrollingToTheCaret) {
  std::string text = StampedForm({"А"}, {}).Text();
  text.resize(text.size() - 3);
  text += "<a5>a<el>b<el>c<c20ct>x<c110lm><c10ct><c45lt><r><p>";
  FormText row;
  row.Raw(text);
  DTextDocPic* doc = Doc("Строка", Str(FormBody(0, row)));
  WDocWindow* w = Open(doc);
  ASSERT_TRUE(w);
  HWND h = w->GetHWND();
  UpdateWindow(h);
  int body = w->buffer.Find(0, RBuffer::cSectionEnd) + 1;
  // Three lines of 8 mm.
  EXPECT_EQ(w->buffer.MarkedRowHeight(body), 24);
  // The caret's place is worked out while painting, so the window is invalidated and painted at
  // once before the caret is returned.
  auto caretAt = [&](int pos) {
    w->buffer.MoveCursor(pos - w->buffer.Cursor(), false);
    InvalidateRect(h, nullptr, FALSE);
    UpdateWindow(h);
    return w->caret;
  };
  int x = w->buffer.Find(body, 'x');
  RCaret first = caretAt(body), middle = caretAt(x);
  ASSERT_TRUE(first.found && middle.found);
  // One line of 8 in a row of 24 leaves 16, half of it above: the "x" stands 8 mm lower than the
  // "a". One pixel is allowed for rounding.
  EXPECT_NEAR(middle.y - first.y, w->rdc.Pixels(8), 1);
  // A click on the "x" puts the cursor after it.
  caretAt(body);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(middle.x + 2, middle.y + 4));
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(middle.x + 2, middle.y + 4));
  UpdateWindow(h);
  EXPECT_EQ(w->buffer.Cursor(), x + 1);

  // A narrow window: typing in the last field scrolls until its right edge and 2 mm show.
  SetWindowPos(h, nullptr, 0, 0, 300, 400, SWP_NOMOVE | SWP_NOZORDER);
  // One past the end of the "x" field is the empty third field, which is nothing but its own end;
  // one further starts the last field.
  int last = w->buffer.Find(x, RBuffer::cFieldEnd) + 2;
  w->buffer.MoveCursor(last - w->buffer.Cursor(), false);
  Type(h, "z");
  kovtest::PumpMessages(100);
  UpdateWindow(h);
  // The row starts at 20 mm and is 185 wide, with 2 to spare.
  EXPECT_EQ(w->rdc.right, 20 + 185 + 2);
}

TEST_F(DocWindow, PrintsARangeAndStopsOnCancel) {
  DTextDocPic* doc = Doc("Печать", Str(FormBody(0, TallRows(27, 3))));
  WDocWindow* w = Open(doc);
  ASSERT_TRUE(w);
  std::string dir = std::string(KOV_PAGES_DIR) + "/docrange";
  CreateDirectoryA(KOV_PAGES_DIR, nullptr);
  CreateDirectoryA(dir.c_str(), nullptr);
  for (int i = 1; i < 6; ++i) DeleteFileA((dir + "/page-" + std::to_string(i) + ".bmp").c_str());
  TestPrintTarget target(dir);
  // The caller opens the target: PrintPages starts and ends the document but leaves the device
  // open, so the log ends with EndDoc, not Close.
  target.Open(nullptr);
  std::vector<std::string> shown;
  target.onEndPage = [&](int n) {
    char text[64] = "";
    if (WPrintJob::progress) GetDlgItemTextA(WPrintJob::progress, WPrintJob::counterId, text, sizeof text);
    shown.push_back(text);
    EXPECT_FALSE(IsWindowEnabled(frame->GetHWND()));
    // A layout message during the job waits.
    w->buffer.SetLayoutFrom(0);
    PostMessageA(w->GetHWND(), WM_COMMAND, WDocWindow::cmLayout, 0);
  };
  EXPECT_TRUE(w->PrintPages(target, 2, 3));
  EXPECT_EQ(w->pages.Count(), 5);
  EXPECT_EQ(w->buffer.LayoutFrom(), 0);
  EXPECT_EQ(target.pages, 2);
  ASSERT_EQ(shown.size(), 2u);
  // The counter runs within the range: page 2 of the document is the first of two.
  EXPECT_EQ(shown[0], "Печатается стр. 1 из 2");
  EXPECT_EQ(shown[1], "Печатается стр. 2 из 2");
  EXPECT_EQ(target.log.front(), "Open");
  EXPECT_EQ(target.log[1], "StartDoc Документ KOVREL3");
  EXPECT_EQ(target.log.back(), "EndDoc");
  EXPECT_TRUE(IsWindowEnabled(frame->GetHWND()));
  // The page's frame and text are inked, not the margin.
  RECT ink = target.InkBox(0);
  EXPECT_LT(ink.left, target.Width() / 4);
  EXPECT_GT(ink.right, target.Width() / 2);

  TestPrintTarget cancelled;
  cancelled.Open(nullptr);
  // Clears the flag that lets the job go on. The page in hand is finished, no other is started,
  // and the job is aborted instead of ended.
  cancelled.onEndPage = [&](int) { WPrintJob::continueFlag = 0; };
  EXPECT_FALSE(w->PrintPages(cancelled, 1, 5));
  EXPECT_EQ(cancelled.pages, 1);
  EXPECT_EQ(cancelled.log.back(), "AbortDoc");
}

}  // namespace
