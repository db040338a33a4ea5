// kovrel.exe's project window driven from outside, with the probe reading the
// open projects, the tree and the command states: save and save as, the creator
// check, a failed write, the backup copy, the tree's states and renaming, the
// clipboard's paste state, closing, the recent paths and automatic hiding.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <string>

#include "kovrelscenario.h"

using kovtest::Driver;
using namespace kovscenario;

namespace {

const std::string title = "Kovrel V10 B061";
const char* const saveTitle = "Сохранить файл как...";
const char* const openTitle = "Открыть файл.";

int TextDocType() {
  DTextDocPic doc("x", "");
  return doc.GetObjType();
}

// The probe's line of one project.
std::string Line(const std::string& path, int modified, const std::string& creator) {
  return path + "\t" + std::to_string(modified) + "\t" + creator + "\n";
}

// Waits for a box of the caption, returns its statics and presses the button.
std::string Answer(Driver& d, const char* caption, int button) {
  HWND box = d.WaitDialog(caption, 8000);
  if (!box) return "no box";
  std::string text = kovtest::StaticTexts(box);
  kovtest::PressButton(box, button);
  d.WaitGone(box);
  return text;
}

LRESULT Send(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(w, msg, wp, lp, SMTO_ABORTIFHUNG, kovtest::remoteMessageMs, &result);
  return static_cast<LRESULT>(result);
}

}  // namespace

TEST(KovrelProjects, NewProjectSaveAsTheSaveQuestionAndClosingTheLast) {
  Driver d("projects_new");
  NewProfile profile(d);
  profile.config.shell.lastProject = "Без имени 3.kvp";
  profile.config.shell.guideShown = 0;
  kovtest::Scenario s = WithProbe(profile.Bytes());
  s.commandLine = "\"" + d.PathOf("Нет такого.kvp") + "\"";
  ASSERT_TRUE(d.Start(s));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(d.WaitTextAt({}, title + " [Без имени 0.kvp]"));
  kovtest::ProbeLink& p = d.Probe();
  const std::string user = UserName();
  EXPECT_EQ(p.Request("projects"), "current 0\n" + Line("Без имени 0.kvp", 0, user));
  d.Screenshot(frame, "frame");

  // Saved as "a.txt" it becomes "a.kvp", this user's, version 11; 116 greys again.
  EXPECT_EQ(p.Request("state 116"), "0");
  EXPECT_EQ(p.Request("modified 1"), "ok");
  EXPECT_EQ(p.Request("state 116"), "1");
  d.PostCommand(117);
  ASSERT_TRUE(d.AnswerFileDialog(saveTitle, d.PathOf("a.txt")));
  EXPECT_TRUE(d.WaitTextAt({}, title + " [a.kvp]"));
  EXPECT_EQ(p.Request("projects"), "current 0\n" + Line(d.PathOf("a.kvp"), 0, user));
  EXPECT_EQ(p.Request("state 116"), "0");
  EXPECT_FALSE(d.FileExists("a.txt"));
  {
    Saved a(d.PathOf("a.kvp"));
    EXPECT_EQ(a.version, 11);
    EXPECT_STREQ(a.project.remark.Text(), "<html><body><h3 align=\"center\">Пустой проект</h3></body></html>");
    EXPECT_EQ(std::string(a.project.creator.Text()), user);
  }

  // Save of an untitled project asks for a name; No to the existing file keeps it
  // untitled and modified, the file as it was.
  d.PostCommand(102);
  EXPECT_TRUE(d.WaitTextAt({}, title + " [Без имени 1.kvp]"));
  p.Request("modified 1");
  std::string aBytes = d.ReadFile("a.kvp");
  d.PostCommand(116);
  ASSERT_TRUE(d.AnswerFileDialog(saveTitle, d.PathOf("a")));
  EXPECT_EQ(Answer(d, "Внимание!", IDNO), "Файл существует! Затереть его?");
  EXPECT_EQ(p.Request("projects"), "current 1\n" + Line(d.PathOf("a.kvp"), 0, user) + Line("Без имени 1.kvp", 1, user));
  EXPECT_EQ(d.ReadFile("a.kvp"), aBytes);

  // Closing a modified project asks; No closes it unsaved.
  d.PostCommand(3);
  EXPECT_EQ(Answer(d, "Внимание!", IDNO), "Проект \"Без имени 1.kvp\" изменен. Сохранить?");
  EXPECT_TRUE(d.WaitTextAt({}, title + " [a.kvp]"));
  // Closing the only project closes the frame, asking once: No leaves the file.
  p.Request("modified 1");
  d.PostCommand(3);
  std::string question = "Проект \"" + d.PathOf("a.kvp") + "\" изменен. Сохранить?";
  EXPECT_EQ(Answer(d, "Внимание!", IDNO), question);
  DWORD code = 1;
  EXPECT_TRUE(d.WaitExit(10000, &code)) << "a second question";
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(d.ReadFile("a.kvp"), aBytes);
}

