/*
 * Turns the bytes of a pin file into list entries: ReadPinFile loads the file whole and hands it
 * to ReadPinText, which cuts it into lines for ReadLine to parse. One parser and one map of full
 * names serve all the lines of a call, so clashing names are found across the whole text. The
 * first error ends the reading, and the entries added before it stay in the list, unsorted.
 */
#include "fitterpins.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "NParse.h"
#include "NPath.h"
#include "NWFile.h"

const char noPinFile[] = "Не могу найти файл описания выводов (PIN)";

namespace {

enum { maxLine = 999 };

std::string AtLine(const char* text, int line) { return std::string(text) + "\nстрока " + std::to_string(line); }

// The error text of a line, empty when it gave an entry or was skipped.
std::string ReadLine(NCommon::NStringParser& parser, const std::string& line, APinList& list,
                     std::map<std::string, std::string>& fullNames) {
  // Both tests look at the raw line, so "--" counts only as its first two characters.
  if (line.compare(0, 2, "--") == 0 || line.find(':') == std::string::npos) return std::string();
  parser.SetText(line.c_str());
  NCommon::NString word;
  parser.SkipSpaces();
  if (!parser.ReadWord(word)) return "Ошибка распознавания имени вывода";
  parser.SkipSpaces();
  if (parser.stream->Peek() != ':') return "Ошибка синтаксиса";
  parser.stream->Get();
  parser.SkipSpaces();
  int number = 0;
  if (!parser.ReadInt(&number, 10)) return "Ошбика распознавания номера вывода";
  APinInfo pin;
  pin.name = word.Text();
  // The symbol's pin names keep 7 characters: two signals must not become one.
  auto seen = fullNames.emplace(pin.name.Text(), word.Text()).first;
  // The map's key is the cut name, its value the first full name that gave it, since emplace
  // leaves an existing entry alone. "ADDRESS1" and "ADDRESS2" share the key "ADDRESS", so the
  // second is refused; the same full name twice passes and gives two entries.
  if (seen->second != word.Text()) {
    char text[200];
    // A line can hold words far longer than text, so snprintf cuts the message to 199 characters.
    std::snprintf(text, sizeof text, "Имена выводов \"%s\" и \"%s\" совпадают в первых 7 символах",
                  seen->second.c_str(), word.Text());
    return text;
  }
  // Whatever follows the number on the line is not looked at.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", number);
  pin.number = digits;
  list.Add(pin);
  return std::string();
}

}  // namespace

std::string ReadPinText(APinList& list, const char* bytes, size_t size) {
  NCommon::NStringParser parser;
  std::map<std::string, std::string> fullNames;
  size_t at = 0;
  for (int lineNo = 1; at < size; ++lineNo) {
    // The search is bounded by size, so bytes needs no final NUL. With "a:1\r\nb:2" lf is at 4,
    // next is 5, and dropping the CR moves end to 3, which leaves "a:1".
    const char* lf = static_cast<const char*>(std::memchr(bytes + at, '\n', size - at));
    size_t end = lf ? static_cast<size_t>(lf - bytes) : size;
    const size_t next = lf ? end + 1 : size;
    if (end > at && bytes[end - 1] == '\r') --end;
    // A line skipped for its length still counts in lineNo, so later error texts name the right
    // line.
    if (end - at <= maxLine) {
      const std::string error = ReadLine(parser, std::string(bytes + at, end - at), list, fullNames);
      if (!error.empty()) return AtLine(error.c_str(), lineNo);
    }
    at = next;
  }
  // Stable, so entries of one name keep the file's order, the order in which ACorrSymPin joins
  // supply numbers.
  std::stable_sort(list.begin(), list.end(),
                   [](const APinInfo& a, const APinInfo& b) { return std::strcmp(a.name, b.name) < 0; });
  return std::string();
}

std::string ReadPinFile(APinList& list, const char* reportPath) {
  NCommon::NString path(reportPath);
  ReplaceExtensionString(path, ".pin");
  std::string bytes;
  // A failure to open, measure or read the file ends in the same error text, and list is then
  // untouched.
  try {
    NWFile f(path.Text(), NFileMode::genericRead, NFileMode::shareRead, nullptr, NFileMode::openExisting,
             NFileMode::attributeNormal, 0);
    bytes.resize(static_cast<size_t>(f.Length()));
    if (!bytes.empty()) f.Read(&bytes[0], static_cast<int>(bytes.size()));
    f.Close();
  } catch (NCommon::NError&) {
    return noPinFile;
  }
  return ReadPinText(list, bytes.data(), bytes.size());
}
