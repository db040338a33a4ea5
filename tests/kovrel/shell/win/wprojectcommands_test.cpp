// The project window's commands in a frame of the test's own process (its
// folder holds the font; the program's resources are compiled in): save and
// save as through the common dialog, the backup copy, the tree's states and
// label editing, automatic hiding, closing; the files read back with the model.
#include "projecttest.h"

using namespace projecttest;

namespace {

// One frame for the suite, in the order below: each test goes on from the state
// the one before left (the first starts the frame on a cleared folder, the last
// closes it); after a failed step the rest are skipped.
class ProjectCommandsInOrder : public ProjectCommands {
 protected:
  void SetUp() override {
    if (!program) return ProjectCommands::SetUp();
    if (broken) GTEST_SKIP() << "an earlier step failed";
    dir = kept.dir;
    profilePath = kept.profilePath;
    frame = kept.frame;
  }
  void TearDown() override {
    if (broken) return;
    kept = {dir, profilePath, frame};
    broken = HasFailure();
  }
  static void TearDownTestSuite() {
    DeleteFileA(kept.profilePath.c_str());
    delete program;
    program = nullptr;
  }
  HWND Frame() const { return frame->GetHWND(); }
  WProjectWindow* Window() const { return frame->GetProjectWindow(); }

  struct Kept {
    std::string dir, profilePath;
    WFrame* frame = nullptr;
  };
  static std::string line;
  static WProgram* program;
  static Kept kept;
  static bool broken;
};

std::string ProjectCommandsInOrder::line;
WProgram* ProjectCommandsInOrder::program = nullptr;
ProjectCommandsInOrder::Kept ProjectCommandsInOrder::kept;
bool ProjectCommandsInOrder::broken = false;

}  // namespace

TEST_F(ProjectCommandsInOrder, StartsUntitledWithItsToolBarAndFolders) {
  line = MissingLine();
  program = new WProgram(GetModuleHandleA(nullptr), SW_SHOW, line.c_str());
  ASSERT_TRUE(Launch(*program));
  HWND h = Frame();
  WProjectWindow* w = Window();
  DeleteFileA(profilePath.c_str());  // read at the start; from now on only the close writes it
  kovtest::PumpMessages(200);
  ASSERT_EQ(w->projects.Count(), 1);
  EXPECT_STREQ(w->projects[0].path, "Без имени 0.kvp");
  EXPECT_EQ(DViewerManager::man, static_cast<DViewerManager*>(w));

  // The tool bar of 15 entries is the frame's top bar; the tree has its six folders.
  NControlBar* bar = frame->GetTopBar();
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->items.Count(), 1);
  NToolButtonWindow* tools = dynamic_cast<NToolButtonWindow*>(bar->items[0].window);
  ASSERT_TRUE(tools);
  ASSERT_EQ(tools->ButtonCount(), 15);
  const int ids[15] = {0, 102, 101, 116, 104, 0, 123, 122, 124, 126, 0, 131, 133, 0, 164};
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(tools->GetButton(i)->IsSeparator(), ids[i] == 0) << i;
    if (ids[i]) {
      EXPECT_EQ(tools->GetButton(i)->pressId, ids[i]);
    }
  }
  HWND tree = w->projects[0].tree->GetHWND();
  EXPECT_EQ(Children(tree, nullptr),
            (std::vector<std::string>{"Схемы", "Платы", "Компоненты", "Символы", "Корпуса", "Разные документы"}));
  kovtest::SaveScreenshot(h, "projectcommands_frame");
}

