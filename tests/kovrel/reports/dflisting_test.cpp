// The element lists on fixture projects, read back from the written RTF: the
// ranges and groups, the sheet rows, the failures and the output file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif

#include "../model/jointtest.h"
#include "dflisting.h"
#include "rtfreaders.h"

namespace {

#ifdef _WIN32
const char kSep = '\\';
#else
const char kSep = '/';
#endif

// Rows come out as "ROWn id|name|num": the block and the three keys.
const char* const kTemplate =
    "{\\rtf1\\ansi\\ansicpg1251 HEAD\\par\n"
    "_d1_\\par\nROW1 _id_|_name_|_num_\\par\n_u1_\n"
    "_d3_\\par\nROW3 _id_|_name_|_num_\\par\n_u3_\n}";

// Answers from the fields a test sets beforehand and records what the list code reports. A run is
// then checked by its trail: how often a path was asked for, which errors were shown and which
// files were opened.
class FakeHost : public ListHost {
 public:
  // The pointer leads into the string itself, so folder must stay unchanged while a list is being
  // made; the same holds for groups.
  const char* TemplatesFolder() override { return folder.c_str(); }
  const char* GroupFile() override { return groups.c_str(); }
  bool AskOutput(NCommon::NString& path) override {
    // Counted before the answer is known, so a refusal counts too and 0 proves that the question
    // was never put.
    ++asked;
    path = answer.c_str();
    // An empty answer plays the user who cancels the dialog.
    return !answer.empty();
  }
  void ShowError(const char* text) override { errors.push_back(text); }
  void OpenResult(const char* path) override { opened.push_back(path); }

  std::string folder, groups, answer;
  int asked = 0;
  std::vector<std::string> errors, opened;
};

// The open projects as the project window holds them.
class ProjectList : public DOwnerPic {
 public:
  int GetObjType() override { return 35; }
  unsigned GetClass() const override { return 0x40000000u; }
  DBasePic* Copy() override { return nullptr; }
  // Stops at the first project the iterator refuses and passes the refusal on as false; an empty
  // list gives true.
  bool ForEach(DBaseIterator<DBasePic>& iterator) override {
    for (DProjectPic* p : list)
      if (!iterator(p)) return false;
    return true;
  }
  // Borrowed pointers: the test keeps the projects alive for as long as the list is in use.
  std::vector<DProjectPic*> list;
};

// Binary, so that line ends come back as written. A file that can't be opened gives an empty
// string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces an existing file whole. The temporary stream closes at the end of the statement, so the
// bytes can be read back by the next call.
void Spill(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// One part to place: R with 1 becomes R1 in the rows, and text is what the list prints for it. The
// strings are borrowed and must outlive the call of Add.
struct Part {
  const char* prefix;
  int number;
  const char* text;
};

// Gives each test its own folder with two templates, a group file and room for the output. A test
// changes these files or the host's answers, adds parts, runs the list code and reads the rows
// back.
class ElementList : public jointtest::JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    char base[260];
#ifdef _WIN32
    GetTempPathA(sizeof base, base);
    dir = std::string(base) + "kovlist" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(dir.c_str(), nullptr);
#else
    // mkdtemp writes the unique name over the X's in base, so base is the folder's name only after
    // the call.
    std::snprintf(base, sizeof base, "/tmp/kovlistXXXXXX");
    ASSERT_TRUE(mkdtemp(base));
    dir = base;
#endif
    // Added before the host's fields are filled from dir, so that file names can be joined
    // straight on to the folder.
    dir += kSep;
    host.folder = dir;
    host.groups = dir + "descrgrp.inr";
    // Given without an extension; Output reads out.rtf, since the list code adds the ending.
    host.answer = dir + "out";
    Spill(host.groups, "R;Resistors;Resistor\r\nC;Capacitors;Capacitor\r\n");
    SetTemplate(0, kTemplate);
    SetTemplate(1, kTemplate);
  }
  void TearDown() override {
#ifdef _WIN32
    std::system(("rmdir /s /q \"" + dir + "\"").c_str());
#else
    // Removes the whole tree, as tests also leave a subfolder or an office profile in it.
    std::system(("rm -rf '" + dir + "'").c_str());
#endif
    JointTest::TearDown();
  }
  void SetTemplate(int kind, const std::string& text) { Spill(dir + "Перечень" + std::to_string(kind) + ".rtf", text); }
  void Add(const Part& p, DSheetPic* on = nullptr, DSymbolPic* s = nullptr, DPrtPic* package = nullptr) {
    std::string param = std::string("Перечень=") + p.text + "\r\n";
    // The count moves each part 3000 further along x, so that no two share a place: the first is
    // at 3000, the second at 6000.
    DSymImpPic* placed = Place(DPoint(3000 * ++count, 0), s, package, "COMP", param.c_str(), on);
    placed->SetIdentInfo(p.prefix, p.number, 0);
  }
  // The rows of the kind-0 list, each "n id|name|num" with n its block.
  std::vector<std::string> Rows(const std::string& rtf) {
    std::vector<std::string> rows;
    // Takes the text between each ROW and the next \par: "ROW1 R1,R2|X|2\par" gives "1 R1,R2|X|2".
    // The search goes on one character later, so the same mark isn't found twice.
    for (size_t at = rtf.find("ROW"); at != std::string::npos; at = rtf.find("ROW", at + 1)) {
      size_t end = rtf.find("\\par", at);
      rows.push_back(rtf.substr(at + 3, end - at - 3));
    }
    return rows;
  }
  std::string Output() { return Slurp(dir + "out.rtf"); }