TEST(KovrelProjects, CreatorWriteErrorBackupTreeAndClipboard) {
  Driver d("projects_saves");
  NewProfile profile(d);
  profile.config.shell.guideShown = 0;
  kovtest::Scenario s = WithProbe(profile.Bytes());
  s.files.push_back({"c.kvp", ProjectBytes("Чужой", {"Документ 1", "Документ 2"})});
  s.commandLine = "\"" + d.PathOf("c.kvp") + "\"";
  ASSERT_TRUE(d.Start(s));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(d.WaitTextAt({}, title + " [c.kvp]"));
  kovtest::ProbeLink& p = d.Probe();
  const std::string user = UserName();
  const std::string docs =
      "  " + std::to_string(TextDocType()) + "\tДокумент 1\n  " + std::to_string(TextDocType()) + "\tДокумент 2\n";
  EXPECT_EQ(p.Request("projects"), "current 0\n" + Line(d.PathOf("c.kvp"), 0, "Чужой") + docs);

  // The document commands answer for a chosen document and grey for a folder;
  // with the focus outside the tree the edit commands go to the master window.
  EXPECT_EQ(p.Request("choose Документ 1"), "1\tdocument\tДокумент 1");
  for (int id : {122, 123, 126, 158, 220}) EXPECT_EQ(p.Request("state " + std::to_string(id)), "1") << id;
  d.Screenshot(frame, "document");
  EXPECT_EQ(p.Request("choose Разные документы"), "1\tfolder\tРазные документы");
  for (int id : {122, 123, 126, 158, 220}) EXPECT_EQ(p.Request("state " + std::to_string(id)), "0") << id;
  // Paste is offered only for clipboard data that holds a document.
  PutClipboard(0x1 | 0x4 | 0x100);
  EXPECT_EQ(p.Request("state 124"), "0");
  PutClipboard(0x40);
  EXPECT_EQ(p.Request("state 124"), "1");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(p.Request("leavetree"), "0\tfolder\tРазные документы");
  for (int id = 122; id <= 127; ++id) EXPECT_EQ(p.Request("state " + std::to_string(id)), "0") << id;

  // Renaming: a folder's label is not edited; a name in use is refused.
  HWND tree = kovtest::ChildByIds(frame, {1, 3, 4, 2});
  ASSERT_TRUE(tree);
  p.Request("choose Схемы");
  EXPECT_EQ(Send(tree, TVM_EDITLABELA, 0, Send(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)), 0);
  p.Request("choose Документ 1");
  HWND edit = reinterpret_cast<HWND>(Send(tree, TVM_EDITLABELA, 0, Send(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)));
  ASSERT_TRUE(edit);
  kovtest::SetRemoteText(edit, "Документ 2");
  PostMessageA(tree, TVM_ENDEDITLABELNOW, FALSE, 0);
  EXPECT_EQ(Answer(d, "Ошибка!", IDOK), "Объект с таким именем уже есть! Выберите другое имя.");
  EXPECT_EQ(p.Request("tree").substr(1), "\tdocument\tДокумент 1");
  EXPECT_EQ(p.Request("projects"), "current 0\n" + Line(d.PathOf("c.kvp"), 0, "Чужой") + docs);

  // A save as that cannot write gives back the path, the creator and the title.
  ASSERT_TRUE(CreateDirectoryA(d.PathOf("b.kvp").c_str(), nullptr));
  p.Request("modified 1");
  d.PostCommand(117);
  ASSERT_TRUE(d.AnswerFileDialog(saveTitle, d.PathOf("b")));
  // The box names the file and the system's reason, and keeps the code.
  HWND refused = d.WaitDialog("Ошибка!", 8000);
  ASSERT_TRUE(refused);
  d.Screenshot(refused, "refused");
  std::string box = kovtest::StaticTexts(refused);
  kovtest::PressButton(refused, IDOK);
  d.WaitGone(refused);
  const std::string head = "Не могу записать файл!\n\"" + d.PathOf("b.kvp") + "\"\n";
  EXPECT_EQ(box.substr(0, head.size()), head) << box;
  EXPECT_GT(box.find("\nwinfile : 38"), head.size()) << "no reason: " << box;
  EXPECT_EQ(kovtest::RemoteText(frame), title + " [c.kvp]");
  EXPECT_EQ(p.Request("projects"), "current 0\n" + Line(d.PathOf("c.kvp"), 1, "Чужой") + docs);

  // Another user's project goes to save as; the copy is this user's.
  std::string cBytes = d.ReadFile("c.kvp");
  d.PostCommand(116);
  EXPECT_EQ(Answer(d, "Ошибка!", IDOK),
            "Этот файл создан пользователем с именем \"Чужой\". Вы не можете его затереть, но можете переписать с "
            "другим именем.");
  ASSERT_TRUE(d.AnswerFileDialog(saveTitle, d.PathOf("e")));
  EXPECT_TRUE(d.WaitTextAt({}, title + " [e.kvp]"));
  EXPECT_EQ(p.Request("projects"), "current 0\n" + Line(d.PathOf("e.kvp"), 0, user) + docs);
  EXPECT_EQ(d.ReadFile("c.kvp"), cBytes);
  {
    Saved e(d.PathOf("e.kvp"));
    EXPECT_EQ(std::string(e.project.creator.Text()), user);
    EXPECT_EQ(e.project.textDocs.Count(), 2);
  }

  // Saving over the file keeps the old one as ".bak" byte for byte.
  std::string eBytes = d.ReadFile("e.kvp");
  p.Request("modified 1");
  d.PostCommand(116);
  EXPECT_TRUE(WaitFor([&] { return p.Request("projects").find("\t0\t") != std::string::npos; }));
  EXPECT_EQ(d.ReadFile("e.bak"), eBytes);
  // A ".bak" that cannot be replaced stops the save: the file and the flag stay.
  ASSERT_TRUE(DeleteFileA(d.PathOf("e.bak").c_str()));
  ASSERT_TRUE(CreateDirectoryA(d.PathOf("e.bak").c_str(), nullptr));
  eBytes = d.ReadFile("e.kvp");
  p.Request("modified 1");
  d.PostCommand(116);
  EXPECT_NE(Answer(d, "Ошибка!", IDOK).find("e.bak"), std::string::npos);
  EXPECT_EQ(d.ReadFile("e.kvp"), eBytes);
  EXPECT_EQ(p.Request("projects"), "current 0\n" + Line(d.PathOf("e.kvp"), 1, user) + docs);
  p.Request("modified 0");
  EXPECT_EQ(d.Close(), 0);
}

