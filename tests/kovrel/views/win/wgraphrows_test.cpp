// The graphic windows' view and drawing rows in the program's frame: their
// buttons in order, 24 x 24 pictures and the exact tooltips; a shot of the bar.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ExpKovrel.h"
#include "NControlBar.h"
#include "NToolButton.h"
#include "framefixture.h"
#include "kovwintest.h"
#include "wframe.h"
#include "wgraphcommands.h"
#include "wobjectwindow.h"
#include "wprogram.h"

namespace {

// Compares two rows of toolbar buttons with tables of expected command ids and tooltips. The test
// starts a frame, creates a control bar and lets the window classes add the standard, view and
// drawing rows in that order. CheckRow then takes the second and third bar items and checks their
// ids, tooltips and bitmap sizes against the tables. Position matters, so a reordered button fails
// just as a missing one does.
struct Button {
  int id;
  const char* tip;
};
const Button viewRow[] = {{135, "Масштабировать в окно"},
                          {171, "Растягивает на все окно задаваемую область изображения"},
                          {136, "Увеличить"},
                          {137, "Уменьшить"},
                          {160, "Перерисовать"},
                          {154, "Редактор слоев"},
                          {214, "Редактор шрифтов"},
                          {138, "Параметры сетки"},
                          {208, "Измерение расстояний"}};
const Button drawRow[] = {{106, "Режим редактирования"},
                          {107, "Рисовать линию"},
                          {217, "Рисовать регион"},
                          {109, "Рисовать прямоугольник"},
                          {192, "Рисовать залитый прямоугольник"},
                          {108, "Рисовать дугу"},
                          {110, "Рисовать окружность"},
                          {111, "Рисовать текст"}};

void CheckRow(NToolButtonWindow* row, const Button* buttons, int n, HINSTANCE exe) {
  // The extra entry is the separator at index 0, so table entry i is button i + 1 and the nine
  // view buttons need ten entries. A wrong count returns here, before an index could run past the
  // row.
  ASSERT_EQ(row->ButtonCount(), n + 1);
  EXPECT_TRUE(row->GetButton(0)->IsSeparator());
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(row->GetButton(i + 1)->pressId, buttons[i].id) << i;
    char tip[260] = "";
    // The tooltip is the string resource numbered id + 6000, so button 135 reads string 6135. The
    // buffer starts empty, so a string that fails to load shows up as a mismatch.
    LoadStringA(exe, buttons[i].id + 6000, tip, sizeof tip);
    EXPECT_STREQ(tip, buttons[i].tip) << buttons[i].id;
    HBITMAP b = LoadBitmapA(exe, MAKEINTRESOURCEA(buttons[i].id));
    ASSERT_TRUE(b) << buttons[i].id;
    BITMAP info = {};
    GetObjectA(b, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 24) << buttons[i].id;
    EXPECT_EQ(info.bmHeight, 24) << buttons[i].id;
    DeleteObject(b);
  }
}

using namespace framefixture;

// The test starts the frame (its guide pane as the profile has it) and closes it.
class GraphRows : public FrameSuite {};
}  // namespace

TEST_F(GraphRows, ViewAndDrawingRowsAfterTheStandardRow) {
  ASSERT_TRUE(StartFrame({1000, 500, false}));
  NControlBar* bar = frame->CreateControlBar(NextControlBarId());
  ASSERT_TRUE(bar);
  WObjectView::AddStdButtons(bar);
  WGraphCommands::AddViewButtons(bar);
  WGraphCommands::AddDrawButtons(bar);
  // A null bar has to be accepted, and the count of 3 below shows that this call added no row.
  WGraphCommands::AddViewButtons(nullptr);
  ASSERT_EQ(bar->items.Count(), 3);
  // Item 0 is the standard row, which is not checked here.
  CheckRow(static_cast<NToolButtonWindow*>(bar->items[1].window), viewRow, 9, program->GetInstance());
  CheckRow(static_cast<NToolButtonWindow*>(bar->items[2].window), drawRow, 8, program->GetInstance());
  frame->SetControlBar(bar);
  SendMessageA(frame->GetHWND(), WM_SIZE, SIZE_RESTORED, 0);
  kovtest::PumpMessages(200);
  EXPECT_FALSE(kovtest::SaveScreenshot(frame->GetHWND(), "graphrows").empty());
  SendMessageA(frame->GetHWND(), WM_CLOSE, 0, 0);
  kovtest::PumpMessages(100);
  frame = nullptr;
}
