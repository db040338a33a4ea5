// The round through pad stack exported in R12, read by an outside reader: its
// circles at the written scale, each on the R12 name of its own layer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "KovObj.h"
#include "commandoutput.h"
#include "dxflayout.h"
#include "dxfoutput.h"
#include "modeltest.h"
#include "padstack.h"

namespace {

class PadsDxf : public modeltest::DefaultTables {};

std::string Layer(const char* name) { return "layer" + std::to_string(DLayerManager::man.FindLayer(name)); }

}  // namespace

TEST_F(PadsDxf, RoundThroughStackReadsAsCircles) {
  DProjectPic project("user", false);
  auto* part = new DPrtPic("КП", "");
  project.Insert(part);
  const double values[padValueCount] = {1.6, 0.25, 0.1, 0.9, 0};
  BuildPadStack(*part, padThrough, padRound, values);

  NCommon::NMemoryFile f(0, 4096);
  dxfOut.Open(f, dxfR12);
  ASSERT_EQ(DxfExportPart(*part), 2);
  mkdir(KOV_PADS_DXF_DIR, 0755);
  const std::string path = KOV_PADS_DXF_DIR "/roundthrough.dxf";
  std::ofstream(path, std::ios::binary).write(f.Data(), f.Length());

  int status = -1;
  const std::string seen = kovtest::CommandOutput("/usr/bin/python3 " KOV_PADS_DXF_CHECK " " + path, &status);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << seen;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen;
  // Radii 800, 1050, 900, 900 and 450 units, times 0.025.
  const std::string want = Layer("Площадки") + " 0 0 20\n" + Layer("Зазор") + " 0 0 26.25\n" +
                           Layer("Верхний слой (маска)") + " 0 0 22.5\n" + Layer("Нижний слой (маска)") +
                           " 0 0 22.5\n" + Layer("Отверстие") + " 0 0 11.25\n";
  EXPECT_EQ(seen, want);
}