TEST(KovrelProjects, HidingClosingAndTheRecentPaths) {
  Driver d("projects_close");
  const std::string user = UserName();
  NewProfile profile(d);
  profile.config.shell.guideShown = 0;
  profile.config.shell.backupOnSave = 0;
  profile.config.shell.projectAutoHide = 1;
  profile.config.shell.projectHideSeconds = 5;
  profile.config.shell.lastProject = d.PathOf("a.kvp").c_str();
  std::string written = profile.Bytes();
  kovtest::Scenario s = WithProbe(written);
  for (const char* f : {"a.kvp", "c.kvp", "d.kvp"}) s.files.push_back({f, ProjectBytes(user)});
  ASSERT_TRUE(d.Start(s));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(d.WaitTextAt({}, title + " [a.kvp]"));
  kovtest::ProbeLink& p = d.Probe();

  // Without the backup option a save over the file leaves no ".bak".
  p.Request("modified 1");
  d.PostCommand(116);
  EXPECT_TRUE(WaitFor([&] { return p.Request("projects") == "current 0\n" + Line(d.PathOf("a.kvp"), 0, user); }));
  EXPECT_FALSE(d.FileExists("a.bak"));

  // The pane hides some 5 s after the focus left it and comes back with the next
  // opened project; 212 shows it where it was.
  HWND pane = kovtest::ChildByIds(frame, {1, 3, 4});
  ASSERT_TRUE(pane);
  int place = Width(pane);
  ASSERT_GT(place, 0);
  p.Request("choose Схемы");
  EXPECT_TRUE(WaitFor([&] { return p.Request("idle") == "0"; }));
  p.Request("leavetree");
  Sleep(3000);
  EXPECT_EQ(Width(pane), place);
  EXPECT_TRUE(WaitFor([&] { return Width(pane) == 0; }, 15000));
  EXPECT_EQ(p.Request("state 212"), "1");
  d.PostCommand(101);
  ASSERT_TRUE(d.AnswerFileDialog(openTitle, d.PathOf("c.kvp")));
  EXPECT_TRUE(d.WaitTextAt({}, title + " [c.kvp]"));
  EXPECT_TRUE(WaitFor([&] { return Width(pane) == place; }));
  d.PostCommand(212);
  EXPECT_TRUE(WaitFor([&] { return Width(pane) == 0; }));
  d.PostCommand(212);
  EXPECT_TRUE(WaitFor([&] { return Width(pane) == place; }));
  EXPECT_EQ(p.Request("state 212"), "3");

  // Closing: Cancel keeps the project, and at the frame's close the frame, with
  // no profile written.
  d.PostCommand(101);
  ASSERT_TRUE(d.AnswerFileDialog(openTitle, d.PathOf("d.kvp")));
  EXPECT_TRUE(d.WaitTextAt({}, title + " [d.kvp]"));
  p.Request("modified 1");
  d.PostCommand(3);
  EXPECT_EQ(Answer(d, "Внимание!", IDCANCEL), "Проект \"" + d.PathOf("d.kvp") + "\" изменен. Сохранить?");
  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_NE(Answer(d, "Внимание!", IDCANCEL), "no box");
  Sleep(300);
  EXPECT_TRUE(d.Running());
  EXPECT_EQ(d.ReadFile(ProfileName()), written);
  EXPECT_EQ(p.Request("projects"), "current 2\n" + Line(d.PathOf("a.kvp"), 0, user) + Line(d.PathOf("c.kvp"), 0, user) +
                                       Line(d.PathOf("d.kvp"), 1, user));
  p.Request("modified 0");

  // The combo box makes c current; the pane hides again before the close.
  HWND projects = kovtest::ChildByIds(frame, {1, 3, 4});
  ASSERT_TRUE(kovtest::SelectListItem(projects, 1, "c.kvp"));
  EXPECT_TRUE(d.WaitTextAt({}, title + " [c.kvp]"));
  // The pane counts anew once its timer saw the focus on the tree.
  p.Request("choose Схемы");
  EXPECT_TRUE(WaitFor([&] { return p.Request("idle") == "0"; }));
  p.Request("leavetree");
  EXPECT_TRUE(WaitFor([&] { return Width(pane) == 0; }, 15000));
  EXPECT_EQ(d.Close(), 0);
  Profile after(d.ReadFile(ProfileName()));
  ASSERT_EQ(after.config.Count(), 3);
  EXPECT_STREQ(after.config.GetPath(0), d.PathOf("d.kvp").c_str());
  EXPECT_STREQ(after.config.GetPath(1), d.PathOf("c.kvp").c_str());
  EXPECT_STREQ(after.config.GetPath(2), d.PathOf("a.kvp").c_str());
  EXPECT_STREQ(after.config.shell.lastProject.Text(), d.PathOf("c.kvp").c_str());
  EXPECT_EQ(after.config.shell.projectShown, 0);
}