  std::string dir;
  FakeHost host;
  int count = 0;
};

TEST_F(ElementList, RangesAndGroups) {
  struct Case {
    std::vector<Part> parts;
    std::vector<std::string> rows;
  } cases[] = {
      {{{"R", 1, "X"}, {"R", 2, "X"}, {"R", 3, "X"}}, {"1 |Resistors|", "1 R1...R3|X|3"}},
      {{{"R", 2, "X"}, {"R", 1, "X"}}, {"1 |Resistors|", "1 R1,R2|X|2"}},
      {{{"R", 1, "X"}, {"R", 3, "X"}}, {"1 |Resistors|", "1 R1|X|1", "1 R3|X|1"}},
      {{{"R", 1, "X"}, {"R", 2, "Y"}}, {"1 |Resistors|", "1 R1|X|1", "1 R2|Y|1"}},
      {{{"R", 10, "X"}, {"R", 2, "X"}, {"R", 1, "X"}}, {"1 |Resistors|", "1 R1,R2|X|2", "1 R10|X|1"}},
      // Alone with its prefix: the item word in front, no heading.
      {{{"C", 4, "K10"}}, {"1 C4|Capacitor K10|1"}},
      {{{"L", 1, "Z"}}, {"1 L1|Z|1"}},
      // An empty row between prefixes; prefixes in byte order.
      {{{"R", 1, "X"}, {"R", 2, "X"}, {"C", 1, "K"}}, {"1 C1|Capacitor K|1", "1 ||", "1 |Resistors|", "1 R1,R2|X|2"}},
      // A part without a list text is not listed.
      {{{"R", 1, "X"}, {"R", 2, ""}}, {"1 R1|Resistor X|1"}},
  };
  for (const Case& c : cases) {
    // Each case begins with a new folder and fixture, so the parts and the output of the case
    // before can't slip into its rows.
    SetUp();
    for (const Part& p : c.parts) Add(p);
    CreateElementList(host, *project, 0);
    // The message is built only when the check fails, and then errors has a first element to show.
    EXPECT_TRUE(host.errors.empty()) << host.errors[0];
    EXPECT_EQ(Rows(Output()), c.rows) << c.parts[0].prefix << c.parts[0].number << " " << c.parts.size();
    TearDown();
  }
  SetUp();  // for the fixture's own TearDown
}