TEST_F(ProjectCommandsInOrder, SaveAsAddsTheExtensionAndTheUser) {
  // A new project saved as "a.txt" becomes "a.kvp", written by this user; 116 then greys.
  HWND h = Frame();
  WProjectWindow* w = Window();
  EXPECT_EQ(frame->GetCommandState(116), 0);
  w->projects[0].project->modified = 1;
  EXPECT_EQ(frame->GetCommandState(116), 1);
  Command(117, {{saveTitle, dir + "a.txt", 0}});
  EXPECT_STREQ(w->projects[0].path, (dir + "a.kvp").c_str());
  EXPECT_EQ(kovtest::WindowText(h), "Kovrel V10 B061 [a.kvp]");
  EXPECT_EQ(kovtest::WindowText(w->comboBox->GetHWND()), "a.kvp");
  EXPECT_FALSE(Exists(dir + "a.txt"));
  {
    Saved a(dir + "a.kvp");
    EXPECT_EQ(a.version, 11);
    EXPECT_STREQ(a.project.remark.Text(), "<html><body><h3 align=\"center\">Пустой проект</h3></body></html>");
    EXPECT_EQ(std::string(a.project.creator.Text()), UserName());
  }
  EXPECT_EQ(frame->GetCommandState(116), 0);
  char name[260] = "unchanged";
  GetProjectFileName(name, w->projects[0].project);
  EXPECT_STREQ(name, "a.kvp");
  DProjectPic stranger("", false);
  GetProjectFileName(name, &stranger);
  EXPECT_STREQ(name, "a.kvp");
}

TEST_F(ProjectCommandsInOrder, SaveOfAnUntitledProjectAsksForAName) {
  // Save of an untitled project asks for a name; No to the existing file keeps it untitled.
  HWND h = Frame();
  WProjectWindow* w = Window();
  SendMessageA(h, WM_COMMAND, 102, 0);
  ASSERT_EQ(w->projects.Count(), 2);
  WProject& second = w->projects[1];
  second.project->modified = 1;
  std::string aBytes = ReadWhole(dir + "a.kvp");
  std::vector<Seen> seen = Command(116, {{saveTitle, dir + "a", 0}, {"Внимание!", "", IDNO}});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].text, "Файл существует! Затереть его?");
  EXPECT_STREQ(second.path, "Без имени 1.kvp");
  EXPECT_EQ(second.project->modified, 1);
  EXPECT_EQ(ReadWhole(dir + "a.kvp"), aBytes);
}

TEST_F(ProjectCommandsInOrder, AnotherUsersProjectGoesToSaveAs) {
  // Another user's project goes to save as, and the copy is this user's.
  WProjectWindow* w = Window();
  WProject& second = w->projects[1];
  second.project->creator.Assign("Чужой");
  std::vector<Seen> seen = Command(116, {{"Ошибка!", "", IDOK}, {saveTitle, dir + "c", 0}});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].text,
            "Этот файл создан пользователем с именем \"Чужой\". Вы не можете его затереть, но можете переписать с "
            "другим именем.");
  EXPECT_STREQ(second.path, (dir + "c.kvp").c_str());
  EXPECT_EQ(std::string(Saved(dir + "c.kvp").project.creator.Text()), UserName());
  EXPECT_EQ(second.project->modified, 0);
}

TEST_F(ProjectCommandsInOrder, AFailedSaveAsGivesBackTheNameCreatorAndCombo) {
  // A save as that cannot write gives back the name, the creator and the combo text.
  HWND h = Frame();
  WProjectWindow* w = Window();
  WProject& second = w->projects[1];
  ASSERT_TRUE(CreateDirectoryA((dir + "b.kvp").c_str(), nullptr));
  second.project->creator.Assign("Любой пользователь.profile");
  second.project->modified = 1;
  std::vector<Seen> seen = Command(117, {{saveTitle, dir + "b", 0}, {"Ошибка!", "", IDOK}});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[1].text.empty());
  EXPECT_STREQ(second.path, (dir + "c.kvp").c_str());
  EXPECT_STREQ(second.project->creator.Text(), "Любой пользователь.profile");
  EXPECT_EQ(kovtest::WindowText(h), "Kovrel V10 B061 [c.kvp]");
  EXPECT_EQ(kovtest::WindowText(w->comboBox->GetHWND()), "c.kvp");
  EXPECT_EQ(second.project->modified, 1);
}