TEST(KovrelProjects, ARenameIsSavedAndAnOpenFileIsNotOpenedTwice) {
  Driver d("projects_rename");
  const std::string user = UserName();
  NewProfile profile(d);
  profile.config.shell.guideShown = 0;
  profile.config.shell.backupOnSave = 0;
  kovtest::Scenario s = WithProbe(profile.Bytes());
  s.files.push_back({"a.kvp", ProjectBytes(user, {"Документ 1"})});
  s.files.push_back({"b.kvp", ProjectBytes(user)});
  s.commandLine = "\"" + d.PathOf("a.kvp") + "\"";
  ASSERT_TRUE(d.Start(s));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(d.WaitTextAt({}, title + " [a.kvp]"));
  kovtest::ProbeLink& p = d.Probe();

  // A rename in the tree is an edit: 116 lights up.
  HWND tree = kovtest::ChildByIds(frame, {1, 3, 4, 2});
  ASSERT_TRUE(tree);
  EXPECT_EQ(p.Request("choose Документ 1"), "1\tdocument\tДокумент 1");
  HWND edit = reinterpret_cast<HWND>(Send(tree, TVM_EDITLABELA, 0, Send(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)));
  ASSERT_TRUE(edit);
  kovtest::SetRemoteText(edit, "Отчет");
  PostMessageA(tree, TVM_ENDEDITLABELNOW, FALSE, 0);
  EXPECT_TRUE(WaitFor([&] { return p.Request("state 116") == "1"; }));
  EXPECT_EQ(p.Request("tree").substr(1), "\tdocument\tОтчет");
  d.Screenshot(frame, "renamed");

  // The open file again, by another spelling of its path: no second copy, it
  // becomes current.
  d.PostCommand(101);
  ASSERT_TRUE(d.AnswerFileDialog(openTitle, d.PathOf("b.kvp")));
  EXPECT_TRUE(d.WaitTextAt({}, title + " [b.kvp]"));
  std::string upper = d.PathOf("A.KVP");
  d.PostCommand(101);
  ASSERT_TRUE(d.AnswerFileDialog(openTitle, upper));
  EXPECT_TRUE(d.WaitTextAt({}, title + " [a.kvp]"));
  const std::string doc = "  " + std::to_string(TextDocType()) + "\tОтчет\n";
  EXPECT_EQ(p.Request("projects"),
            "current 0\n" + Line(d.PathOf("a.kvp"), 1, user) + doc + Line(d.PathOf("b.kvp"), 0, user));
  HWND combo = kovtest::ChildByIds(frame, {1, 3, 4, 1});
  ASSERT_TRUE(combo);
  EXPECT_EQ(Send(combo, CB_GETCOUNT, 0, 0), 2);
  d.Screenshot(frame, "reopened");

  // "Выход" asks about the renamed project; the file then holds the new name.
  d.PostCommand(104);
  EXPECT_EQ(Answer(d, "Внимание!", IDYES), "Проект \"" + d.PathOf("a.kvp") + "\" изменен. Сохранить?");
  DWORD code = 1;
  EXPECT_TRUE(d.WaitExit(10000, &code));
  EXPECT_EQ(code, 0u);
  Saved a(d.PathOf("a.kvp"));
  ASSERT_EQ(a.project.textDocs.Count(), 1);
  EXPECT_STREQ(a.project.textDocs[0]->GetName(), "Отчет");
}