TEST_F(ElementList, SheetsTakeTheirRowsAndRepeatTheHeading) {
  // A heading and 28 rows of distinct texts: 24 rows on the first sheet (block 1),
  // then the heading again and 5 rows on the second (block 3).
  std::vector<std::string> texts;
  // The texts differ, so that neighbouring numbers don't join into a range and each part takes a
  // row of its own.
  for (int i = 0; i < 28; ++i) texts.push_back("T" + std::to_string(100 + i));
  for (int i = 0; i < 28; ++i) Add({"R", i + 1, texts[i].c_str()});
  CreateElementList(host, *project, 0);
  std::string rtf = Output();
  std::vector<std::string> rows = Rows(rtf);
  // 28 parts and the heading twice. The first sheet holds the heading and R1 to R23, the second
  // the heading and R24 to R28.
  ASSERT_EQ(rows.size(), 30u);
  int first = 0;
  // The first character of a row is its block's number, so this counts the rows of the first
  // sheet.
  for (const std::string& r : rows) first += r[0] == '1';
  EXPECT_EQ(first, 24);
  EXPECT_EQ(rows[0], "1 |Resistors|");
  EXPECT_EQ(rows[23], "1 R23|T122|1");
  EXPECT_EQ(rows[24], "3 |Resistors|");
  EXPECT_EQ(rows[25], "3 R24|T123|1");
  // The part texts have no underscore, so one left in the output would be a template mark that
  // wasn't replaced or removed.
  EXPECT_EQ(rtf.find('_'), std::string::npos);
  EXPECT_EQ(host.opened, std::vector<std::string>{dir + "out.rtf"});
}

TEST_F(ElementList, AHeadingNeverEndsASheet) {
  // C1..C21: a heading and 21 rows; the empty row between the prefixes is row 23,
  // so the heading of R would be the last row of the sheet: it opens the next.
  std::vector<std::string> texts;
  for (int i = 0; i < 21; ++i) texts.push_back("K" + std::to_string(100 + i));
  for (int i = 0; i < 21; ++i) Add({"C", i + 1, texts[i].c_str()});
  Add({"R", 1, "X"});
  Add({"R", 2, "X"});
  CreateElementList(host, *project, 0);
  std::vector<std::string> rows = Rows(Output());
  // Heading and 21 parts make 22, then the empty row between prefixes, one more empty row to fill
  // the sheet, the heading of R and its single row.
  ASSERT_EQ(rows.size(), 26u);
  EXPECT_EQ(rows[22], "1 ||");
  EXPECT_EQ(rows[23], "1 ||");
  EXPECT_EQ(rows[24], "3 |Resistors|");
  EXPECT_EQ(rows[25], "3 R1,R2|X|2");
}

TEST_F(ElementList, OutputGetsTheRtfExtensionOfTheFileName) {
  Add({"R", 1, "X"});
#ifdef _WIN32
  CreateDirectoryA((dir + "my.dir").c_str(), nullptr);
#else
  mkdir((dir + "my.dir").c_str(), 0700);
#endif
  // The dot in the folder's name is the point: a search for an extension over the whole path would
  // find it and leave the file without .rtf.
  host.answer = dir + "my.dir" + kSep + "list";
  CreateElementList(host, *project, 0);
  EXPECT_EQ(host.opened, std::vector<std::string>{dir + "my.dir" + kSep + "list.rtf"});
  EXPECT_NE(Slurp(host.opened[0]).find("R1"), std::string::npos);
}

TEST_F(ElementList, FullListCountsEqualTextsOfAllOpenProjects) {
  Add({"R", 1, "X"});
  Add({"R", 2, "Y"});
  Add({"C", 1, "K"});
  DProjectPic other("u", false);
  // The second project gets a symbol and a package of its own, which Add then uses for the part on
  // its sheet.
  DSymbolPic* s = modeltest::AddSymbol(other, "SYM", 1);
  auto* package = new DPrtPic("PKG", "");
  package->originSet = 1;
  package->pinned = 1;
  other.Insert(package);
  modeltest::AddPads(*package, 2);
  auto* otherSheet = new DSheetPic("S1", "");
  other.Insert(otherSheet);
  Add({"R", 7, "X"}, otherSheet, s, package);
  ProjectList open;
  open.list = {project.get(), &other};
  CreateFullElementList(host, open, 1);
  EXPECT_TRUE(host.errors.empty());
  // X is counted once from each project. The names stand without identifiers or headings, yet the
  // empty row between the prefixes C and R remains.
  EXPECT_EQ(Rows(Output()), (std::vector<std::string>{"1 |K|1", "1 ||", "1 |X|2", "1 |Y|1"}));
}