TEST_F(ProjectCommandsInOrder, SaveKeepsTheOldFileAsBackup) {
  // Saving over a file keeps the old one as ".bak"; without the option none comes;
  // a ".bak" that cannot be replaced stops the save.
  WProjectWindow* w = Window();
  UserConfig* profile = frame->GetProfile();
  WProject& second = w->projects[1];
  std::string cBytes = ReadWhole(dir + "c.kvp");
  second.project->remark.Assign("Второй");
  Command(116, {});
  EXPECT_EQ(ReadWhole(dir + "c.bak"), cBytes);
  EXPECT_STREQ(Saved(dir + "c.kvp").project.remark.Text(), "Второй");
  ASSERT_TRUE(DeleteFileA((dir + "c.bak").c_str()));
  profile->shell.backupOnSave = 0;
  second.project->modified = 1;
  Command(116, {});
  EXPECT_FALSE(Exists(dir + "c.bak"));
  EXPECT_EQ(second.project->modified, 0);
  profile->shell.backupOnSave = 1;
  ASSERT_TRUE(CreateDirectoryA((dir + "c.bak").c_str(), nullptr));
  cBytes = ReadWhole(dir + "c.kvp");
  second.project->remark.Assign("Третий");
  second.project->modified = 1;
  std::vector<Seen> seen = Command(116, {{"Ошибка!", "", IDOK}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].text.find("c.bak"), std::string::npos) << seen[0].text;
  EXPECT_EQ(ReadWhole(dir + "c.kvp"), cBytes);
  EXPECT_EQ(second.project->modified, 1);
  second.project->modified = 0;
}

TEST_F(ProjectCommandsInOrder, DocumentsInTheTreeStatesAndRenaming) {
  // Documents in the tree: the states of the document commands and renaming.
  HWND h = Frame();
  WProjectWindow* w = Window();
  WProject& second = w->projects[1];
  HWND tree = second.tree->GetHWND();
  DTextDocPic* one = new DTextDocPic("Документ 1", "");
  DTextDocPic* two = new DTextDocPic("Документ 2", "");
  second.project->Insert(one);
  second.project->Insert(two);
  HTREEITEM texts = Folder(tree, 5);
  EXPECT_EQ(Children(tree, texts), (std::vector<std::string>{"Документ 1", "Документ 2"}));
  HTREEITEM first = TreeView_GetChild(tree, texts);
  // A chosen document opens in its window, which takes the focus when the
  // desktop's pointer moves over it: the pointer is put aside.
  SetCursorPos(1270, 1010);
  SetForegroundWindow(h);
  SetFocus(tree);
  ASSERT_TRUE(w->TreeHasFocus());
  for (int id : {122, 123, 126, 158, 220}) {
    TreeView_SelectItem(tree, first);
    SetFocus(tree);
    EXPECT_EQ(frame->GetCommandState(id), 1) << id;
    TreeView_SelectItem(tree, texts);
    EXPECT_EQ(frame->GetCommandState(id), 0) << id;
  }
  EXPECT_FALSE(TreeView_EditLabel(tree, texts));  // folders keep their names
  HWND edit = TreeView_EditLabel(tree, first);
  ASSERT_TRUE(edit);
  SetWindowTextA(edit, "Документ 2");
  {
    Answers a({{"Ошибка!", "", IDOK}});
    TreeView_EndEditLabelNow(tree, FALSE);
    ASSERT_EQ(a.Join().size(), 1u);
    EXPECT_EQ(a.Join()[0].text, "Объект с таким именем уже есть! Выберите другое имя.");
  }
  EXPECT_EQ(ItemText(tree, first), "Документ 1");
  edit = TreeView_EditLabel(tree, first);
  ASSERT_TRUE(edit);
  SetWindowTextA(edit, "Обзор");
  TreeView_EndEditLabelNow(tree, FALSE);
  EXPECT_EQ(ItemText(tree, first), "Обзор");
  EXPECT_STREQ(one->GetName(), "Обзор");
  EXPECT_EQ(w->projects.FindObject("Обзор"), one);
  EXPECT_EQ(w->projects.FindObject("Нет такого"), nullptr);
  // A document leaving the project takes its item along.
  second.project->Remove(two);
  DBasePic::Dispose(two);
  EXPECT_EQ(Children(tree, texts), (std::vector<std::string>{"Обзор"}));
  second.project->modified = 0;
}

