// The text mode in the frame of the test's own process: command 111 on a
// sheet, a text typed in Cyrillic and drawn with the stroke font; the cursors
// of the text and pin modes come from the program's resources.
#include <gtest/gtest.h>
#include <windows.h>

#include "KovObj.h"
#include "dmode.h"
#include "kovwintest.h"
#include "userconfig.h"
#include "wframe.h"
#include "wgraphwindow.h"
#include "wmasterwindow.h"
#include "wprogram.h"
#include "wprojectwindow.h"

namespace {

WProgram* program;
WFrame* frame;
DSheetPic* sheet;
WGraphWindow* graph;

class TextModeScenario : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    program = new WProgram(GetModuleHandleA(nullptr), SW_SHOW, "");
    ASSERT_TRUE(program->InitInstance());
    frame = GetKovrelWindow();
    ASSERT_TRUE(frame);
    SetWindowPos(frame->GetHWND(), HWND_TOP, 0, 0, 1000, 750, 0);
    frame->ToggleGuidePane(true);
    kovtest::PumpMessages(100);
    frame->GetProfile()->shell.snapToGrid = 0;
    DProjectPic* project = frame->GetProjectWindow()->projects[0].project;
    sheet = new DSheetPic("Тексты", "");
    project->Insert(sheet);
    frame->GetMasterWindow()->ViewObject(sheet);
    graph = dynamic_cast<WGraphWindow*>(static_cast<NProcedWindow*>(frame->GetMasterWindow()->GetActiveWindow()));
    ASSERT_TRUE(graph);
    kovtest::PumpMessages(200);
  }
  static void TearDownTestSuite() {
    for (int i = 0; i < frame->GetProjectWindow()->projects.Count(); ++i)
      frame->GetProjectWindow()->projects[i].project->modified = 0;
    SendMessageA(frame->GetHWND(), WM_CLOSE, 0, 0);
    delete program;
  }
};

TEST_F(TextModeScenario, TheModeCursorsAreResources) {
  for (int id : {74, 87, 88, 89})
    EXPECT_TRUE(LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id))) << id;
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
  EXPECT_FALSE(kovtest::SaveScreenshot(h, "textmode_typed").empty());
}

}  // namespace
