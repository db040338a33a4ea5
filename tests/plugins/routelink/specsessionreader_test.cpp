/*
 * Feeds session texts to SpecSessionReader and checks the board that results. Reading and changing
 * are separate steps: Read turns the text into a staging object or throws, and Apply then puts
 * that object on the board inside one command. Tests of bad input therefore compare the saved
 * project before and after Read, and tests of good input look at roads and placement after Apply.
 * ImportSession is tested on a file as the whole path in one call, where failures come back as
 * false plus a reported error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "commandaction.h"
#include "routeboard.h"
#include "specsessionreader.h"

namespace {

using routetest::RouteBoard;

// A session as autorouters write them: history, a two-entry parser, quoted
// strings, attach and circle entries, comments.
const char* const fullSession =
    "(session \"board.ses\"\n"
    "  (base_design board.dsn)\n"
    "  (history (ancestor board.dsn (created_time Dec 28 2026)) (self (created_time Dec 28 2026)))\n"
    "  (placement\n"
    "    (resolution um 10)\n"
    "    (component prt1\n"
    "      (place U1 100000 200000 back 90)  # turned\n"
    "      (place X9 0 0 front 0)\n"
    "    )\n"
    "  )\n"
    "  (was_is (pins U1-1 U1-2))\n"
    "  (routes\n"
    "    (resolution um 10)\n"
    "    (parser (host_cad \"Kovrel (board)\") (host_version \"3\"))\n"
    "    (library_out (padstack 0 (shape (circle LTop 5000)) (attach off)))\n"
    "    (network_out\n"
    "      (net A\n"
    "        (wire (path LTop 2500 0 0 10000 0 10000 10000 20000 10000) (type protect))\n"
    "        (via 0 20000 10000)\n"
    "        (wire (path LBot 2500 20000 10000 30000 10000))\n"
    "      )\n"
    "    )\n"
    "  )\n"
    ")\n";

class SessionReader : public RouteBoard {
 protected:
  // Net A starts with one trace and one via, so a test can tell old routing replaced from new
  // routing added.
  void SetUp() override {
    RouteBoard::SetUp();
    Trace("A", DPoint(0, 0), DPoint(5000, 0), 0);
    Net("A")->Insert(new DViaPic(DPoint(5000, 0), DIntProp<int>(0)));
  }
  // The callbacks write into this fixture's lists, so a reader must not outlive the test.
  SpecSessionReader Reader() {
    return SpecSessionReader(
        roles, [this](const std::string& s) { errors.push_back(s); },
        [this](const std::string& s) { logs.push_back(s); });
  }
  // Read stays outside the command, so a text that throws never opens an undo step.
  void Import(const std::string& text) {
    SpecSessionReader r = Reader();
    SpecStaging s = r.Read(text.data(), text.size(), *board, "s.ses");
    CommandAction(board, "Импорт", [&] { r.Apply(s, *board); });
  }
  // The error text of a damaged session, the board unchanged.
  std::string Refused(const std::string& text) {
    kovtest::Bytes before = modeltest::SaveOf(*project);
    // Stays in place when Read accepts the text, so the comparison in the test fails with a
    // readable value.
    std::string got = "(no error)";
    try {
      Reader().Read(text.data(), text.size(), *board, "s.ses");
    } catch (NCommon::NError& e) {
      got = e.text;
    }
    EXPECT_EQ(modeltest::SaveOf(*project), before);
    return got;
  }
  // The cast passes over vias; traces keep their order in the net, which the tests index by.
  std::vector<DTrasePic*> Traces(const char* net) {
    std::vector<DTrasePic*> out;
    for (int i = 0; i < Net(net)->roads.Count(); ++i)
      if (auto* t = dynamic_cast<DTrasePic*>(Net(net)->roads[i])) out.push_back(t);
    return out;
  }
  static std::string Wrap(const std::string& nets) {
    return "(session s (routes (resolution um 10) (network_out " + nets + ")))";
  }
  std::vector<std::string> errors, logs;
};

// With resolution 10 each number is divided by 10 and the fraction dropped: 125 gives 12, 67 gives
// 6 and the width 2500 gives 250.
TEST_F(SessionReader, PointsAreScaledByTheResolution) {
  Import(Wrap("(net A (wire (path LTop 2500 0 0 125 67)))"));
  auto t = Traces("A");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->end, DPoint(12, 6));
  EXPECT_EQ(static_cast<int>(t[0]->roadProp.width.value), 250);
  // The old via went with the old trace.
  EXPECT_EQ(Net("A")->roads.Count(), 1);
}

TEST_F(SessionReader, FullSessionImportsWhole) {
  Import(fullSession);
  auto t = Traces("A");
  // Four points on LTop make three traces and the LBot path makes one, so four in all; with the
  // via the net has five roads.
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[2]->start, DPoint(1000, 1000));
  EXPECT_EQ(t[2]->end, DPoint(2000, 1000));
  EXPECT_EQ(static_cast<int>(t[3]->roadProp.layer.value), 1);
  EXPECT_EQ(Net("A")->roads.Count(), 5);
  DPrtImpPic* u1 = board->FindCompById("U1");
  EXPECT_EQ(u1->position, DPoint(10000, 20000));
  EXPECT_EQ(u1->placement.angle.value, 90000);
  EXPECT_EQ(static_cast<int>(u1->placement.side.value), 2);
  EXPECT_TRUE(kovtest::IsSound(*project));
  EXPECT_TRUE(errors.empty());
}

// Turns are whole degrees in the session and thousandths on the board. 450 less one turn is 90,
// and 4945000 less 13736 turns is 40. Times 1000 that last number would not fit 32 bits, so the
// turn has to be reduced before it is scaled.
TEST_F(SessionReader, TurnsOfAnySizeComeToWithinOneTurn) {
  const struct {
    const char* turn;
    int angle;
  } cases[] = {{"450", 90000}, {"-90", 270000}, {"360", 0}, {"4945000", 40000}, {"-2147483648", 232000}};
  for (auto& c : cases) {
    std::string session = fullSession;
    // The eight characters replaced are "back 90)". The rows share one board, so each import must
    // set the angle outright, not add to the one before.
    session.replace(session.find("back 90)"), 8, std::string("back ") + c.turn + ")");
    Import(session);
    EXPECT_EQ(board->FindCompById("U1")->placement.angle.value, c.angle) << c.turn;
  }
}

TEST_F(SessionReader, OneUndoGivesTheOldRoutingBack) {
  kovtest::Bytes before = modeltest::SaveOf(*project);
  Import(fullSession);
  EXPECT_NE(modeltest::SaveOf(*project), before);
  project->GetUndo()->Undo();
  EXPECT_EQ(modeltest::SaveOf(*project), before);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

TEST_F(SessionReader, EveryCutOfTheSessionIsRefusedAtItsLastLine) {
  std::string full = fullSession;
  // The longest cut stops just before the final parenthesis, so even a session lacking only that
  // one is refused.
  size_t end = full.rfind(')');
  for (size_t n = 0; n <= end; ++n) {
    std::string cut = full.substr(0, n);
    int line = 1;
    for (char c : cut) line += c == '\n';
    // A cut inside a comment reads on to the comment's end: the same line.
    EXPECT_EQ(Refused(cut), "Ошибка чтения файла сессии \"s.ses\", строка " + std::to_string(line)) << n;
  }
}

TEST_F(SessionReader, DamagedSessionsNameTheirLine) {
  const struct {
    const char* text;
    int line;
  } cases[] = {
      {"", 1},
      {"(sessio s)", 1},
      {"(session s\n(routes (resolution um 0)))", 2},
      {"(session s\n(routes\n(network_out (net A (wire (path LTop 2500 0 0 1x0 0)))))", 3},
      {"(session s (placement (component p (place U1 1 2 front 99999999999))))", 1},
      {"(session s (routes (network_out (net A (wire (path LTop 2500 0 0 10 0 20)))))", 1},
      {"(session s (routes (network_out (net A (via 0 10))))))", 1},
      {"(session s\n(routes (network_out (net A (wire (path LTop 2500 0 0 1 1 \"x\")))))", 2},
      {"(session s (placement (component p (place U1 1 2 front 0 extra))))", 1},
      {"(session s (unknown \"a)b\"\n", 2},
  };
  for (auto& c : cases)
    EXPECT_EQ(Refused(c.text), "Ошибка чтения файла сессии \"s.ses\", строка " + std::to_string(c.line)) << c.text;
}

// The text is well formed, so the error carries no line number; the missing net is named in the
// log instead.
TEST_F(SessionReader, NetTheBoardLacksStopsBeforeAnyChange) {
  kovtest::Bytes before = modeltest::SaveOf(*project);
  std::string text = Wrap("(net Z (wire (path LTop 2500 0 0 10 0)))");
  try {
    Reader().Read(text.data(), text.size(), *board, "s.ses");
    ADD_FAILURE() << "no error";
  } catch (NCommon::NError& e) {
    EXPECT_STREQ(e.text, "SpecPath::Scan");
  }
  EXPECT_EQ(modeltest::SaveOf(*project), before);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("\"Z\""), std::string::npos);
}

TEST_F(SessionReader, ImportFromFileShowsTheReadErrorAndKeepsTheBoard) {
  std::string path = std::string(::testing::TempDir()) + "routelink_bad.ses";
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // reader opens it.
  std::ofstream(path, std::ios::binary) << "(session s (routes";
  kovtest::Bytes before = modeltest::SaveOf(*project);
  EXPECT_FALSE(Reader().ImportSession(path, *board, "Импорт"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Ошибка чтения файла сессии \"" + path + "\", строка 1");
  EXPECT_EQ(modeltest::SaveOf(*project), before);
  std::ofstream(path, std::ios::binary) << fullSession;
  EXPECT_TRUE(Reader().ImportSession(path, *board, "Импорт"));
  EXPECT_EQ(Net("A")->roads.Count(), 5);
  std::remove(path.c_str());
  // The list keeps growing over the calls, so it is emptied to make the open error the first
  // entry.
  errors.clear();
  EXPECT_FALSE(Reader().ImportSession(path, *board, "Импорт"));
  EXPECT_EQ(errors.at(0), "Не могу открыть файл \"" + path + "\"");
}

}  // namespace

#ifdef _WIN32
#include <windows.h>

// The word letters are the system's own, byte for byte, in code page 1251.
TEST(SessionWords, LettersAreTheSystemsLettersAndDigits) {
  // IsCharAlphaNumericA answers by the system's ANSI code page, so the comparison holds only where
  // that is 1251; elsewhere the test stops here.
  ASSERT_EQ(GetACP(), 1251u);
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(SpecSessionReader::IsWordStart(static_cast<unsigned char>(c)),
              IsCharAlphaNumericA(static_cast<CHAR>(c)) != 0)
        << c;
}
#endif