TEST_F(ElementList, MissingFilesAreNamed) {
  Add({"R", 1, "X"});
  std::remove((dir + "Перечень1.rtf").c_str());
  ProjectList open;
  // The list of projects is empty: the missing template is reported all the same.
  CreateFullElementList(host, open, 1);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0],
            "Не могу найти файл шаблона \"Перечень1.rtf\". Проверьте правильность установки путей к каталогу "
            "\"Шаблоны\"!");
  // The template is looked for before the user is asked for a path.
  EXPECT_EQ(host.asked, 0);

  // Without the group file the list is made, without headings and item words.
  host.errors.clear();
  std::remove(host.groups.c_str());
  Add({"R", 2, "X"});
  CreateElementList(host, *project, 0);
  EXPECT_EQ(host.errors, std::vector<std::string>{"Не могу прочитать файл descrgrp.inr"});
  // Two parts still get their heading row, but with nothing to print in it.
  EXPECT_EQ(Rows(Output()), (std::vector<std::string>{"1 ||", "1 R1,R2|X|2"}));
}

TEST_F(ElementList, FailuresLeaveTheOldFile) {
  const char* failed = "При формировании перечня возникла ошибка, перечень не создан!";
  Add({"R", 1, "X"});
  // An earlier list under the output's name, to show that a failed run doesn't touch it.
  Spill(dir + "out.rtf", "old list");
  // A block without its end mark.
  SetTemplate(0, "{\\rtf1 _d1_\\par ROW1 _id_ }");
  CreateElementList(host, *project, 0);
  EXPECT_EQ(host.errors, std::vector<std::string>{failed});
  EXPECT_EQ(Output(), "old list");
  EXPECT_TRUE(host.opened.empty());
#ifndef _WIN32
  // The system refuses the write half-way.
  host.errors.clear();
  SetTemplate(0, kTemplate);
  // The numbers 3, 5, 7 and so on leave gaps, so equal texts don't join into ranges. Some 4000
  // rows of about 19 bytes carry the output past the limit of 70000.
  for (int i = 0; i < 4000; ++i) Add({"R", 2 * i + 3, "X"});
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again afterwards.
  small.rlim_cur = 70000;
  // By default this signal ends the process; ignored, it lets the write return an error that the
  // list code can handle.
  void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  CreateElementList(host, *project, 0);
  // Put back before the checks, since the limit holds for every file the process writes.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(host.errors, std::vector<std::string>{failed});
  EXPECT_EQ(Output(), "old list");
  EXPECT_TRUE(host.opened.empty());
#endif
}

