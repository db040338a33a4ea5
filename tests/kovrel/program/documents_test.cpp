// The document area of the frame in the test's own process: the master window's
// tabs, the object-view protocol and plug-in items of a document window, the
// information page with its links, the guide's links and the rich-text window.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <string>
#include <vector>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "NControlBar.h"
#include "NMenu.h"
#include "NToolButton.h"
#include "controltexts.h"
#include "framefixture.h"
#include "wguider.h"
#include "winfowindow.h"
#include "wobjectwindow.h"
#include "wrtfwindow.h"

namespace {

using namespace framefixture;

// The name is appended without a separator, so the program's folder has to end in one.
std::string InFolder(const std::string& name) { return std::string(program->GetFolder()) + name; }

// A failed ASSERT leaves only this helper. The test is marked failed, but its caller goes on.
void WriteText(const std::string& path, const std::string& text) {
  ASSERT_TRUE(kovtest::WriteWhole(path, text)) << path;
}

// The captions are read from the tab control itself, so a stale caption shows up even if the
// object behind it has the right name.
std::vector<std::string> TabTexts(WMasterWindow* master) {
  std::vector<std::string> texts;
  for (int i = 0; i < master->TabCount(); ++i) texts.push_back(kovtest::TabItemText(master->GetTabControl(), i));
  return texts;
}

DSheetPic* AddSheet(DProjectPic* project, const char* name) {
  DSheetPic* sheet = new DSheetPic(name, "");
  project->Insert(sheet);
  return sheet;
}

class Documents : public FrameSuite {
 protected:
  // The frame is started once for the suite. The tests share it with its master window and
  // Project(0), so each has to clear away the tabs, sheets and flags that would disturb the next.
  static void SetUpTestSuite() { ASSERT_TRUE(StartFrame({900, 600})); }
};

TEST_F(Documents, MasterKeepsSevenTabsOfTheLastUsed) {
  WMasterWindow* master = Master();
  DProjectPic* project = Project(0);
  // Tabs left from the start of the frame would count towards the limit of seven, so the test
  // begins with none.
  master->CloseProject(project);
  EXPECT_EQ(master->TabCount(), 0);
  std::vector<DSheetPic*> sheets;
  for (int i = 1; i <= 8; ++i) {
    std::string name = "Лист " + std::to_string(i);
    sheets.push_back(AddSheet(project, name.c_str()));
    master->ViewObject(sheets.back());
    // The system tick advances in steps of some 10 to 16 ms. Without the pause two sheets could
    // share a last use, and which tab is the oldest would be undecided.
    Sleep(20);  // distinct last uses
  }
  EXPECT_EQ(SendMessageA(master->GetTabControl(), TCM_GETITEMCOUNT, 0, 0), 7);
  // The eighth view pushed out the sheet used longest ago. From here sheets[k] stands at tab k -
  // 1, for k from 1 to 7.
  EXPECT_EQ(master->FindTab(sheets[0]), -1);
  std::vector<std::string> expected;
  for (int i = 2; i <= 8; ++i) expected.push_back("Лист " + std::to_string(i));
  EXPECT_EQ(TabTexts(master), expected);
  EXPECT_EQ(master->GetActiveObject(), sheets[7]);

  // Reopening only selects.
  NWindow* page = master->GetWindow(1);
  // sheets[2] is at tab 1, the tab whose window was just taken, so the same window must come back
  // rather than a new one.
  master->ViewObject(sheets[2]);
  EXPECT_EQ(master->TabCount(), 7);
  EXPECT_EQ(SendMessageA(master->GetTabControl(), TCM_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(master->GetActiveWindow(), page);
  EXPECT_TRUE(IsWindowVisible(page->GetHWND()));

  // A database opens nothing; an unknown type is refused.
  DDataBasePic base("База", "");
  master->ViewObject(&base);
  EXPECT_EQ(master->TabCount(), 7);
  DLinePic line;
  // The error is caught by hand because its text is compared too, which EXPECT_THROW cannot do.
  try {
    master->ViewObject(&line);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "WMasterWindow::ViewObject: Объект неизвестного типа");
  }
  EXPECT_EQ(master->TabCount(), 7);
  // Seven tabs have the indexes 0 to 6, so 7 is the first one out of range.
  EXPECT_THROW(master->GetWindow(7), NCommon::NError);

  // Renamed, closed as an object.
  sheets[3]->SetName("Схема");
  master->RenameObject(sheets[3]);
  EXPECT_EQ(kovtest::TabItemText(master->GetTabControl(), 2), "Схема");
  master->CloseObject(sheets[3]);
  EXPECT_EQ(master->TabCount(), 6);

  // The project's tab is its file name; a document tab's tooltip the project's file name.
  master->ViewObject(project);
  EXPECT_EQ(kovtest::TabItemText(master->GetTabControl(), master->TabCount() - 1), "Без имени 0.kvp");
  EXPECT_EQ(master->GetActiveObject(), static_cast<DBasePic*>(project));
  // The test sends the notification that the tooltip of a tab would cause, so no pointer has to
  // rest on it. idFrom is the index of the tab, here 0, which belongs to sheets[1].
  NMTTDISPINFOA tip = {};
  tip.hdr.hwndFrom = master->GetTabControl();
  tip.hdr.idFrom = 0;
  tip.hdr.code = TTN_GETDISPINFOA;
  SendMessageA(master->GetHWND(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
  ASSERT_TRUE(tip.lpszText);
  EXPECT_STREQ(tip.lpszText, "Без имени 0.kvp");
  master->ViewObject(sheets[4]);
  kovtest::PumpMessages(100);
  Shot(frame->GetHWND(), "master_tabs");

  // Closing one of two projects keeps the other's tabs in order.
  master->CloseProject(project);
  // Only the tabs are closed. The project itself lives on and takes new sheets below.
  EXPECT_EQ(master->TabCount(), 0);
  frame->GetProjectWindow()->NewProject();
  DProjectPic* second = Project(1);
  DSheetPic* a = AddSheet(project, "A");
  DSheetPic* c = AddSheet(second, "C");
  DSheetPic* b = AddSheet(project, "B");
  DSheetPic* d = AddSheet(second, "D");
  // Clears what the new project may have opened, so that the four views start from an empty row of
  // tabs.
  master->CloseProject(second);
  // The two projects alternate, so closing one has to take out tabs that are not neighbours.
  for (DSheetPic* s : {a, c, b, d}) master->ViewObject(s);
  EXPECT_EQ(TabTexts(master), (std::vector<std::string>{"A", "C", "B", "D"}));
  master->CloseProject(project);
  EXPECT_EQ(TabTexts(master), (std::vector<std::string>{"C", "D"}));
  EXPECT_EQ(master->GetActiveObject(), d);
  master->CloseProject(second);
}

// A document window with a menu of its own, and a master listing three items.
class ToolWindow : public WObjectWindow {
 public:
  explicit ToolWindow(HWND h) : WObjectWindow(h), object(nullptr) {}
  NOwnedMenu* GetMenu() override { return menu; }
  NOwnedMenu* GetPopupMenu() override { return nullptr; }
  DBasePic* GetObject() override { return object; }
  void SetObject(DBasePic* o) override { object = o; }
  DBasePic* object;
  // The window class hands the constructor nothing but a window handle, so the menu reaches the
  // window through a static. It points to a local of the test and is set back to null at its end.
  static NOwnedMenu* menu;
};
NOwnedMenu* ToolWindow::menu = nullptr;

struct Call {
  NWindow* parent;
  std::string command, name;
  DBasePic *project, *object, *document;
  NWindow* window;
  // The two ownership flags added up; 0 means the receiver owns neither the project nor the
  // object.
  int owns;
};

class ToolMaster : public DBMaster {
 public:
  ToolMaster() : DBMaster("Мастер проверки", 1, nullptr, nullptr) {}
  int Listing(NWindow*, NCommon::NString* path, DBItemTable* table, DSelectResultEx*) override {
    // Only the folder that the test passes to BuildToolsMenu has items; for other paths the table
    // is left untouched.
    if (std::string(path->Text()) != "\\tools\\test\\") return 0;
    for (const char* name : {"Первый", "Второй", "Третий"}) {
      // Zeroed first, so the fields not set below are null or 0 and not stack contents.
      DBItem item = {};
      std::snprintf(item.name, sizeof item.name, "%s", name);
      item.master = this;
      table->Add(item);
    }
    return 1;
  }
  int ShortEnter(NWindow* parent, const char* command, DSelectResultEx* r) override {
    // The command and the name are copied into strings, so the checks made after the call do not
    // depend on the caller's buffers.
    calls.push_back(
        {parent, command, r->name, r->project, r->object, r->document, r->window, r->ownsProject + r->ownsObject});
    return 1;
  }
  std::vector<Call> calls;
};

TEST_F(Documents, ObjectWindowRunsPluginItems) {
  ToolMaster master;
  // The master is a local object. It is in the frame's list only while the menu is built and is
  // detached right after; the commands still reach it through the data of the menu items.
  frame->masters.Add(&master);
  HMENU bar = CreateMenu();
  HMENU popup = CreatePopupMenu();
  AppendMenuA(popup, MF_STRING, 301, "Своё 1");
  AppendMenuA(popup, MF_STRING, 302, "Своё 2");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "Файл");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Автоматически");
  NOwnedMenu menu(bar);
  ToolWindow::menu = &menu;
  NWindowClass<ToolWindow> cls(nullptr, nullptr, nullptr, 0, nullptr, 0, program, currentErrorHandler);
  ToolWindow* w = cls.Create("", Master(), WS_CHILD, 9, 0, 0, 0, 200, 100, program);
  ASSERT_TRUE(w);
  BuildToolsMenu(&menu, "\\tools\\test\\", 1, w);
  frame->masters.Detach(frame->masters.Count() - 1);
  // The popup's own two items stay in front and the three listed ones follow, with the ids 260,
  // 261 and 262 at positions 2 to 4.
  ASSERT_EQ(GetMenuItemCount(popup), 5);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(GetMenuItemID(popup, j + 2), static_cast<UINT>(260 + j));
    EXPECT_EQ(menu.GetItemData(260 + j, false), reinterpret_cast<DWORD>(&master));
  }
  HWND h = w->GetHWND();
  // Without an object the window belongs to no project. Once the sheet is set, it answers for both
  // the sheet and the project that holds it.
  EXPECT_EQ(SendMessageA(h, WM_COMMAND, CM_ISPROJECT, reinterpret_cast<LPARAM>(Project(0))), 0);
  DSheetPic* sheet = AddSheet(Project(0), "Плата проверки");
  SendMessageA(h, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(sheet));
  EXPECT_EQ(SendMessageA(h, WM_COMMAND, CM_ISOBJECT, reinterpret_cast<LPARAM>(sheet)), 1);
  EXPECT_EQ(SendMessageA(h, WM_COMMAND, CM_ISPROJECT, reinterpret_cast<LPARAM>(Project(0))), 1);

  // 261 is the second listed item, so the master must get "Второй" as the command and the window's
  // sheet as both object and document.
  SendMessageA(h, WM_COMMAND, 261, 0);
  ASSERT_EQ(master.calls.size(), 1u);
  const Call& c = master.calls[0];
  EXPECT_EQ(c.parent, w);
  EXPECT_EQ(c.command, "Второй");
  EXPECT_EQ(c.name, "Плата проверки");
  EXPECT_EQ(c.project, static_cast<DBasePic*>(Project(0)));
  EXPECT_EQ(c.object, sheet);
  EXPECT_EQ(c.document, sheet);
  EXPECT_EQ(c.window, w);
  EXPECT_EQ(c.owns, 0);

  // 290 is no plug-in command; an item without master does nothing.
  EXPECT_EQ(w->GetCommandState(289), 1);
  EXPECT_EQ(w->GetCommandState(290), 0);
  EXPECT_EQ(SendMessageA(h, WM_COMMAND, 290, 0), 0);
  AppendMenuA(popup, MF_STRING, 263, "Без мастера");
  // The item was appended directly and carries no master. The command still counts as handled,
  // hence the 1, but no call is recorded.
  EXPECT_EQ(SendMessageA(h, WM_COMMAND, 263, 0), 1);
  EXPECT_EQ(master.calls.size(), 1u);

  // An active view's last use is now; a left one keeps the tick it was left at.
  SendMessageA(h, WM_COMMAND, CM_ACTIVATE, 0);
  EXPECT_EQ(GetMenu(frame->GetHWND()), bar);
  // While the view is active the answer is the current tick, so it must lie between one read
  // before the message and one read after it.
  uint32_t before = GetTickCount(), last = 0;
  SendMessageA(h, WM_COMMAND, CM_GETLASTUSE, reinterpret_cast<LPARAM>(&last));
  EXPECT_GE(last, before);
  EXPECT_LE(last, GetTickCount());
  SendMessageA(h, WM_COMMAND, CM_DEACTIVATE, 0);
  uint32_t left = 0, again = 0;
  SendMessageA(h, WM_COMMAND, CM_GETLASTUSE, reinterpret_cast<LPARAM>(&left));
  // Long enough for the tick to move on, so equal answers show that the value was frozen when the
  // view was left.
  Sleep(30);
  SendMessageA(h, WM_COMMAND, CM_GETLASTUSE, reinterpret_cast<LPARAM>(&again));
  EXPECT_EQ(left, again);
  // Activation put the test's menu on the frame. The frame's own menu goes back before the local
  // one ends.
  SetMenu(frame->GetHWND(), frame->menu->GetHMenu());
  DestroyWindow(h);
  ToolWindow::menu = nullptr;
  Project(0)->Remove(sheet);
}

TEST_F(Documents, StandardRowAndItsTooltips) {
  char text[100] = "";
  // The tooltip of a command is the string numbered 6000 above it: 101 has 6101 and 215 has 6215.
  // The bitmap of 215 carries the command's own number.
  LoadStringA(program->GetInstance(), 6101, text, sizeof text);
  EXPECT_STREQ(text, "Открыть файл");
  LoadStringA(program->GetInstance(), 6215, text, sizeof text);
  EXPECT_STREQ(text, "Отмена");
  EXPECT_TRUE(LoadBitmapA(program->GetInstance(), MAKEINTRESOURCEA(215)));
  NControlBar* bar = frame->CreateControlBar(NextControlBarId());
  ASSERT_TRUE(bar);
  WObjectView::AddStdButtons(bar);
  // A null bar is accepted and adds nothing, so the count below is still 1.
  WObjectView::AddStdButtons(nullptr);
  ASSERT_EQ(bar->items.Count(), 1);
  NToolButtonWindow* row = static_cast<NToolButtonWindow*>(bar->items[0].window);
  ASSERT_EQ(row->ButtonCount(), 16);
  EXPECT_TRUE(row->GetButton(0)->IsSeparator());
  EXPECT_EQ(row->GetButton(2)->pressId, 101);
  EXPECT_EQ(row->GetButton(10)->pressId, 215);
  EXPECT_EQ(row->GetButton(15)->pressId, 164);
  bar->Destroy();
}

// The information page with the shell recorded instead of called.
class RecordingInfo : public WInfoWindow {
 public:
  explicit RecordingInfo(HWND h) : WInfoWindow(h) {}
  // OnLink decides whether a link is opened and calls this to open it. Recording the target lets
  // the decision be tested without starting a program.
  void ShellOpen(const char* target) override { opened.push_back(target); }
  static std::vector<std::string> opened;
};
std::vector<std::string> RecordingInfo::opened;

TEST_F(Documents, InformationPageShowsTheRemarkAndSendsOnlySafeLinks) {
  DProjectPic* project = Project(0);
  // The remark has to be set before the page is opened, because the page takes its text at that
  // moment.
  project->remark.Assign("<b>Привет</b> и обычный текст");
  WMasterWindow* master = Master();
  master->ViewObject(project);
  WInfoWindow* info = dynamic_cast<WInfoWindow*>(master->GetActiveWindow());
  ASSERT_TRUE(info);
  project->remark.Assign("изменено");  // the page keeps its own copy
  kovtest::PumpMessages(200);
  Shot(frame->GetHWND(), "info_page");
  HDC dc = GetDC(info->GetHWND());
  // Counts pure black pixels in the top left corner. More than 20 means that text was really
  // drawn, whatever the exact shapes of the font.
  int dark = 0;
  for (int x = 0; x < 120; ++x)
    for (int y = 0; y < 40; ++y)
      if (GetPixel(dc, x, y) == RGB(0, 0, 0)) ++dark;
  ReleaseDC(info->GetHWND(), dc);
  EXPECT_GT(dark, 20);
  EXPECT_STREQ(info->remark.Text(), "<p><b>Привет</b> и обычный текст");
  // With no object the page drops its project pointer but keeps the text it shows. Its tab can
  // then no longer be found by project, so it is closed by index.
  SendMessageA(info->GetHWND(), WM_COMMAND, CM_SETOBJECT, 0);
  EXPECT_FALSE(info->project);
  EXPECT_STREQ(info->remark.Text(), "<p><b>Привет</b> и обычный текст");
  EXPECT_EQ(master->FindTab(project), -1);
  master->CloseTab(0);

  NWindowClass<RecordingInfo> cls(nullptr, nullptr, nullptr, 0, nullptr, 0, program, currentErrorHandler);
  RecordingInfo* page = cls.Create("", nullptr, WS_POPUP, 0, 0, 0, 0, 100, 100, program);
  ASSERT_TRUE(page);
  for (const char* link : {"calc.exe", "file:///c:/a.bat", "\\\\host\\s\\x.exe", "a.kvpl", "http://example.org/"})
    page->OnLink(link);
  // A bare program name, a file URL, a network path and a project library name are all dropped; of
  // the five links only the http address reaches ShellOpen.
  EXPECT_EQ(RecordingInfo::opened, (std::vector<std::string>{"http://example.org/"}));
  DestroyWindow(page->GetHWND());
}

TEST_F(Documents, GuideLinksFollowTheGuideNumber) {
  // CreateDirectory makes one level at a time, so the parent comes first. The results are ignored
  // because the folders may already exist.
  CreateDirectoryA(InFolder("help").c_str(), nullptr);
  CreateDirectoryA(InFolder("help\\guider").c_str(), nullptr);
  WriteText(InFolder("help\\guider\\GTest.htm"), "<a href=\"GuideStart12\">НАЧАТЬ РУКОВОДСТВО</a>");
  WriteText(InFolder("help\\guider\\GuideStart12.htm"), "Руководство 12");
  WriteText(InFolder("help\\guider\\G12Intro.htm"), "<h2>Введение</h2><p>Первый шаг руководства 12.</p>");
  WGuider* guider = frame->GetGuider();
  frame->ToggleGuidePane(false);
  kovtest::PumpMessages(100);
  guider->Go("GTest");
  ASSERT_TRUE(guider->object);
  EXPECT_EQ(std::string(guider->object->name), InFolder("help\\guider\\GTest.htm"));
  // Paints at once, so that LinkAt is asked about a page that has been drawn.
  UpdateWindow(guider->GetHWND());
  int x = -1, y = -1;
  // Looks row by row for the first point on the link, so the test does not depend on font sizes.
  // Both loops stop as soon as x is set.
  for (int py = 0; py < 60 && x < 0; ++py)
    for (int px = 0; px < 200 && x < 0; ++px)
      if (guider->LinkAt(px, py) >= 0) x = px, y = py;
  ASSERT_GE(x, 0);
  SendMessageA(guider->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  // The number comes from the link's name, "GuideStart12". From then on a page asked for as
  // "Intro" is looked up as "G12Intro.htm".
  EXPECT_EQ(guider->number, 12);
  EXPECT_EQ(std::string(guider->object->name), InFolder("help\\guider\\GuideStart12.htm"));
  frame->ShowGuidePage("Intro");
  EXPECT_EQ(std::string(guider->object->name), InFolder("help\\guider\\G12Intro.htm"));
  kovtest::PumpMessages(200);
  Shot(frame->GetHWND(), "guide_g12intro");
}

// Converts the RTF to plain text with an external program, so the tests compare words and not the
// markup the control chose.
std::string Unrtf(const std::string& rtf) {
  std::string file = InFolder("rtfwindow.rtf"), out = InFolder("rtfwindow.txt");
  WriteText(file, rtf);
  // The child writes straight into the output file, which needs both an inheritable handle and the
  // TRUE for inheritance in CreateProcess.
  SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
  HANDLE h = CreateFileA(out.c_str(), GENERIC_WRITE, 0, &sa, CREATE_ALWAYS, 0, nullptr);
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = h;
  si.hStdError = h;
  PROCESS_INFORMATION pi = {};
  // "Z:\\tmp\\a.rtf" becomes "/tmp/a.rtf": the drive is cut off and the slashes are turned.
  std::string unix = file.substr(2);  // the Z: drive is the root
  for (char& ch : unix)
    if (ch == '\\') ch = '/';
  std::string command = "/usr/bin/unrtf --text " + unix;
  BOOL ok = CreateProcessA("Z:\\usr\\bin\\unrtf", &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  if (ok) {
    WaitForSingleObject(pi.hProcess, 20000);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  CloseHandle(h);
  EXPECT_TRUE(ok) << "unrtf";
  // The wait does not cover a program of the host system: read until its text is complete.
  std::string text;
  // At most 100 tries with 50 ms between them, about 5 seconds. After that the text read so far is
  // returned, and the caller's search for its words fails.
  for (int tries = 0; tries < 100; ++tries) {
    text.clear();
    HANDLE r =
        CreateFileA(out.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    char buf[4096];
    DWORD got = 0;
    while (r != INVALID_HANDLE_VALUE && ReadFile(r, buf, sizeof buf, &got, nullptr) && got) text.append(buf, got);
    if (r != INVALID_HANDLE_VALUE) CloseHandle(r);
    size_t rule = text.find("-----------------\n");
    // The rule is 17 dashes and a line break, 18 characters in all. The output is taken as
    // complete when something follows the rule and the text ends in a line break.
    if (rule != std::string::npos && text.size() > rule + 18 && text.back() == '\n') break;
    Sleep(50);
  }
  return text;
}

void Type(HWND control, const char* text) {
  SetFocus(control);
  // The cast keeps bytes above 127 from turning into negative codes. SendMessage returns after the
  // control has handled the character, so the text is there when Type ends.
  for (const char* p = text; *p; ++p) SendMessageA(control, WM_CHAR, static_cast<unsigned char>(*p), 1);
}

TEST_F(Documents, RichTextWindowWritesTypedTextBack) {
  DProjectPic* project = Project(0);
  DTextDocPic* doc = new DTextDocPic("Записка", "");
  project->Insert(doc);
  // Cleared after the insertion, so the checks below see only what the window does to the flag.
  project->modified = 0;
  WMasterWindow* master = Master();
  WRTFWindow* w = master->rtfClass->Create("", master, WS_CHILD | WS_VISIBLE, 9, 0, 0, 20, 500, 300, program);
  ASSERT_TRUE(w);
  SendMessageA(w->GetHWND(), WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(doc));
  EXPECT_EQ(w->GetObject(), doc);
  HWND edit = w->GetControl();
  EXPECT_EQ(GetWindowTextLengthA(edit), 0);
  EXPECT_EQ(project->modified, 0);
  // Both commands are off here and on at the end of the test, where five characters are selected.
  EXPECT_EQ(w->GetCommandState(122), 0);
  EXPECT_EQ(w->GetCommandState(123), 0);

  Type(edit, "Hello");
  // Typing marks the project at once, while the document's body stays empty until the text is
  // written back. Command 116, CommitProject, CM_COMMIT and CM_DEACTIVATE each do that below.
  EXPECT_EQ(project->modified, 1);
  EXPECT_EQ(doc->content.Length(), 0);  // the text is still the control's
  SendMessageA(w->GetHWND(), WM_COMMAND, 116, 0);
  std::string body = Body(doc);
  EXPECT_EQ(body.rfind("{\\rtf", 0), 0u) << body;
  EXPECT_NE(Unrtf(body).find("Hello"), std::string::npos);

  // The commit before a save reaches every page of the project, shown or not.
  TCITEMA item = {};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = const_cast<char*>("Записка");
  // The window was created outside the tabs, so a tab is put in by hand for CommitProject to find.
  // The first cast makes the stored value the address of the NWindow base.
  item.lParam = reinterpret_cast<LPARAM>(static_cast<NWindow*>(w));
  ASSERT_EQ(SendMessageA(master->GetTabControl(), TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), 0);
  Type(edit, " world");
  master->CommitProject(project);
  // The borrowed tab goes again before the test destroys the window itself.
  SendMessageA(master->GetTabControl(), TCM_DELETEITEM, 0, 0);
  EXPECT_NE(Unrtf(Body(doc)).find("Hello world"), std::string::npos);
  Type(edit, "!");
  EXPECT_EQ(SendMessageA(w->GetHWND(), WM_COMMAND, CM_COMMIT, 0), 1);
  EXPECT_NE(Unrtf(Body(doc)).find("Hello world!"), std::string::npos);
  SendMessageA(w->GetHWND(), WM_COMMAND, CM_ACTIVATE, 0);
  Type(edit, " again");
  SendMessageA(w->GetHWND(), WM_COMMAND, CM_DEACTIVATE, 0);
  EXPECT_NE(Unrtf(Body(doc)).find("Hello world! again"), std::string::npos);

  // A second window reads the body back.
  WRTFWindow* copy = master->rtfClass->Create("", master, WS_CHILD | WS_VISIBLE, 9, 0, 0, 20, 500, 300, program);
  ASSERT_TRUE(copy);
  project->modified = 0;
  SendMessageA(copy->GetHWND(), WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(doc));
  char text[100] = "";
  GetWindowTextA(copy->GetControl(), text, sizeof text);
  EXPECT_STREQ(text, "Hello world! again");
  // Filling the control from the body must not count as an edit, or merely opening a document
  // would mark the project as changed.
  EXPECT_EQ(project->modified, 0);
  SendMessageA(copy->GetControl(), EM_SETSEL, 0, 5);
  EXPECT_EQ(copy->GetCommandState(122), 1);
  EXPECT_EQ(copy->GetCommandState(123), 1);
  Shot(copy->GetHWND(), "rtf_window");
  DestroyWindow(copy->GetHWND());

  // Another type shows nothing.
  DSheetPic sheet("Лист", "");
  SendMessageA(w->GetHWND(), WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(&sheet));
  EXPECT_FALSE(w->GetObject());
  DestroyWindow(w->GetHWND());
  // The project is shared with the other tests, so the flag is not left set.
  project->modified = 0;
}

}  // namespace
