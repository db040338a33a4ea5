// Each template's part read by outside readers: the PDIF export by the tests'
// PDIF reader (its pads and their places) and the R12 DXF export by ezdxf (the
// outline's lines and circles at the written scale; pads are not written to DXF).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "KovObj.h"
#include "duseroperator.h"
#include "dxflayout.h"
#include "dxfoutput.h"
#include "modeltest.h"
#include "shellrun.h"
#include "packagecommands.h"
#include "packagecreator.h"
#include "packagetemplates.h"
#include "pdiflayernames.h"
#include "pdifreader.h"
#include "pinrows.h"

namespace {

// The pads of the PDIF text (P records with a place), each "x,y ".
void Pads(const pdif::Record& r, std::string& out, int& count) {
  if (r.name == "P")
    if (const pdif::Record* at = r.Child("Ploc")) {
      std::vector<long long> v = at->Integers();
      if (v.size() == 2) out += std::to_string(v[0]) + "," + std::to_string(v[1]) + " ";
      ++count;
    }
  for (auto& c : r.children) Pads(*c, out, count);
}

struct Case {
  int index;
  TemplateFields fields;
  int rows;
  int pads;
  const char* firstPads;  // the PDIF places of the first two pads (0.04 a unit)
  const char* outline;    // what ezdxf reads
};

TemplateFields Fields(int a, int b, int c, int d, uint32_t h = 0, uint32_t v = 0, int k = 0) {
  TemplateFields f;
  f.a = a;
  f.b = b;
  f.c = c;
  f.d = d;
  f.h = h;
  f.v = v;
  f.k = k;
  return f;
}

class Outside : public modeltest::DefaultTables {};

TEST_F(Outside, EveryTemplateThroughPdifAndDxf) {
  const Case cases[] = {
      {0, Fields(10000, 6000, 3000, 0), 2, 2, "0,0 400,0 ",
       "LINE L 0 0 50 0\nLINE L 200 0 250 0\nLINE L 50 -37.5 50 37.5\nLINE L 50 -37.5 200 -37.5\nLINE L 200 37.5 50 "
       "37.5\nLINE L 200 37.5 200 -37.5\n"},
      {1, Fields(10000, 0, 0, 4000), 2, 2, "0,0 400,0 ", "LINE L 0 0 75 0\nLINE L 175 0 250 0\nCIRCLE L 125 0 50\n"},
      {2, Fields(5000, 0, 0, 8000), 2, 2, "0,0 200,0 ", "CIRCLE L 62.5 0 100\n"},
      {3, Fields(6000, 10000, 2500, 18000), 14, 14, "0,0 0,-100 ", nullptr},
      {4, Fields(4000, 0, 2540, 3000), 7, 7, "0,0 0,-101 ", nullptr},
      {5, Fields(20000, 2000, 1000, 20000, 11, 11, 6), 44, 44, "0,0 0,-40 ", nullptr},
  };
  mkdir(KOV_COMPWIZARD_DXF_DIR, 0755);
  for (const Case& c : cases) {
    DProjectPic project("user", false);
    auto* part = new DPrtPic("P", "");
    part->originSet = 1;
    project.Insert(part);
    packageCreator.Attach(part);
    ResetPinRows(c.rows);
    SetPinNumber(0, "1");
    ASSERT_TRUE(BuildPackage(c.index, c.fields, editPackageCommand)) << c.index;

    NCommon::NMemoryFile pf(0, 4096);
    DUserOperator w;
    FillPdifLayerNames(w.layerNames);
    w.Open(pf);
    w.SavePart(*part, "C:\\x\\p.prt");
    w.Finish();
    std::string places;
    int pads = 0;
    for (auto& r : pdif::Read(std::string(pf.Data(), static_cast<size_t>(pf.Length())))) Pads(*r, places, pads);
    EXPECT_EQ(pads, c.pads) << c.index;
    EXPECT_EQ(places.substr(0, std::string(c.firstPads).size()), c.firstPads) << c.index;

    NCommon::NMemoryFile df(0, 4096);
    dxfOut.Open(df, dxfR12);
    DxfExportPart(*part);
    const std::string path = KOV_COMPWIZARD_DXF_DIR "/template" + std::to_string(c.index + 41) + ".dxf";
    std::ofstream(path, std::ios::binary).write(df.Data(), df.Length());
    int status = -1;
    const std::string seen = kovtest::Shell("/usr/bin/python3 " KOV_COMPWIZARD_DXF_CHECK " " + path, &status);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << seen;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen;
    if (c.outline) {
      // On the outline's layer, written as its R12 name.
      std::string want = c.outline;
      const std::string layer = "layer" + std::to_string(DLayerManager::man.FindLayer("Изображение корпуса"));
      for (size_t at = want.find(" L "); at != std::string::npos; at = want.find(" L ", at + layer.size()))
        want.replace(at + 1, 1, layer);
      EXPECT_EQ(seen, want) << c.index;
    } else {
      // Every lead a line, the body four more.
      int lines = 0;
      for (size_t at = seen.find("LINE"); at != std::string::npos; at = seen.find("LINE", at + 1)) ++lines;
      EXPECT_EQ(lines, (c.index == 4 ? 0 : c.pads) + 4) << c.index << "\n" << seen;
    }
    packageCreator = PackageCreator();
  }
}

}  // namespace