TEST_F(ProjectCommandsInOrder, RightClickTracksTheTreeMenu) {
  // A right click on the tree tracks the first popup of menu 6.
  WProjectWindow* w = Window();
  HWND tree = w->projects[1].tree->GetHWND();
  {
    std::atomic<int> items{-1};
    std::thread closer([&] {
      for (int i = 0; i < 250; ++i, Sleep(20)) {
        HWND popup = kovtest::FindOwnWindow("#32768", 0);
        if (!popup) continue;
        HMENU m = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
        items = m ? GetMenuItemCount(m) : 0;
        PostMessageA(popup, WM_KEYDOWN, VK_ESCAPE, 0);
        return;
      }
    });
    NMHDR click = {tree, 2, static_cast<UINT>(NM_RCLICK)};
    SendMessageA(w->GetHWND(), WM_NOTIFY, 2, reinterpret_cast<LPARAM>(&click));
    closer.join();
    EXPECT_EQ(items, 13);
  }
}

TEST_F(ProjectCommandsInOrder, PasteOnlyForDataHoldingADocument) {
  // Paste is offered only for data that holds a document.
  PutClipboard(0x1 | 0x4 | 0x100);
  EXPECT_EQ(frame->GetCommandState(124), 0);
  PutClipboard(0x40);
  EXPECT_EQ(frame->GetCommandState(124), 1);
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
}

TEST_F(ProjectCommandsInOrder, ThePaneHidesAndComesBack) {
  // Hiding: 5 seconds after the focus left, the pane goes; an opened project
  // brings it back; 212 shows it where it was.
  HWND h = Frame();
  WProjectWindow* w = Window();
  UserConfig* profile = frame->GetProfile();
  HWND tree = w->projects[1].tree->GetHWND();
  WSplitterWindow* inner = frame->GetInnerSplitter();
  int place = inner->GetBarPerMille();
  ASSERT_GT(place, 0);
  profile->shell.projectHideSeconds = 5;
  SetFocus(tree);
  kovtest::PumpMessages(1500);
  EXPECT_EQ(w->idleCounter, 0);  // the focus is on the pane
  SetFocus(h);
  kovtest::PumpMessages(2000);
  EXPECT_EQ(profile->shell.projectShown, 1);
  for (int i = 0; i < 80 && profile->shell.projectShown; ++i) kovtest::PumpMessages(100);
  EXPECT_EQ(profile->shell.projectShown, 0);
  EXPECT_EQ(inner->GetBarPerMille(), 0);
  EXPECT_EQ(w->idleCounter, 5);
  ASSERT_TRUE(CopyFileA((dir + "a.kvp").c_str(), (dir + "d.kvp").c_str(), FALSE));
  ASSERT_TRUE(w->OpenProject((dir + "d.kvp").c_str()));
  kovtest::PumpMessages(100);
  EXPECT_EQ(profile->shell.projectShown, 1);
  EXPECT_EQ(inner->GetBarPerMille(), place);
  profile->shell.projectHideSeconds = 100;
  SendMessageA(h, WM_COMMAND, 212, 0);
  EXPECT_EQ(inner->GetBarPerMille(), 0);
  EXPECT_EQ(frame->GetCommandState(212), 1);
  SendMessageA(h, WM_COMMAND, 212, 0);
  EXPECT_EQ(inner->GetBarPerMille(), place);
  EXPECT_EQ(frame->GetCommandState(212), 3);
}

