// A wizard's symbol of 3 left and 5 right rows exported in R12, read by an
// outside reader: its lines and the inverse pin's circle at the written scale.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "KovObj.h"
#include "shellrun.h"
#include "dxflayout.h"
#include "dxfoutput.h"
#include "modeltest.h"
#include "symbolcreator.h"
#include "symbolrows.h"

namespace {

class GlyphsDxf : public modeltest::DefaultTables {};

// The reader's lines without their layers (the word after the entity's type).
std::string WithoutLayers(const std::string& text) {
  std::string out;
  size_t at = 0;
  // Takes only lines closed by a newline; a remainder after the last one is dropped.
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string line = text.substr(at, end - at);
    size_t type = line.find(' ');
    size_t layer = type == std::string::npos ? type : line.find(' ', type + 1);
    if (layer != std::string::npos) line.erase(type, layer - type);
    out += line + "\n";
  }
  return out;
}

// Sorting both sides makes the comparison independent of the order in which entities are written.
std::vector<std::string> Sorted(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  std::sort(lines.begin(), lines.end());
  return lines;
}

Pin PinRow(const char* name, int mark = markNormal) {
  // The braces zero every field that is not set below.
  Pin p{};
  p.rowKind = rowPin;
  p.name = name;
  p.mark = mark;
  return p;
}

}  // namespace

TEST_F(GlyphsDxf, ThreeByFiveRowsReadAsLinesAndACircle) {
  symbolRows[0].Flush();
  symbolRows[1].Flush();
  // The only inverse row is the top one on the left, hence the single circle at 0 62.5.
  symbolRows[0].Add(PinRow("D0", markInverse));
  for (const char* n : {"D1", "D2"}) symbolRows[0].Add(PinRow(n));
  for (const char* n : {"Q0", "Q1", "Q2", "Q3", "Q4"}) symbolRows[1].Add(PinRow(n));
  DProjectPic project("user", false);
  auto* symbol = new DSymbolPic("S", "");
  project.Insert(symbol);
  // BuildSymbol takes its target from this global and its pins from symbolRows. Both are cleared
  // afterwards, so nothing is left pointing at a symbol that goes with the project.
  wizardSymbol = symbol;
  BuildSymbol();
  wizardSymbol = nullptr;
  symbolRows[0].Flush();
  symbolRows[1].Flush();

  NCommon::NMemoryFile f(0, 4096);
  dxfOut.Open(f, dxfR12);
  ASSERT_EQ(DxfExportSymbol(*symbol), 2);
  mkdir(KOV_GLYPHS_DXF_DIR, 0755);
  const std::string path = KOV_GLYPHS_DXF_DIR "/threebyfive.dxf";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // reader opens it.
  std::ofstream(path, std::ios::binary).write(f.Data(), f.Length());

  int status = -1;
  const std::string seen = kovtest::Shell("/usr/bin/python3 " KOV_GLYPHS_DXF_CHECK " " + path, &status);
  // Exit code 77 skips the test with the script's output as the reason; any other nonzero code
  // fails it.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << seen;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen;
  // Units times 0.025: the 4000 x 3000 body is 100 x 75, the leads 18.75 long.
  std::string want =
      "LINE 0 0 0 75\nLINE 0 0 100 0\nLINE 100 75 0 75\nLINE 100 75 100 0\n"
      "LINE 31.25 0 31.25 75\nLINE 68.75 0 68.75 75\nCIRCLE 0 62.5 3.125\n";
  // Rows lie 12.5 apart, 500 units at this scale. Five of them with a step of margin above and
  // below fill the height: 6 x 12.5 = 75.
  for (const char* y : {"62.5", "50", "37.5"}) want += std::string("LINE -18.75 ") + y + " 0 " + y + "\n";
  for (const char* y : {"62.5", "50", "37.5", "25", "12.5"})
    want += std::string("LINE 100 ") + y + " 118.75 " + y + "\n";
  EXPECT_EQ(Sorted(WithoutLayers(seen)), Sorted(want)) << seen;
}
