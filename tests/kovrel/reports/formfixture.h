// The form text tests' shared pieces: a buffer loaded from own-format text, its
// writers' output as strings, a message recorder and the stamped form.
#ifndef KOVREL_TEST_REPORTS_FORMFIXTURE_H
#define KOVREL_TEST_REPORTS_FORMFIXTURE_H

#include <string>
#include <vector>

#include "projectwriter.h"
#include "rbuffer.h"

namespace formtest {

inline NCommon::NMemoryFile* FileOf(const std::string& s) {
  auto* f = new NCommon::NMemoryFile(16, 4096);
  if (!s.empty()) f->Write(s.data(), static_cast<int>(s.size()));
  f->Seek(0, 0);
  return f;
}

inline void Load(RBuffer& b, const std::string& text) {
  NCommon::NMemoryFile* f = FileOf(text);
  try {
    b.Read(*f, false);
  } catch (...) {
    delete f;
    throw;
  }
  delete f;
}

inline std::string Out(NCommon::NMemoryFile& f) {
  return std::string(f.Data() ? f.Data() : "", static_cast<size_t>(f.Length()));
}

enum Writer { own, rtf, plain };
inline std::string Written(const RBuffer& b, Writer w, bool selection = false) {
  NCommon::NMemoryFile f(16, 4096);
  if (w == own) b.Write(f, selection);
  if (w == rtf) b.WriteRtf(f, selection);
  if (w == plain) b.WriteText(f, selection);
  return Out(f);
}

// The cells as text: characters as they are, marks as | (field), / (row),
// ~ (line), $ (section), # (text end).
inline std::string Shape(const RBuffer& b) {
  std::string s;
  for (int p = 0; p < b.Count(); ++p) {
    uint8_t ch = b.Cell(p).ch;
    const char* mark = "|/#";
    if (ch == RBuffer::cFieldEnd || ch == RBuffer::cRowEnd || ch == RBuffer::cTextEnd)
      s += mark[ch - RBuffer::cFieldEnd];
    else if (ch == RBuffer::cLineEnd)
      s += '~';
    else if (ch == RBuffer::cSectionEnd)
      s += '$';
    else
      s += static_cast<char>(ch);
  }
  return s;
}

class Recorder : public RMessageOwner {
 public:
  void ShowError(const char* text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// Stamp texts; the first field empty, as a fresh form has it.
inline std::vector<std::string> Stamps() { return {"", "Плата", "Лит", "Масса", "Масштаб", "Лист", "Листов"}; }
inline std::vector<std::vector<std::string>> Rows() {
  return {{"1", "Резистор МЛТ", "2", "R1 R2"}, {"2", "Конденсатор", "1", "C1"}, {"3", "Диод", "4", "VD1"}};
}
inline std::string Fixture(bool closeBySection = true) {
  return kovtest::StampedForm(Stamps(), Rows(), closeBySection).Text();
}

}  // namespace formtest

#endif
