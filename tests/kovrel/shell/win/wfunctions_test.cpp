// Saving and loading project files under Wine: the messages of each failure,
// with messages on and off, and the cursor given back.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "kovtest.h"
#include "NWFile.h"
#include "kovwintest.h"
#include "wfunctions.h"
#include "wuserconfig.h"

namespace {

using kovtest::Bytes;

Bytes FileBytes(const std::string& path) {
  std::string b = kovtest::ReadWhole(path);
  return Bytes(b.begin(), b.end());
}
// ASSERT_TRUE needs a void function and leaves only this helper: a failed write marks the test
// failed, but the caller goes on.
void WriteBytes(const std::string& path, const Bytes& b) {
  ASSERT_TRUE(kovtest::WriteWhole(path, {b.begin(), b.end()}));
}

// Each test starts from default layers and fonts, an empty folder of its own, a hidden owner
// window and the arrow cursor. The managers are static and outlive a test, so they are reset at
// both ends.
class ProjectFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA ends its result with a backslash, so the name is appended directly. The process
    // id keeps parallel runs apart, and the closing backslash lets tests write folder + name.
    folder = std::string(temp) + "kovfiles" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    owner.Attach(
        CreateWindowA("STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
    // The known starting cursor: each test compares GetCursor() with it after a save or load, on
    // success and on failure alike.
    arrow = LoadCursorA(nullptr, IDC_ARROW);
    SetCursor(arrow);
  }
  void TearDown() override {
    // RemoveDirectoryA removes only an empty folder, so a test that writes a file under a new name
    // must add that name here.
    for (const char* name : {"a.kvp", "cut.kvp"}) DeleteFileA((folder + name).c_str());
    RemoveDirectoryA(folder.c_str());
    DestroyWindow(owner.hWnd);
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
  }
  // A small project written to folder + name; answers its bytes.
  Bytes Written(const char* name) {
    DProjectPic p("u", false);
    p.Insert(new DSheetPic("Лист", ""));
    auto* doc = new DTextDocPic("Записка", "");
    doc->content.Write("text", 4);
    p.Insert(doc);
    // EXPECT, because a fatal assertion cannot be used in a function that returns a value.
    EXPECT_TRUE(SaveProjectFile(&p, (folder + name).c_str()));
    return FileBytes(folder + name);
  }

  std::string folder;
  NWindow owner;
  HCURSOR arrow = nullptr;
};

TEST_F(ProjectFiles, SavedProjectsLoadBackByPathAndByStream) {
  Bytes b = Written("a.kvp");
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(GetCursor(), arrow);
  SetCurrentUserName("Иван");
  // This form makes the project and hands it to the caller, who deletes it; the stream form below
  // fills a project the caller supplies.
  DProjectPic* p = LoadProjectFile(&owner, (folder + "a.kvp").c_str(), true);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->sheets.Count(), 1);
  EXPECT_EQ(p->textDocs.Count(), 1);
  EXPECT_EQ(GetCursor(), arrow);
  delete p;

  NCommon::NMemoryFile f(0, 4096);
  kovtest::Fill(f, b);
  DStream s(f);
  DProjectPic q("u", false);
  EXPECT_TRUE(LoadProjectFile(&owner, &q, s, "Буфер обмена"));
  EXPECT_EQ(q.textDocs.Count(), 1);
}

TEST_F(ProjectFiles, AMissingFileIsReportedOnlyWhenAsked) {
  std::string missing = folder + "нет.kvp";
  for (bool show : {false, true}) {
    kovtest::BoxWatch watch;
    // The watch starts before the load because a modal box holds this thread inside the call. It
    // is joined before its fields are read.
    kovtest::WatchForBox(&watch, show ? 5000 : 1000);
    DProjectPic* p = LoadProjectFile(&owner, missing.c_str(), show);
    kovtest::JoinBoxWatch();
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(watch.seen, show);
    EXPECT_EQ(GetCursor(), arrow);
    if (show) {
      EXPECT_EQ(watch.caption, "Ошибка!");
      std::string head = "Не могу открыть файл!\n\"" + missing + "\"\n";
      EXPECT_EQ(watch.text.substr(0, head.size()), head);
      // The system's wording varies, so only the fixed head is compared and something is required
      // to follow it.
      EXPECT_GT(watch.text.size(), head.size()) << "the reason";
    }
  }
  // Without an owner: the internal error form, the source line and name.
  std::string text;
  // If nothing is thrown, text stays empty and the comparison after the block fails.
  try {
    LoadProjectFile(nullptr, missing.c_str(), false);
  } catch (const NCommon::NError& e) {
    text = e.text ? e.text : "";
    EXPECT_GT(e.code, 0);
  }
  EXPECT_EQ(text, "wfunctions");
}

