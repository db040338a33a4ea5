/*
 * Feeds pin descriptions to the reader, first as text in memory, then from files, and compares the
 * error text and the resulting list. An empty error text means success. The list comes out ordered
 * by name with capitals before small letters, not in the order of the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "fitterpins.h"

namespace {

std::string Listed(const APinList& list) {
  std::string s;
  for (const APinInfo& p : list) s += std::string(p.name) + " " + p.number.Text() + "|";
  return s;
}

struct TextCase {
  const char* name;
  std::string text;
  const char* error;
  const char* pins;
};

// A refused line ends the reading but keeps the pins before it, so "A 1|" can stand beside an
// error. One name may repeat, while two different names that shorten to the same 7 characters are
// refused. In the 999 case, 994 blanks and the 5 characters of "Q : 1" just reach the limit.
const TextCase textCases[] = {
    {"comments, an empty line and extra columns", "-- fitter output\n\nDATA0 : 12\nCLK:1\nnCONFIG : 54 : input\n", "",
     "CLK 1|DATA0 12|nCONFIG 54|"},
    {"no colon: skipped", "DATA0 12\nA : 1", "", "A 1|"},
    {"CR LF and a last line without its end", "B : 2\r\nA : 1\r\nC : 3", "", "A 1|B 2|C 3|"},
    {"a name cut to 7", "ADDRESS10 : 7\n", "", "ADDRESS 7|"},
    {"the same name twice", "GND : 10\nGND : 20\n", "", "GND 10|GND 20|"},
    {"no colon after the name", "A : 1\nDATA0 = 12 : x\n", "Ошибка синтаксиса\nстрока 2", "A 1|"},
    {"a blank before the comment mark", " -- note: x\n", "Ошибка распознавания имени вывода\nстрока 1", ""},
    {"no number", "\n\nD0 : x\n", "Ошбика распознавания номера вывода\nстрока 3", ""},
    {"a line longer than 999 characters is skipped", "A : 1\n" + std::string(5000, 'x') + ": 5\nB : 2\n", "",
     "A 1|B 2|"},
    {"999 characters are read", std::string(994, ' ') + "Q : 1\n", "", "Q 1|"},
    {"two names alike in 7 characters", "ADDRESS10 : 7\nX : 1\nADDRESS11 : 8\n",
     "Имена выводов \"ADDRESS10\" и \"ADDRESS11\" совпадают в первых 7 символах\nстрока 3", "ADDRESS 7|X 1|"},
};

}  // namespace

TEST(FitterPins, LinesOfThePinFile) {
  for (const TextCase& c : textCases) {
    SCOPED_TRACE(c.name);
    // A new list for each case, since a refused text can leave pins behind.
    APinList list(pinListRoom, pinListStep);
    EXPECT_EQ(ReadPinText(list, c.text.data(), c.text.size()), c.error);
    EXPECT_EQ(Listed(list), c.pins);
  }
}

TEST(FitterPins, ThePinFileBesideTheReport) {
  APinList list(pinListRoom, pinListStep);
  EXPECT_EQ(ReadPinFile(list, KOV_TEST_DATA "/glyphwizard/design.rpt"), "");
  EXPECT_EQ(Listed(list), "CLK 54|DATA0 3|DATA1 4|GND 10|GND 20|RESERVE 61|VCC 15|VCCINT 5|nRESET 60|");
  APinList grammar(pinListRoom, pinListStep);
  EXPECT_EQ(ReadPinFile(grammar, KOV_TEST_DATA "/glyphwizard/grammar.rpt"), "");
  EXPECT_EQ(Listed(grammar), "CLK 1|DATA0 12|nCONFIG 54|");
  APinList none(pinListRoom, pinListStep);
  // The argument is the report's path, yet the error is about the pin file that goes with it.
  EXPECT_EQ(ReadPinFile(none, KOV_TEST_DATA "/glyphwizard/nopin.rpt"), "Не могу найти файл описания выводов (PIN)");
  EXPECT_EQ(none.Count(), 0);
}
