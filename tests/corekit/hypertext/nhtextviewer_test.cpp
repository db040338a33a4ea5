// NHTextViewer under Wine: pages from the file server, anchors, page links,
// play-file and outside links, hover, clicks, scrolling, checks and references.
#include <cstring>
#include <string>

#include "kovtest.h"
#include "nhviewertest.h"

namespace {
std::string playedFile;
NWindow* playedViewer = nullptr;
}  // namespace

// The program's own play-file operation is found before the help library's.
extern "C" __declspec(dllexport) void NShowPlayFile(const char* file, NWindow* viewer) {
  playedFile = file;
  playedViewer = viewer;
}

namespace {

TEST_F(ViewerTest, ShowsARealHelpPage) {
  viewer->Go("index.htm");
  ASSERT_TRUE(viewer->object);
  EXPECT_EQ(server->made, 2);  // the page and its picture
  const NHPlane* heading = Run("Открытые");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->run.size, 40);
  EXPECT_GT(heading->x, 5);  // centred
  EXPECT_EQ(Of(hpBullet).size(), 2u);
  ASSERT_EQ(Of(hpPicture).size(), 1u);
  ASSERT_EQ(viewer->objects.Count(), 1);
  NHObject* picture = viewer->objects[0];
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetType(), NHObject::typePicture);
  EXPECT_TRUE(static_cast<NBitMap*>(picture->GetData())->GetBitmap());
  EXPECT_FALSE(kovtest::SaveScreenshot(viewer->hWnd, "nhtextviewer_index").empty());
}

TEST_F(ViewerTest, AnchorLinksScroll) {
  viewer->Go("page.htm");
  ASSERT_TRUE(viewer->object);
  viewer->Go("#a");
  int offset = 0;
  ASSERT_TRUE(viewer->AnchorOffset("a", &offset));
  EXPECT_GT(offset, 300);
  EXPECT_EQ(viewer->scrollY, offset);
  EXPECT_EQ(GetScrollPos(viewer->hWnd, SB_VERT), offset);
  viewer->Go("#nowhere");
  EXPECT_EQ(viewer->scrollY, offset);
  viewer->Go("#top");  // the first element: back to the top
  EXPECT_EQ(viewer->scrollY, 0);
}

TEST_F(ViewerTest, PageAndAnchorLink) {
  viewer->Go("index.htm");
  viewer->Go("page.htm#a");
  ASSERT_TRUE(viewer->object);
  EXPECT_TRUE(std::strstr(viewer->object->name, "page.htm"));
  EXPECT_GT(viewer->scrollY, 300);
  viewer->Go("page.html");  // ".html" is a page of the viewer too
  EXPECT_TRUE(std::strstr(viewer->object->name, "page.html"));
  EXPECT_TRUE(viewer->opened.empty());
  server->SetBase("C:\\nowhere\\");
  viewer->Go(KOV_TEST_DATA "/help/index.htm");  // a drive path is read as it stands
  ASSERT_TRUE(viewer->object);
  EXPECT_STREQ(viewer->object->name, KOV_TEST_DATA "/help/index.htm");
}

TEST(NHFileServer, BaseIsThePathThroughItsLastSeparator) {
  NHFileServer s;
  struct {
    const char* path;
    const char* base;
  } cases[] = {{"C:\\help\\guider\\Guider.htm", "C:\\help\\guider\\"},
               {"Z:/a/b\\c/d.htm", "Z:/a/b\\c/"},
               {"page.htm", ""},
               {"", ""}};
  for (auto& c : cases) {
    s.SetBase(c.path);
    EXPECT_STREQ(s.base.Text(), c.base) << c.path;
  }
  EXPECT_EQ(s.GetObject("index.htm", nullptr), nullptr);  // not in the current folder
}

TEST_F(ViewerTest, PlayFileLinkReachesNShowPlayFileBesideThePage) {
  viewer->Go("index.htm");
  playedFile.clear();
  viewer->Go("demo/first.kvpl");
  std::string want = viewer->object->name;
  want = want.substr(0, want.find_last_of("\\/") + 1) + "demo/first.kvpl";
  for (char& c : want)
    if (c == '/') c = '\\';
  EXPECT_EQ(playedFile, want);
  EXPECT_EQ(playedViewer, static_cast<NWindow*>(viewer));
}

