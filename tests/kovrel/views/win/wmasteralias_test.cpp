// The master window's component page, in the test's own process: a component
// (alias) opens the component editor WDAlias in a tab, which answers the
// object-view commands like any page.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "controltexts.h"
#include "framefixture.h"
#include "wdalias.h"

namespace {

using namespace framefixture;

std::string ItemText(HWND dialog, int id) {
  char text[512] = "";
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

class MasterAlias : public FrameSuite {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(StartFrame({900, 600})); }
};

TEST_F(MasterAlias, AComponentOpensTheComponentEditorInATab) {
  WMasterWindow* master = Master();
  DProjectPic* project = Project();
  master->CloseProject(project);
  auto* symbol = new DSymbolPic("Символ И-НЕ", "");
  project->Insert(symbol);
  auto* part = new DPrtPic("DIP14", "");
  project->Insert(part);
  auto* alias = new DAliasPic("К155ЛА3", symbol, part, "Тип=логика");
  project->Insert(alias);
  auto* sheet = new DSheetPic("Лист 1", "");
  project->Insert(sheet);

  master->ViewObject(sheet);
  master->ViewObject(alias);
  ASSERT_EQ(master->TabCount(), 2);
  EXPECT_EQ(kovtest::TabItemText(master->GetTabControl(), 1), "К155ЛА3");
  EXPECT_EQ(SendMessageA(master->GetTabControl(), TCM_GETCURSEL, 0, 0), 1);
  auto* page = dynamic_cast<WDAlias*>(static_cast<NProcedWindow*>(master->GetActiveWindow()));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->alias, alias);
  HWND h = page->GetHWND();
  EXPECT_EQ(GetParent(h), master->GetHWND());
  EXPECT_EQ(GetDlgCtrlID(h), int(WMasterWindow::pageId));
  EXPECT_TRUE(IsWindowVisible(h));
  EXPECT_EQ(ItemText(h, WDAlias::symbolId), "Символ И-НЕ");
  EXPECT_EQ(ItemText(h, WDAlias::partId), "DIP14");
  EXPECT_EQ(ItemText(h, WDAlias::paramId), "Тип=логика");
  // It fills the page area below the tabs.
  RECT tabs = {}, client = {}, area = {};
  GetWindowRect(master->GetTabControl(), &tabs);
  GetClientRect(master->GetHWND(), &client);
  GetWindowRect(h, &area);
  MapWindowPoints(nullptr, master->GetHWND(), reinterpret_cast<POINT*>(&area), 2);
  EXPECT_EQ(area.top, tabs.bottom - tabs.top);
  EXPECT_EQ(area.right - area.left, client.right);
  EXPECT_EQ(area.bottom, client.bottom);
  kovtest::PumpMessages(100);
  EXPECT_FALSE(kovtest::SaveScreenshot(frame->GetHWND(), "master_alias").empty());

  // Opened again it is only selected; the sheet's tab hides it.
  master->ViewObject(sheet);
  EXPECT_FALSE(IsWindowVisible(h));
  master->ViewObject(alias);
  EXPECT_EQ(master->TabCount(), 2);
  EXPECT_EQ(master->GetActiveWindow(), static_cast<NWindow*>(page));
  EXPECT_EQ(master->FindTab(alias), 1);

  // OK on the page applies its edits to the component.
  SetDlgItemTextA(h, WDAlias::paramId, "Тип=ТТЛ");
  SendMessageA(master->GetHWND(), WM_COMMAND, IDOK, 0);
  EXPECT_STREQ(alias->param.Text(), "Тип=ТТЛ");

  // Closed as an object, and with its project.
  master->CloseObject(alias);
  EXPECT_EQ(master->TabCount(), 1);
  EXPECT_FALSE(IsWindow(h));
  master->ViewObject(alias);
  EXPECT_EQ(master->TabCount(), 2);
  master->CloseProject(project);
  EXPECT_EQ(master->TabCount(), 0);
}

}  // namespace
