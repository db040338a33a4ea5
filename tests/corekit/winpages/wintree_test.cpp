// The tree control and the folder picker under Wine.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>

#include "NDirList.h"
#include "NTreeControl.h"
#include "kovtest.h"
#include "kovwintest.h"
#include "pagetest.h"
#include "pageids.h"

namespace {

// Checks the tree control wrapper on a bare tree view, then runs the folder picker modally with a
// script inside it. PickFolder posts itself a message while it starts, and that message runs the
// script in the dialog's own loop. The script looks at the tree, sends notifications and clicks
// OK, which ends the dialog and lets Execute return to the test for the last checks.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

bool controlsReady = pagetest::InitControls();

std::string ItemText(NTreeControl& t, HTREEITEM i) {
  char buf[260];
  t.GetItemText(i, buf, sizeof buf);
  return buf;
}

// Looks at direct children only and ignores case, since the case of folder names on the disk may
// differ. Returns null when no name matches.
HTREEITEM Child(NTreeControl& t, HTREEITEM parent, const char* name) {
  for (HTREEITEM c = t.GetNextItem(parent, TVGN_CHILD); c; c = t.GetNextItem(c, TVGN_NEXT))
    if (lstrcmpiA(ItemText(t, c).c_str(), name) == 0) return c;
  return nullptr;
}

}  // namespace

TEST(NTreeControl, FindItemSearchesDepthFirst) {
  ASSERT_TRUE(controlsReady);
  HWND frame = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  HWND h =
      CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 200, frame, nullptr, nullptr, nullptr);
  ASSERT_TRUE(h);
  NTreeControl t(h);
  // Only the addresses of these variables are used, as item data that is sure to be unique. The
  // address of missing is given to no item.
  int a, b, c, d, e, missing;
  HTREEITEM ra = t.AddItem("A", reinterpret_cast<LPARAM>(&a), TVI_ROOT);
  HTREEITEM rb = t.AddItem("B", reinterpret_cast<LPARAM>(&b), ra);
  HTREEITEM rc = t.AddItem("C", reinterpret_cast<LPARAM>(&c), rb);
  t.AddItem("D", reinterpret_cast<LPARAM>(&d), TVI_ROOT);
  // TVI_FIRST puts E before B, so the tree is A with E and B, C under B, and D beside A.
  HTREEITEM re = t.InsertItem("E", reinterpret_cast<LPARAM>(&e), TVI_FIRST, ra);
  // An item without text is refused and adds nothing, so the count below stays at five.
  EXPECT_EQ(t.InsertItem(nullptr, 0, TVI_LAST, TVI_ROOT), nullptr);
  EXPECT_EQ(t.GetCount(), 5);

  HTREEITEM root = t.GetNextItem(nullptr, TVGN_ROOT);
  EXPECT_EQ(root, ra);
  EXPECT_EQ(t.FindItem(root, reinterpret_cast<LPARAM>(&c)), rc) << "a grandchild";
  EXPECT_EQ(t.FindItem(root, reinterpret_cast<LPARAM>(&e)), re);
  // D is a sibling of the starting item, so the search must also go on past A's whole branch.
  EXPECT_EQ(ItemText(t, t.FindItem(root, reinterpret_cast<LPARAM>(&d))), "D");
  EXPECT_EQ(t.FindItem(root, reinterpret_cast<LPARAM>(&missing)), nullptr);

  t.SetItemText(rc, "Ц");
  // A null text leaves the earlier one in place.
  t.SetItemText(rc, nullptr);
  EXPECT_EQ(ItemText(t, rc), "Ц");
  t.SetItemData(rc, 77);
  EXPECT_EQ(t.GetItemData(rc), 77);
  EXPECT_EQ(t.GetNextItem(rc, TVGN_PARENT), rb);
  t.DeleteItem(rb);
  // Deleting B takes its child C along, so five items become three.
  EXPECT_EQ(t.GetCount(), 3);
  DestroyWindow(frame);
}

namespace {
class PickFolder : public NDirList {
 public:
  PickFolder() : NDirList(IDD_DIRLIST, IDC_DIRTREE) {}
  void InitDialog() override {
    NDirList::InitDialog();
    // Posted rather than sent, so the script runs after the set-up is over and the message loop
    // has begun.
    PostMessageA(hWnd, WM_USER + 5, 0, 0);
  }
  bool WmUser5(WPARAM, LPARAM) override {
    if (script) script(*this);
    return true;
  }
  std::function<void(PickFolder&)> script;
};
}  // namespace

TEST(NDirList, ListsDrivesFillsAheadAndReturnsTheFolder) {
  ASSERT_TRUE(controlsReady);
  PickFolder d;
  bool refused = false;
  d.script = [&](PickFolder& d) {
    NTreeControl& t = d.tree;
    HWND h = d.GetHWND();
    HTREEITEM c = nullptr;
    for (HTREEITEM r = t.GetNextItem(nullptr, TVGN_ROOT); r; r = t.GetNextItem(r, TVGN_NEXT)) {
      EXPECT_NE(ItemText(t, r), "z:") << "z: is not offered";
      // The item data tells whether a branch has been filled: 1 for the drives, whose folders are
      // listed at the start, and 0 for a folder not yet read.
      EXPECT_EQ(t.GetItemData(r), 1);
      if (ItemText(t, r) == "c:") c = r;
    }
    ASSERT_TRUE(c) << "drive c: is listed";
    HTREEITEM windows = Child(t, c, "windows");
    ASSERT_TRUE(windows);
    EXPECT_EQ(t.GetItemData(windows), 0);
    EXPECT_FALSE(t.GetNextItem(windows, TVGN_CHILD)) << "two levels at start";

    // OK without a selection is refused.
    SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
    // Kept outside the script, so the check after Execute also fails if the script never got this
    // far.
    refused = IsWindow(h) && d.path.IsEmpty();

    // Opening c: fills each of its folders one level ahead.
    NMTREEVIEWA nm = {};
    nm.hdr.hwndFrom = GetDlgItem(h, IDC_DIRTREE);
    nm.hdr.idFrom = IDC_DIRTREE;
    nm.hdr.code = TVN_ITEMEXPANDINGA;
    nm.action = TVE_EXPAND;
    nm.itemNew.hItem = c;
    SendMessageA(h, WM_NOTIFY, IDC_DIRTREE, reinterpret_cast<LPARAM>(&nm));
    t.Expand(c, TVE_EXPAND);
    EXPECT_EQ(t.GetItemData(windows), 1);
    HTREEITEM system32 = Child(t, windows, "system32");
    EXPECT_TRUE(system32);
    int before = t.GetCount();
    // The same notification a second time must not add the folders again.
    SendMessageA(h, WM_NOTIFY, IDC_DIRTREE, reinterpret_cast<LPARAM>(&nm));
    EXPECT_EQ(t.GetCount(), before) << "a branch is filled once";

    // Moving the selection is what gives the picker its path, so this OK is accepted where the
    // first was refused.
    SendMessageA(nm.hdr.hwndFrom, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(windows));
    EXPECT_FALSE(kovtest::SaveScreenshot(h, "windirlist").empty());
    SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_TRUE(refused);
  // This comparison minds case, unlike Child, and expects a backslash after the last folder too.
  EXPECT_STREQ(d.GetPath(), "c:\\windows\\");
}