TEST_F(ViewerTest, OutsideLinksGoToTheShellButNeverStartAProgram) {
  viewer->Go("index.htm");
  size_t asked = server->asked.size();
  viewer->Go("www.example.com/page.htm");
  viewer->Go("manual.pdf");
  viewer->Go("setup.exe");
  viewer->Go("tools\\run.bat");
  ASSERT_EQ(viewer->opened.size(), 2u);
  EXPECT_EQ(viewer->opened[0], "http://www.example.com/page.htm");
  EXPECT_EQ(viewer->opened[1], "manual.pdf");
  EXPECT_EQ(server->asked.size(), asked);
  EXPECT_TRUE(std::strstr(viewer->object->name, "index.htm"));
}

TEST_F(ViewerTest, MissingPageAndPictureObjectLeaveThePage) {
  viewer->Go("index.htm");
  size_t planes = viewer->planes.Count();
  viewer->Go("missing.htm");
  EXPECT_FALSE(viewer->object);
  EXPECT_EQ(static_cast<size_t>(viewer->planes.Count()), planes);
  SendMessageA(viewer->hWnd, WM_SIZE, 0, MAKELPARAM(470, 350));  // its text is still there to lay out
  EXPECT_EQ(static_cast<size_t>(viewer->planes.Count()), planes);
  viewer->Go("index.htm");
  NHObject* page = viewer->object;
  NHBitmapObject* picture = new NHBitmapObject(nullptr, "x.gif");
  EXPECT_FALSE(viewer->Show(picture));
  EXPECT_EQ(viewer->object, page);
  ReleaseHObject(picture);
  NHObject* saved = viewer->object;
  NHBitmapObject other(nullptr, "y.gif");
  viewer->object = &other;
  EXPECT_NERROR(viewer->Relayout(), 1507, "nhtextviewer.cpp");
  viewer->object = saved;
}

TEST_F(ViewerTest, BrowsingDoesNotKeepOldPages) {
  viewer->Go("index.htm");
  viewer->Go("page.htm");
  viewer->Go("index.htm");
  // Two pages are gone, with the picture of the first index page.
  EXPECT_EQ(server->freed, 3);
  EXPECT_EQ(viewer->object->refCount, 2);  // the viewer's and that of its laid-out text
}

TEST_F(ViewerTest, HomePageGoesOnceAnotherPageIsShown) {
  server->home = "page.htm";
  viewer->SetServer(server);
  ASSERT_TRUE(viewer->object);
  EXPECT_EQ(viewer->object->refCount, 2);  // the viewer's and that of its laid-out text
  int freed = server->freed;
  viewer->Go("index.htm");
  EXPECT_EQ(server->freed, freed + 1);
}

TEST_F(ViewerTest, HoverAndClickFollowALink) {
  viewer->Go("index.htm");
  const NHPlane* link = Run("разделу");
  ASSERT_TRUE(link);
  ASSERT_GE(link->link, 0);
  int x = link->x + 2, y = link->y + 2;
  SendMessageA(viewer->hWnd, WM_MOUSEMOVE, 0, At(x, y));
  EXPECT_EQ(viewer->hoverLink, link->link);
  EXPECT_FALSE(kovtest::SaveScreenshot(viewer->hWnd, "nhtextviewer_hover").empty());
  SendMessageA(viewer->hWnd, WM_MOUSEMOVE, 0, At(2, 2));
  EXPECT_EQ(viewer->hoverLink, -1);
  SendMessageA(viewer->hWnd, WM_LBUTTONDOWN, 0, At(2, 2));
  EXPECT_TRUE(viewer->clicked.empty());
  link = Run("разделу");
  SendMessageA(viewer->hWnd, WM_LBUTTONDOWN, 0, At(link->x + 2, link->y + 2));
  ASSERT_EQ(viewer->clicked.size(), 1u);
  EXPECT_EQ(viewer->clicked[0], "page.htm#a");
  EXPECT_TRUE(std::strstr(viewer->object->name, "page.htm"));
  EXPECT_GT(viewer->scrollY, 0);
}

