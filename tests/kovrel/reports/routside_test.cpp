// What outside RTF readers make of the clipboard's RTF: unrtf, and LibreOffice
// to text and to PDF. Each check skips when its reader is not installed.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "formfixture.h"
#include "rtfreaders.h"

using namespace formtest;
using rtfreaders::Have;
using rtfreaders::Shell;
using rtfreaders::Shown;

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder of its own for the files and LibreOffice's profile.
class RtfReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/formrtf_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    RBuffer b(nullptr, 1000, 1000);
    Load(b, Fixture());
    Save("whole.rtf", Written(b, rtf));
    // A selection from inside the first body row to inside the third.
    std::string shape = Shape(b);
    int from = static_cast<int>(shape.find("МЛТ")), to = static_cast<int>(shape.find("VD1")) + 2;
    b.MoveCursor(from - b.Cursor(), false);
    b.MoveCursor(to - from, true);
    Save("part.rtf", Written(b, rtf, true));
  }
  void TearDown() override { std::system(("rm -rf " + dir).c_str()); }

  void Save(const std::string& name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  }

  // Each text in the reader's UTF-8 output, in order.
  static void ExpectTexts(const std::string& out, const std::vector<std::string>& texts, const char* what) {
    size_t at = 0;
    for (const std::string& t : texts) {
      size_t found = out.find(t, at);
      ASSERT_NE(found, std::string::npos) << what << ": " << t << "\n--- reader:\n" << out;
      at = found + t.size();
    }
  }

  // The fixture's texts as UTF-8 (the sources are UTF-8, the program's bytes 1251).
  static std::vector<std::string> WholeTexts() {
    return {u8"Плата",        u8"Лит", u8"Масса",       u8"Масштаб", u8"Лист", u8"Листов",
            u8"Резистор МЛТ", "R1 R2", u8"Конденсатор", "C1",        u8"Диод", "VD1"};
  }
  static std::vector<std::string> PartTexts() { return {u8"МЛТ", "R1 R2", u8"Конденсатор", u8"Диод", "VD"}; }

  std::string dir;
};

}  // namespace

TEST_F(RtfReaders, UnrtfReadsWholeTextAndSelection) {
  if (!Have("unrtf")) GTEST_SKIP() << "unrtf is not installed";
  for (const char* name : {"whole", "part"}) {
    int status = -1;
    // The HTML form, for its text mode does not convert the code page.
    std::string out = Shell("unrtf --html " + dir + "/" + name + ".rtf 2>&1", &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    ExpectTexts(Shown(out), std::string(name) == "whole" ? WholeTexts() : PartTexts(), name);
  }
}

TEST_F(RtfReaders, LibreOfficeReadsToTextAndToPdf) {
  if (!Have("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
  std::string office = "soffice -env:UserInstallation=file://" + dir + "/profile --headless --norestore ";
  int status = -1;
  std::string log = Shell("cd " + dir + " && " + office + "--convert-to txt:Text whole.rtf part.rtf 2>&1", &status);
  ASSERT_EQ(status, 0) << log;
  log += Shell("cd " + dir + " && " + office + "--convert-to pdf whole.rtf part.rtf 2>&1", &status);
  ASSERT_EQ(status, 0) << log;
  for (const char* name : {"whole", "part"}) {
    const std::vector<std::string> texts = std::string(name) == "whole" ? WholeTexts() : PartTexts();
    ExpectTexts(Slurp(dir + "/" + name + ".txt"), texts, "text");
    std::string pdf = Slurp(dir + "/" + name + ".pdf");
    ASSERT_EQ(pdf.compare(0, 5, "%PDF-"), 0) << name << "\n" << log;
    if (!Have("pdftotext")) continue;
    std::string shown = Shell("pdftotext -layout " + dir + "/" + name + ".pdf - 2>&1", &status);
    ASSERT_EQ(status, 0) << shown;
    for (const std::string& t : texts)
      EXPECT_NE(shown.find(t), std::string::npos) << name << ": " << t << "\n" << shown;
  }
}
#else
TEST(RtfReaders, Skipped) { GTEST_SKIP() << "no RTF reader on this system"; }
#endif
