// The graphic window's in-place editor on the real clipboard, and the text
// mode typed into a real window.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "dtextmode.h"
#include "graphwindowtest.h"
#include "wineditor.h"

namespace {

// Puts one block of each given format on the clipboard (nothing else stays).
void Offer(UINT format, const char* bytes, size_t size) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Removes every earlier format, so a test can rely on the offered one being alone.
  EmptyClipboard();
  // SetClipboardData requires movable memory, hence the lock around the copy.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  // On success the system owns the block, so it must not be freed here.
  SetClipboardData(format, block);
  CloseClipboard();
}

// A clipboard that cannot be opened or holds no text gives a marker instead of an empty string, so
// the failed comparison tells the cases apart.
std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "<not opened>";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    // The text is copied while the block is locked, because the handle belongs to the clipboard
    // and must not be used after closing it.
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  } else {
    text = "<none>";
  }
  CloseClipboard();
  return text;
}

class GraphEditor : public GraphWindowTest {
 protected:
  void SetUp() override {
    GraphWindowTest::SetUp();
    if (HasFatalFailure()) return;
    sheet = new DSheetPic("Лист", "");
    project->Insert(sheet);
    // Registering the same name gives the same number throughout the session, so this matches any
    // other registration of that name.
    privateFormat = RegisterClipboardFormatA("KOVREL_Clipboard");
  }
  // The fixture owns the editor: the returned pointer is valid until the next call or the end of
  // the test. It is null if the window makes some other kind of editor.
  WinEditor* Editor(const char* text) {
    DTextProp prop;
    editor.reset(dynamic_cast<WinEditor*>(window->CreateEditor(text, &prop)));
    return editor.get();
  }

  DSheetPic* sheet = nullptr;
  UINT privateFormat = 0;
  std::unique_ptr<WinEditor> editor;
};

TEST_F(GraphEditor, TheWindowMakesAWinEditorOwnedByItself) {
  WinEditor* e = Editor("abc");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->window, hwnd);
  EXPECT_EQ(e->step, 200);
  EXPECT_EQ(e->capacity, 250);
  EXPECT_STREQ(e->GetText(), "abc");
}

TEST_F(GraphEditor, CopyReplacesCopiedObjectsByTheSelectedText) {
  const char objects[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  Offer(privateFormat, objects, sizeof objects);
  WinEditor* e = Editor("abcdef");
  // The end of a selection is exclusive: 1 to 4 of "abcdef" is "bcd".
  e->SetSelection(1, 4);
  e->Copy();
  EXPECT_EQ(ClipboardText(), "bcd");
  EXPECT_FALSE(IsClipboardFormatAvailable(privateFormat));
}

TEST_F(GraphEditor, CopyWithoutASelectionLeavesTheClipboard) {
  // The size of 4 includes the terminating zero that CF_TEXT needs.
  Offer(CF_TEXT, "old", 4);
  WinEditor* e = Editor("abc");
  e->SetSelection(0, 0);
  e->Copy();
  EXPECT_EQ(ClipboardText(), "old");
}

TEST_F(GraphEditor, PasteTakesTheFirstLineInPlaceOfTheSelection) {
  // Sizes count the terminating zero, so "xy\r\nzz" takes 7 bytes. The last expected string is
  // split before "C", which would otherwise be read as one more hex digit of the escape.
  struct Case {
    const char* block;
    size_t size;
    const char* expected;
  } cases[] = {
      {"xy\r\nzz", 7, "AxyC"},  // CR LF: the CR goes too
      {"xy\nzz", 6, "AxyC"},
      {"plain", 6, "AplainC"},
      {"\xD2\xE5\xF1\xF2", 5,
       "A\xD2\xE5\xF1\xF2"
       "C"},
  };
  for (const Case& c : cases) {
    Offer(CF_TEXT, c.block, c.size);
    WinEditor* e = Editor("ABC");
    // Selects only the "B", so the "A" and "C" around the result show that nothing else was
    // replaced.
    e->SetSelection(1, 2);
    e->Paste();
    EXPECT_STREQ(e->GetText(), c.expected) << c.block;
  }
}

TEST_F(GraphEditor, CutAndPasteThroughTheClipboard) {
  WinEditor* e = Editor("abc");
  e->SetSelection(0, 2);
  e->Cut();
  EXPECT_STREQ(e->GetText(), "c");
  e->Paste();
  // Pasting does not use up the clipboard, so the cut "ab" goes in twice before the remaining "c".
  e->Paste();
  EXPECT_STREQ(e->GetText(), "ababc");
}

// Typed into the window: a click, "Тест" as WM_CHAR, Enter.
TEST_F(GraphEditor, TheTextModeTypesATextIntoTheSheet) {
  SendMessageA(hwnd, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(sheet));
  UpdateWindow(hwnd);
  kovtest::PumpMessages(50);
  window->SetMode(new DTextMode(window, sheet));
  // Computed after the pump, since the posted fit changes which world point lies under this pixel.
  DPoint at = window->ClientToWorld(MAKELPARAM(120, 100));
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 100));
  SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(120, 100));
  for (unsigned char ch : {0xD2, 0xE5, 0xF1, 0xF2}) SendMessageA(hwnd, WM_CHAR, ch, 1);
  SendMessageA(hwnd, WM_KEYDOWN, VK_RETURN, 1);
  // A key release carries bits 30 and 31 set and a repeat count of 1.
  SendMessageA(hwnd, WM_KEYUP, VK_RETURN, 0xC0000001);
  kovtest::PumpMessages(50);
  ASSERT_EQ(sheet->graphics.Count(), 1);
  DTextPic* text = dynamic_cast<DTextPic*>(sheet->graphics[0]);
  ASSERT_TRUE(text);
  EXPECT_STREQ(text->text.Text(), "\xD2\xE5\xF1\xF2");
  EXPECT_EQ(text->textProp.position, at);
}

// Keys as the window gets them: "abc", Shift+Home, Ctrl+Insert over copied objects.
TEST_F(GraphEditor, KeysCopyTheTypedTextAndPasteBecomesPossible) {
  const char objects[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  Offer(privateFormat, objects, sizeof objects);
  SendMessageA(hwnd, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(sheet));
  kovtest::PumpMessages(50);
  window->SetMode(new DTextMode(window, sheet));
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 100));
  SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(120, 100));
  for (char ch : {'a', 'b', 'c'}) SendMessageA(hwnd, WM_CHAR, ch, 1);
  // Nothing is selected yet, so copying (122) is off. Pasting (124) is off too, as the clipboard
  // holds only the private format and no text.
  EXPECT_EQ(window->GetCommandState(122), 0);
  EXPECT_EQ(window->GetCommandState(124), 0);
  auto press = [&](std::initializer_list<int> keys) {
    // All keys go down before any comes up, so Shift is still held when Home arrives and the move
    // selects the text.
    for (int k : keys) SendMessageA(hwnd, WM_KEYDOWN, k, 1);
    for (int k : keys) SendMessageA(hwnd, WM_KEYUP, k, 0xC0000001);
  };
  press({VK_SHIFT, VK_HOME});
  EXPECT_EQ(window->GetCommandState(122), 1);
  press({VK_CONTROL, VK_INSERT});
  EXPECT_EQ(ClipboardText(), "abc");
  EXPECT_FALSE(IsClipboardFormatAvailable(privateFormat));
  // The copy has put text on the clipboard, which is what turns pasting on.
  EXPECT_EQ(window->GetCommandState(124), 1);
}

}  // namespace