TEST_F(ProjectFiles, ATruncatedFileNamesItsPathAndLeavesNoProject) {
  Bytes b = Written("a.kvp");
  std::string cut = folder + "cut.kvp";
  // The file exists, so opening it succeeds and the failure comes from reading the half that is
  // left.
  WriteBytes(cut, Bytes(b.begin(), b.begin() + b.size() / 2));
  std::string want = "Не могу прочитать файл \"" + cut + "\"!";
  for (bool show : {false, true}) {
    // A load error is reported either way: only opening errors are optional.
    kovtest::BoxWatch watch;
    kovtest::WatchForBox(&watch);
    DProjectPic* p = LoadProjectFile(&owner, cut.c_str(), show);
    kovtest::JoinBoxWatch();
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(watch.caption, "Ошибка!");
    EXPECT_EQ(watch.text, want);
    EXPECT_EQ(GetCursor(), arrow);
  }
  // The project made in Written is gone and q does not exist yet, so anything counted here is a
  // leftover.
  EXPECT_EQ(DProjectPic::OpenProjects().Count(), 0);

  NCommon::NMemoryFile f(0, 4096);
  // Needs at least 40 bytes in b. With no path to report, the message quotes the name passed to
  // the call.
  kovtest::Fill(f, Bytes(b.begin(), b.begin() + 40));
  DStream s(f);
  DProjectPic q("u", false);
  kovtest::BoxWatch watch;
  kovtest::WatchForBox(&watch);
  EXPECT_FALSE(LoadProjectFile(&owner, &q, s, "Буфер обмена"));
  kovtest::JoinBoxWatch();
  EXPECT_EQ(watch.text, "Не могу прочитать файл \"Буфер обмена\"!");
  EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(ProjectFiles, AnotherModelErrorShowsItsOwnText) {
  Bytes b = Written("a.kvp");
  b[0] = 99;  // an unknown version
  const char* expected = nullptr;
  bool fileError = false;
  {
    // A direct load first finds out which text the model gives this error, so the test does not
    // repeat the wording. A FileError, or no error at all, stops the test at the two assertions
    // below.
    NCommon::NMemoryFile f(0, 4096);
    kovtest::Fill(f, b);
    DStream s(f);
    DProjectPic direct("u", false);
    try {
      direct.Load(s);
    } catch (const NCommon::FileError&) {
      fileError = true;
    } catch (const NCommon::NError& e) {
      expected = e.text;
    }
  }
  ASSERT_FALSE(fileError);
  ASSERT_NE(expected, nullptr);
  // A fresh stream and project, since the direct load has already consumed the first stream.
  NCommon::NMemoryFile f(0, 4096);
  kovtest::Fill(f, b);
  DStream s(f);
  DProjectPic q("u", false);
  kovtest::BoxWatch watch;
  kovtest::WatchForBox(&watch);
  EXPECT_FALSE(LoadProjectFile(&owner, &q, s, "x.kvp"));
  kovtest::JoinBoxWatch();
  EXPECT_EQ(watch.text, expected);
  EXPECT_EQ(GetCursor(), arrow);
}

// A damaged section index is mended by the load: the project opens, modified,
// and the user is told once.
TEST_F(ProjectFiles, ALoadThatMendsLinksSaysSoOnce) {
  Bytes b = FileBytes(KOV_TEST_DATA "/../../fuzz/corpus/project_fuzz/sample11.kvp");
  // Index 1820 needs at least 1821 bytes. The offset belongs to this sample, so another sample
  // would need its own.
  ASSERT_GT(b.size(), 1820u);
  b[1820] = 0x7f;
  NCommon::NMemoryFile f(0, 4096);
  kovtest::Fill(f, b);
  DStream s(f);
  DProjectPic q("u", false);
  kovtest::BoxWatch watch;
  kovtest::WatchForBox(&watch);
  // The result is true although a box shows: here the box is a notice and not a failure.
  EXPECT_TRUE(LoadProjectFile(&owner, &q, s, "x.kvp"));
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(watch.seen);
  EXPECT_EQ(watch.caption, "Внимание!");
  EXPECT_EQ(watch.text, "Связи объектов в файле были нарушены и исправлены. Проект изменен.");
  EXPECT_EQ(q.modified, 1);
  EXPECT_TRUE(DConsistencyWalk(q).IsSound());
}

// The text names the file, says the system's reason in words and ends with the
// layer's name, to which the error box adds the code.
TEST_F(ProjectFiles, SavingIntoAMissingFolderNamesTheFileAndTheReason) {
  DProjectPic p("u", false);
  std::string path = folder + "нет\\a.kvp";
  std::string text;
  // The call takes no owner window, so the failure reaches the caller as an exception instead of a
  // box.
  try {
    SaveProjectFile(&p, path.c_str());
  } catch (const NCommon::FileError& e) {
    EXPECT_EQ(e.code, NWFile::errOpen);
    text = e.text ? e.text : "";
  }
  std::string head = "Не могу записать файл!\n\"" + path + "\"\n";
  // Fatal, because substr(head.size()) below throws when text is shorter than head.
  ASSERT_EQ(text.substr(0, head.size()), head) << text;
  std::string reason = text.substr(head.size());
  // The ending is 8 characters, a newline and 7 letters. A longer reason leaves at least one
  // character of words and keeps size() - 8 from wrapping below zero.
  ASSERT_GT(reason.size(), std::string("\nwinfile").size()) << text;
  EXPECT_EQ(reason.substr(reason.size() - 8), "\nwinfile");
  // Windows' own messages usually end in a carriage return and newline, which must not reach the
  // text.
  EXPECT_EQ(reason.find('\r'), std::string::npos);
  EXPECT_EQ(GetCursor(), arrow);
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