#ifndef _WIN32
// The shipped templates and groups, installed in code page 1251 as the program
// folder gets them, read by the outside readers.
TEST_F(ElementList, OutsideReadersOpenBothKindsOfTheShippedTemplates) {
  using namespace rtfreaders;
  if (!Have("unrtf") || !Have("iconv")) GTEST_SKIP() << "unrtf or iconv is not installed";
  std::string shipped = std::string(KOV_TEST_DATA) + "/../../kovrel/reports/shipped/";
  // Each pair spells one name twice: in UTF-8 as the source folder has it, and in the narrow
  // encoding of the program's own literals.
  const std::pair<std::string, std::string> files[] = {
      {u8"Перечень0.rtf", "Перечень0.rtf"}, {u8"Перечень1.rtf", "Перечень1.rtf"}, {"descrgrp.inr", "descrgrp.inr"}};
  int status = -1;
  for (const auto& f : files) {
    Shell("iconv -f UTF-8 -t CP1251 '" + shipped + f.first + "' > '" + dir + f.second + "'", &status);
    ASSERT_EQ(status, 0) << f.first;
  }
  for (int i = 1; i <= 3; ++i) Add({"R", i, "МЛТ-0,25 10 кОм"});
  Add({"C", 1, "К10-17 0,1 мкФ"});
  // Backslash and braces are RTF syntax and the underscore delimits the template's marks, so this
  // text comes through only if it is escaped and not taken for a mark.
  Add({"VD", 1, "КД522 a\\b{c}_d"});
  // A separate name for each kind keeps both lists for the readers below.
  host.answer = dir + "list0";
  CreateElementList(host, *project, 0);
  ProjectList open;
  open.list = {project.get()};
  host.answer = dir + "list1";
  CreateFullElementList(host, open, 1);
  ASSERT_TRUE(host.errors.empty()) << host.errors[0];
  ASSERT_EQ(host.opened.size(), 2u);
  const std::vector<std::string> texts[] = {
      {u8"Поз. обозначение", "C1", u8"Конденсатор К10-17 0,1 мкФ", "R1...R3", u8"МЛТ-0,25 10 кОм", "3", "VD1",
       u8"Диод КД522 a\\b{c}_d"},
      {u8"Наименование", u8"К10-17 0,1 мкФ", u8"МЛТ-0,25 10 кОм", "3", u8"КД522 a\\b{c}_d"}};
  // Each search starts where the last text ended, so the texts must appear in the given order. A
  // failed ASSERT leaves only the lambda, not the test.
  auto expectTexts = [&](const std::string& out, const std::vector<std::string>& want, const char* what) {
    size_t at = 0;
    for (const std::string& t : want) {
      size_t found = out.find(t, at);
      ASSERT_NE(found, std::string::npos) << what << ": " << t << "\n--- reader:\n" << out;
      at = found + t.size();
    }
  };
  for (int kind = 0; kind < 2; ++kind) {
    std::string name = dir + "list" + std::to_string(kind);
    // The error stream is joined to the output so that the reader's complaints are seen by the
    // search for "Error".
    std::string out = Shell("unrtf --html '" + name + ".rtf' 2>&1", &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    expectTexts(Shown(out), texts[kind], "unrtf");
  }
  // Comes after the unrtf checks, so those have run even where the office suite is absent.
  if (!Have("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
  // A profile inside the test's folder keeps the run apart from the user's own settings, and
  // TearDown removes it with the rest. The cd makes the converted files land beside the lists.
  std::string office = "cd '" + dir + "' && soffice -env:UserInstallation=file://" + dir +
                       "profile --headless --norestore --convert-to ";
  std::string log = Shell(office + "txt:Text list0.rtf list1.rtf 2>&1", &status);
  ASSERT_EQ(status, 0) << log;
  log += Shell(office + "pdf list0.rtf list1.rtf 2>&1", &status);
  ASSERT_EQ(status, 0) << log;
  for (int kind = 0; kind < 2; ++kind) {
    std::string name = dir + "list" + std::to_string(kind);
    expectTexts(Slurp(name + ".txt"), texts[kind], "LibreOffice");
    EXPECT_EQ(Slurp(name + ".pdf").compare(0, 5, "%PDF-"), 0) << log;
  }
}
#endif

TEST(ListGroups, FieldsAreCutAndMissingOnesEmpty) {
  // Both the heading and the item word are over the 31 characters that are kept, and the line
  // itself runs past 1200.
  std::string longLine = "VT;" + std::string(40, 'h') + ";" + std::string(1200, 'w') + "\n";
  std::string text = "RES;Heading;Word\r\n\nC;Caps\n" + longLine + "X";
  NCommon::NVector<ListGroup> groups(0, 20);
  ReadListGroups(text.data(), static_cast<int>(text.size()), groups);
  // Five lines give four groups: the empty one is skipped, while the last counts although no line
  // end follows it.
  ASSERT_EQ(groups.Count(), 4);
  // A prefix keeps two characters, so RES becomes RE.
  EXPECT_STREQ(groups[0].prefix.Text(), "RE");
  EXPECT_STREQ(groups[0].itemWord.Text(), "Word");
  EXPECT_STREQ(groups[1].heading.Text(), "Caps");
  EXPECT_STREQ(groups[1].itemWord.Text(), "");
  EXPECT_EQ(std::string(groups[2].heading.Text()), std::string(31, 'h'));
  EXPECT_EQ(std::string(groups[2].itemWord.Text()), std::string(31, 'w'));
  EXPECT_STREQ(groups[3].prefix.Text(), "X");
}

}  // namespace
