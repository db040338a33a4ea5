// Dialog 1 of the pad wizard on its own resources: the fields follow the kind
// and shape, the values keep their places, OK builds and Cancel does not.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "KovObj.h"
#include "kovwintest.h"
#include "padcommands.h"
#include "wdmaster.h"

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

// Runs a test script inside the dialog's own modal loop. Each script must end with Press(IDOK) or
// Press(IDCANCEL), as Execute does not return until the dialog closes.
class ScriptedMaster : public WDMaster {
 public:
  using WDMaster::WDMaster;
  void InitDialog() override {
    WDMaster::InitDialog();
    // Posted and not sent: the message waits in the queue until InitDialog is done, so the script
    // meets a dialog that is fully set up.
    PostMessageA(GetHWND(), WM_USER + 5, 0, 0);
  }
  bool WmUser5(WPARAM, LPARAM) override {
    // IsWindowVisible is true for a control only when its parents are visible too, so the dialog
    // is shown before the script asks about its fields.
    ShowWindow(GetHWND(), SW_SHOW);
    UpdateWindow(GetHWND());
    if (script) script(*this);
    return true;
  }
  HWND Item(int id) { return GetDlgItem(GetHWND(), id); }
  std::string Text(int id) { return kovtest::WindowText(Item(id)); }
  bool Shown(int id) { return IsWindowVisible(Item(id)) != 0; }
  void Click(int id) { SendMessageA(Item(id), BM_CLICK, 0, 0); }
  void Type(int id, const char* text) { SetDlgItemTextA(GetHWND(), id, text); }
  void Press(int id) { SendMessageA(GetHWND(), WM_COMMAND, id, 0); }
  // The labels shown, in order, "|" for a hidden one.
  std::string Labels() {
    std::string s;
    for (int i = 0; i < padValueCount; ++i) {
      // A label and its field must appear and vanish together; the ids of each run are
      // consecutive.
      EXPECT_EQ(Shown(labels + i), Shown(fields + i)) << i;
      s += (Shown(labels + i) ? Text(labels + i) : std::string("-")) + "|";
    }
    return s;
  }

  std::function<void(ScriptedMaster&)> script;
};

// Objects that are not circles leave no mark in the string.
std::string Radii(DPrtPic& part) {
  std::string s;
  for (int i = 0; i < part.graphics.Count(); ++i)
    if (auto* c = dynamic_cast<DCirclePic*>(part.graphics[i])) s += std::to_string(c->radius) + " ";
  return s;
}

}  // namespace

TEST(PadWizardDialog, FieldsFollowTheShapeAndOkBuilds) {
  DProjectPic project("user", true);
  auto* part = new DPrtPic("P", "");
  project.Insert(part);
  ScriptedMaster d(*part, editPadsCommand);
  d.script = [](ScriptedMaster& d) {
    EXPECT_EQ(kovtest::WindowText(d.GetHWND()), "Выберите параметры площадки");
    EXPECT_EQ(d.Text(120), "Group3");
    EXPECT_EQ(d.Labels(), "Диаметр КП|Зазор трассировки|Зазор маски|-|-|");
    d.Click(106);
    EXPECT_EQ(d.Labels(), "Размер X|Размер Y|Зазор трассировки|Зазор маски|-|");
    d.Type(112, "2");
    d.Type(113, "1");
    // A comma is taken as the decimal sign too; the next dialog shows this value as "0.2".
    d.Type(114, "0,2");
    d.Type(115, "0.1");
    d.Click(102);
    EXPECT_EQ(d.Labels(), "Размер X|Размер Y|Зазор трассировки|Зазор маски|Диаметр отверстия|");
    EXPECT_FALSE(kovtest::SaveScreenshot(d.GetHWND(), "padwizard_rect").empty());
    d.Click(101);
    d.Click(104);
    // The former size X is now the diameter, size Y the routing clearance.
    EXPECT_EQ(d.Labels(), "Диаметр КП|Зазор трассировки|Зазор маски|-|-|");
    EXPECT_EQ(d.Text(112), "2");
    EXPECT_EQ(d.Text(113), "1");
    EXPECT_FALSE(kovtest::SaveScreenshot(d.GetHWND(), "padwizard_round").empty());
    d.Press(IDOK);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  // The places now hold 2, 1 and 0.2 as diameter, routing clearance and mask gap: 2000 / 2 = 1000,
  // then 1000 + 1000 = 2000 and 1000 + 200 = 1200.
  EXPECT_EQ(Radii(*part), "1000 2000 1200 ");
  EXPECT_EQ(part->originSet, 1);
  NCommon::NString name;
  project.GetUndo()->GetActionName(name);
  EXPECT_STREQ(name.Text(), editPadsCommand);

  // The next opening shows the last choices; Cancel builds nothing.
  ScriptedMaster again(*part, editPadsCommand);
  again.script = [](ScriptedMaster& d) {
    EXPECT_EQ(IsDlgButtonChecked(d.GetHWND(), 104), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(d.GetHWND(), 101), BST_CHECKED);
    EXPECT_EQ(d.Text(114), "0.2");
    d.Press(IDCANCEL);
  };
  EXPECT_EQ(again.Execute(nullptr, &program), 0);
  EXPECT_EQ(Radii(*part), "1000 2000 1200 ");
}