TEST_F(ProjectCommandsInOrder, ClosingAsksAndCancelKeepsProjectAndFrame) {
  // Closing: Cancel keeps the project, and at the frame's close the frame.
  HWND h = Frame();
  WProjectWindow* w = Window();
  ASSERT_EQ(w->projects.Count(), 3);
  w->projects[2].project->modified = 1;
  std::vector<Seen> seen = Command(3, {{"Внимание!", "", IDCANCEL}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Проект \"" + dir + "d.kvp\" изменен. Сохранить?");
  EXPECT_EQ(w->projects.Count(), 3);
  {
    Answers a({{"Внимание!", "", IDCANCEL}});
    SendMessageA(h, WM_CLOSE, 0, 0);
    ASSERT_EQ(a.Join().size(), 1u);
  }
  EXPECT_TRUE(IsWindow(h));
  EXPECT_FALSE(Exists(profilePath));
  // Closing projects down to the last one, which would close the frame: refused.
  w->projects[2].project->modified = 0;
  SendMessageA(h, WM_COMMAND, 3, 0);
  SendMessageA(h, WM_COMMAND, 3, 0);
  ASSERT_EQ(w->projects.Count(), 1);
  EXPECT_STREQ(w->projects[0].path, (dir + "a.kvp").c_str());
  EXPECT_EQ(kovtest::WindowText(h), "Kovrel V10 B061 [a.kvp]");
  w->projects[0].project->modified = 1;
  {
    // Cancel keeps the project and the frame. (After No the frame's close does
    // not ask again: the program ends, as the scenario on kovrel.exe shows.)
    Answers a({{"Внимание!", "", IDCANCEL}});
    SendMessageA(h, WM_COMMAND, 3, 0);
    kovtest::PumpMessages(500);
    ASSERT_EQ(a.Join().size(), 1u);
  }
  EXPECT_TRUE(IsWindow(h));
  EXPECT_EQ(w->projects.Count(), 1);
  w->projects[0].project->modified = 0;
}

TEST_F(ProjectCommandsInOrder, TheCloseWritesTheRecentProjects) {
  // Three projects at the close: the recent paths list them last first; the pane
  // hidden at the close stays hidden. Open takes its folder as the work folder.
  HWND h = Frame();
  WProjectWindow* w = Window();
  UserConfig* profile = frame->GetProfile();
  profile->shell.workFolder = "";
  Command(101, {{"Открыть файл.", dir + "c.kvp", 0}});
  ASSERT_EQ(w->projects.Count(), 2);
  EXPECT_STREQ(profile->shell.workFolder.Text(), dir.c_str());
  ASSERT_TRUE(w->OpenProject((dir + "d.kvp").c_str()));
  EXPECT_EQ(kovtest::WindowText(h), "Kovrel V10 B061 [d.kvp]");
  // The combo box and the master window's tabs switch projects.
  HWND combo = w->comboBox->GetHWND();
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
  SendMessageA(w->GetHWND(), WM_COMMAND, MAKEWPARAM(1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(w->current, 1);
  EXPECT_EQ(kovtest::WindowText(h), "Kovrel V10 B061 [c.kvp]");
  EXPECT_TRUE(IsWindowVisible(w->projects[1].tree->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(w->projects[2].tree->GetHWND()));
  w->SetCurrentProject(w->projects[2].project);
  EXPECT_EQ(w->current, 2);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(kovtest::WindowText(h), "Kovrel V10 B061 [d.kvp]");
  SendMessageA(h, WM_COMMAND, 212, 0);
  SendMessageA(h, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(h));
  std::string bytes = ReadWhole(profilePath);
  ASSERT_GT(bytes.size(), 100u);
  NCommon::NMemoryFile m(static_cast<int>(bytes.size()) + 1, 1000);
  m.Write(bytes.data(), static_cast<int>(bytes.size()));
  m.Seek(0, 0);
  UserConfig written("");
  written.Load(m);
  ASSERT_EQ(written.Count(), 3);
  EXPECT_STREQ(written.GetPath(0), (dir + "d.kvp").c_str());
  EXPECT_STREQ(written.GetPath(1), (dir + "c.kvp").c_str());
  EXPECT_STREQ(written.GetPath(2), (dir + "a.kvp").c_str());
  EXPECT_STREQ(written.shell.lastProject.Text(), (dir + "d.kvp").c_str());
  EXPECT_EQ(written.shell.projectShown, 0);
}
