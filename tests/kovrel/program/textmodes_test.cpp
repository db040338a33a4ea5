// The text mode in the frame of the test's own process: command 111 on a
// sheet, a text typed in Cyrillic and drawn with the stroke font; the cursors
// of the text and pin modes come from the program's resources.
#include <gtest/gtest.h>
#include <windows.h>

#include "KovObj.h"
#include "dmode.h"
#include "framefixture.h"
#include "userconfig.h"

namespace {

using namespace framefixture;

DSheetPic* sheet;
WGraphWindow* graph;

class TextModeScenario : public FrameSuite {
 protected:
  static void SetUpTestSuite() {
    graph = StartWithSheet({}, "Тексты", sheet,
                           [](DProjectPic*, DSheetPic*) { frame->GetProfile()->shell.snapToGrid = 0; });
    ASSERT_TRUE(graph);
  }
};

TEST_F(TextModeScenario, TheModeCursorsAreResources) {
  for (int id : {74, 87, 88, 89}) EXPECT_TRUE(LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id))) << id;
}

TEST_F(TextModeScenario, ATypedTextStandsAtTheClick) {
  HWND h = graph->GetHWND();
  RECT client;
  GetClientRect(h, &client);
  ASSERT_GT(client.right, 100);
  // 20 units a pixel about (10000, 5000): the text's height shows as glyphs.
  graph->view.scale = 20;
  graph->view.centre = DPoint(10000, 5000);
  SendMessageA(h, WM_COMMAND, 111, 0);
  ASSERT_STREQ(graph->GetActiveMode()->GetName(), "MText");
  POINT at = graph->WorldToClient(8000, 5000);
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  for (unsigned char ch : {0xD2, 0xE5, 0xF1, 0xF2}) SendMessageA(h, WM_CHAR, ch, 1);
  SendMessageA(h, WM_KEYDOWN, VK_RETURN, 1);
  SendMessageA(h, WM_KEYUP, VK_RETURN, 0xC0000001);
  graph->Redraw();
  kovtest::PumpMessages(200);
  ASSERT_EQ(sheet->graphics.Count(), 1);
  DTextPic* text = dynamic_cast<DTextPic*>(sheet->graphics[0]);
  ASSERT_TRUE(text);
  EXPECT_STREQ(text->text.Text(), "\xD2\xE5\xF1\xF2");
  EXPECT_EQ(text->textProp.position, DPoint(8000, 5000));
  Shot(h, "textmode_typed");
}

}  // namespace