TEST_F(ViewerTest, ScrollBarCodes) {
  viewer->Go("page.htm");
  const int page = viewer->pageHeight;
  ASSERT_GT(page, 360);
  HWND h = viewer->hWnd;
  int cw = 0, ch = 0;
  viewer->GetClientSize(cw, ch);
  struct {
    int code;
    int want;
  } steps[] = {{SB_LINEDOWN, 10}, {SB_LINEDOWN, 20}, {SB_LINEUP, 10},   {SB_PAGEDOWN, 10 + ch},
               {SB_PAGEUP, 10},   {SB_PAGEUP, 0},    {SB_BOTTOM, page}, {SB_LINEDOWN, page},
               {SB_TOP, 0},       {SB_ENDSCROLL, 0}};
  for (auto& s : steps) {
    SendMessageA(h, WM_VSCROLL, MAKEWPARAM(s.code, 0), 0);
    EXPECT_EQ(viewer->scrollY, s.want) << s.code;
  }
  SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 123), 0);
  EXPECT_EQ(viewer->scrollY, 123);
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 123);
}

TEST_F(ViewerTest, ChecksStayTickedUntilTheNextLayout) {
  const char* page = "<p>Шаг <check ref=\"one\"> готов</p><card ref=\"page.htm\" event=\"go\">";
  viewer->SetText(page);
  EXPECT_TRUE(viewer->CheckItem("one"));
  EXPECT_STREQ(Of(hpCheck)[0]->run.text, "");
  EXPECT_FALSE(viewer->CheckItem("other"));
  SendMessageA(viewer->hWnd, WM_SIZE, 0, MAKELPARAM(400, 300));
  EXPECT_STREQ(Of(hpCheck)[0]->run.text, "one");
  EXPECT_TRUE(viewer->CheckItem("go"));  // a card event follows its link
  EXPECT_TRUE(std::strstr(viewer->object->name, "page.htm"));
}

TEST_F(ViewerTest, ABadPageReachesTheErrorHandler) {
  kovtest::BoxWatch watch;
  kovtest::WatchForBox(&watch);
  SendMessageA(viewer->hWnd, WM_USER + 3, 0, reinterpret_cast<LPARAM>("<p>kept</p><table><tr></tr><p>"));
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(watch.seen);
  EXPECT_NE(watch.text.find("NHTextViewer::PTable illegal item"), std::string::npos) << watch.text;
  EXPECT_TRUE(Run("kept"));
}

}  // namespace

namespace {

// Words on both sides of a closing tag, and before a link, stand one word space
// apart: no ink between them.
TEST_F(ViewerTest, WordsAroundInlineTagsKeepOneSpaceBetweenThem) {
  viewer->Go("index.htm");
  struct Pair {
    const char* left;
    const char* right;
  } pairs[] = {{"список", " открытых"}, {"Перейти к ", "разделу"}};
  kovtest::SaveScreenshot(viewer->hWnd, "nhtextviewer_spaces");
  HDC dc = GetDC(viewer->hWnd);
  COLORREF paper = GetPixel(dc, 1, 1);
  for (const Pair& p : pairs) {
    const NHPlane* left = nullptr;
    const NHPlane* right = nullptr;
    for (const NHPlane& plane : viewer->planes) {
      if (plane.type != hpText) continue;
      std::string text = plane.run.text;
      if (text.size() >= std::strlen(p.left) &&
          text.compare(text.size() - std::strlen(p.left), std::string::npos, p.left) == 0)
        left = &plane;
      if (text.rfind(p.right, 0) == 0) right = &plane;
    }
    ASSERT_TRUE(left && right) << p.left;
    EXPECT_EQ(right->y, left->y);
    EXPECT_EQ(right->x, left->x + left->width);
    // Blank columns between the last ink of the left word and the first of the right one.
    int y0 = left->y - viewer->scrollY;
    auto inkAt = [&](int x) {
      for (int y = y0; y < y0 + left->height; ++y)
        if (GetPixel(dc, x, y) != paper) return true;
      return false;
    };
    // The widest blank stretch at the seam of the two runs: the word space.
    int seam = right->x, gap = 0;
    for (int x = seam - 14; x <= seam + 6; ++x) {
      if (inkAt(x)) continue;
      int from = x;
      while (x < right->x + right->width && !inkAt(x)) ++x;
      if (x - from > gap) gap = x - from;
    }
    // One space of a 16-pixel serif font: a few pixels, not none and not two.
    EXPECT_GE(gap, 2) << p.left;
    EXPECT_LE(gap, 7) << p.left;
  }
  ReleaseDC(viewer->hWnd, dc);
}

}  // namespace
