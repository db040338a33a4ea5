// The consistency walk: a linked project is sound; each broken link of a table
// of damages is reported, and the project is sound again once it is mended.
// A save that would name an object it never wrote fails and leaves the old
// file as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#ifndef _WIN32
#include "NWFile.h"  // the disk file of the model tests: its native twin
#endif
#include "consistencywalk.h"
#include "jointtest.h"

namespace {

class DConsistencyWalkTest : public jointtest::JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    placed = Place(DPoint(0, 0));
    Wire(sheet->CreateNet("N1"), DPoint(-100, 0), DPoint(100, 0));
    part = placed->placedPart;
    board = Board();
    net = board->GetNet("N1");
  }
  DSymImpPic* placed = nullptr;
  DPrtImpPic* part = nullptr;
  DPlatePic* board = nullptr;
  DPlateNetPic* net = nullptr;
};

TEST_F(DConsistencyWalkTest, EachBrokenLinkIsReported) {
  ASSERT_NE(part, nullptr);
  ASSERT_NE(net, nullptr);
  ASSERT_TRUE(kovtest::IsSound(*project));
  DProjectPic other("o", false);
  DPrtImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  prop.side = 1;
  DPrtImpPic loose(DPoint(0, 0), prop, package, 0);
  // A symbol of another project stands in for a document that is not here.
  auto* foreign = new DSymbolPic("F", "");
  other.Insert(foreign);
  struct Case {
    const char* problem;
    std::function<void()> damage, mend;
  } cases[] = {
      {"pin point: placed part not on the board", [&] { net->pinPoints.Add(DNetPinPoint(&loose, 0)); },
       [&] { net->pinPoints.Delete(net->pinPoints.Count() - 1); }},
      {"pin point: no such pin", [&] { net->pinPoints.Add(DNetPinPoint(part, 9)); },
       [&] { net->pinPoints.Delete(net->pinPoints.Count() - 1); }},
      {"pin point: pin not connected to the net", [&] { net->pinPoints.Add(DNetPinPoint(part, 1)); },
       [&] { net->pinPoints.Delete(net->pinPoints.Count() - 1); }},
      {"pin point twice", [&] { net->pinPoints.Add(net->pinPoints[0]); },
       [&] { net->pinPoints.Delete(net->pinPoints.Count() - 1); }},
      {"connected pin without its pin point", [&] { part->pins[1].Connect("N1x"); },
       [&] { part->pins[1].Disconnect(); }},
      {"section not listed by its placed part", [&] { placed->sectionIndex = 3; }, [&] { placed->sectionIndex = 0; }},
      {"use count below its users", [&] { --symbol->useCount; }, [&] { ++symbol->useCount; }},
      {"placed symbol: symbol", [&] { placed->symbol = foreign; }, [&] { placed->symbol = symbol; }},
  };
  for (const Case& c : cases) {
    c.damage();
    DConsistencyWalk walk(*project);
    EXPECT_FALSE(walk.IsSound()) << c.problem;
    EXPECT_NE(std::string(walk.Report().Text()).find(c.problem), std::string::npos) << walk.Report().Text();
    c.mend();
    EXPECT_TRUE(kovtest::IsSound(*project)) << c.problem;
  }
}

// An area naming a board of another project: that board is never written.
DAreaPic* ForeignArea(DSheetPic& sheet, DProjectPic& other) {
  auto* foreign = new DPlatePic("Чужая", "");
  other.Insert(foreign);
  DLineProp line(10, 0, 0);
  NCommon::NVector<DPoint> outline(0, 5);
  outline.Add(DPoint(90000, 90000));
  outline.Add(DPoint(91000, 90000));
  outline.Add(DPoint(91000, 91000));
  auto* area = new DAreaPic(outline, line, foreign);
  sheet.Insert(area);
  return area;
}

TEST_F(DConsistencyWalkTest, ASaveNamingAnUnwrittenObjectFails) {
  DProjectPic other("o", false);
  DAreaPic* area = ForeignArea(*sheet, other);
  EXPECT_FALSE(kovtest::IsSound(*project));
  project->modified = 1;
  NCommon::NMemoryFile f(0, 4096);
  DStream s(f);
  EXPECT_NERROR(project->Save(11, s), 0, "DStream::EndWrite: ссылка на незаписанный объект");
  EXPECT_EQ(project->modified, 1);
  area->board = nullptr;
}

#ifndef _WIN32
std::string FileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// On disk the failed save leaves the old file as it was.
TEST_F(DConsistencyWalkTest, AFailedSaveKeepsTheOldFile) {
  const char* path = "consistencywalk_save.kvp";
  {
    NWFileWrite f(path);
    DStream s(f);
    project->Save(11, s);
  }
  std::string old = FileText(path);
  ASSERT_FALSE(old.empty());
  DProjectPic other("o", false);
  DAreaPic* area = ForeignArea(*sheet, other);
  try {
    NWFileWrite f(path);
    DStream s(f);
    project->Save(11, s);
    ADD_FAILURE() << "saved";
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "DStream::EndWrite: ссылка на незаписанный объект");
  }
  EXPECT_EQ(FileText(path), old);
  area->board = nullptr;
  std::remove(path);
}
#endif

}  // namespace
