// The recent-path items that NConfig keeps at the end of a real popup menu.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "NConfig.h"
#include "NMenu.h"
#include "kovtest.h"

namespace {
// "id:text" per item, "-" for a separator.
std::string Items(NMenu& m) {
  std::string s;
  for (int p = 0; p < m.GetItemCount(); ++p) {
    if (!s.empty()) s += ",";
    // Separators are handled before the text is fetched, as they have none.
    if (m.IsSeparator(p)) {
      s += "-";
      continue;
    }
    char t[300];
    GetMenuStringA(m.GetHMenu(), p, t, sizeof t, MF_BYPOSITION);
    s += std::to_string(m.GetItemID(p)) + ":" + t;
  }
  return s;
}
}  // namespace

TEST(NConfig, AddPathToMenuRebuildsTheRecentItems) {
  NOwnedMenu menu;
  menu.InsertItem(0, 101, "Open");
  menu.InsertItem(1, 104, "Exit");
  NConfig c(4);
  // Without any paths not even a separator is added.
  c.AddPathToMenu(menu, 240);
  EXPECT_EQ(Items(menu), "101:Open,104:Exit");

  c.AddPrevPath("A");
  c.AddPrevPath("B");
  // The same menu is passed again each time, so earlier recent items must be removed before new
  // ones are added. Ids count up from 240 with the newest path first: B gets 240, then C takes it
  // over and B moves to 241.
  c.AddPathToMenu(menu, 240);
  EXPECT_EQ(Items(menu), "101:Open,104:Exit,-,240:B,241:A");

  c.AddPrevPath("C");
  c.AddPathToMenu(menu, 240);
  EXPECT_EQ(Items(menu), "101:Open,104:Exit,-,240:C,241:B,242:A");

  // An empty history strips the old items and their separator, leaving just the fixed part.
  NConfig empty(4);
  empty.AddPathToMenu(menu, 240);
  EXPECT_EQ(Items(menu), "101:Open,104:Exit");
}

TEST(NConfig, AddPathToMenuArgumentErrors) {
  NConfig c(4);
  NOwnedMenu menu;
  EXPECT_NERROR(c.AddPathToMenu(menu, 0), 0, "NConfig::AddPathToMenu: плохие аргументы");
  // This menu wrapper was never given a menu handle.
  NMenu none;
  EXPECT_NERROR(c.AddPathToMenu(none, 240), 0, "NConfig::AddPathToMenu: плохие аргументы");
}
