// Project files, laid out by hand, whose sheets hold board areas and net-list
// tables: the board of an area is a reference ahead into the boards' list.
#include <gtest/gtest.h>

#include <memory>

#include "KovObj.h"
#include "dlayermanager.h"
#include "kovtest.h"
#include "projectwriter.h"

namespace {

using namespace kovtest;

// The layer and font managers are shared by the whole process. They are reset before each test for
// a known start, and after it so that nothing a loaded file changed reaches other tests.
class AreaFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
  }
  void TearDown() override {
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
  }
  static void Load(DProjectPic& p, const Bytes& bytes) {
    NCommon::NMemoryFile f(0, 4096);
    Fill(f, bytes);
    DStream s(f);
    p.Load(s);
  }
  // Writes version 11 whatever version the project was read from, so a project loaded from a
  // version 10 file is converted here.
  static Bytes Save(DProjectPic& p) {
    NCommon::NMemoryFile f(0, 4096);
    DStream s(f);
    p.Save(11, s);
    return Content(f);
  }
};

// A vector of owned objects.
Bytes List(const std::vector<Bytes>& objects) {
  // The layout is a 32-bit count followed by the objects with nothing between them; an empty list
  // is just the count 0.
  Bytes b;
  Put32(b, static_cast<int32_t>(objects.size()));
  for (const Bytes& o : objects) PutBytes(b, o);
  return b;
}

// Coordinates and width are in file units. A version 11 file holds them as they are, while version
// 10 values are multiplied by 25 on loading: width 4 becomes 100 and the side of 40 becomes 1000.
AreaRecord Square() {
  AreaRecord a;
  a.width = 4;
  a.layer = 10;
  a.boardNumber = 6;
  a.points = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  return a;
}

// The sheet is stored before the boards, so when the area is read its board doesn't exist yet. The
// area names it by type 20 and object number 3, and the link can be completed only once the board
// with that number has been read.
TEST_F(AreaFiles, Version11AreaFindsItsBoardAhead) {
  ProjectFile11 file;
  file.creator = "u";
  TextRecord t;
  t.height = 100;
  // The sheet's graphics come first of the four lists and its areas last; the closing four bytes
  // are the sheet number, low byte first. The sheet is object 1, the table 2 and the board 3,
  // while the area gets -1, as areas can't be referred to.
  Bytes sheet = Join({GraphTop11("Лист"),
                      List({Owned(22, 2, NetList11(0, 0, 100, 100, t, "DD1 3 VCC", {{Ref(0, 0), -1}}))}),
                      List({}),
                      List({}),
                      List({Owned(27, -1, Area11(Square(), Ref(20, 3)))}),
                      {1, 0, 0, 0}});
  file.lists[listSheets].push_back(Owned(19, 1, sheet));
  Bytes board = GraphTop11("Плата");
  for (int32_t v : {0, 0, 0, 0, 6}) Put32(board, v);
  Put8(board, 1);
  PutBytes(board, Join({List({}), List({}), List({}), List({})}));
  file.lists[listBoards].push_back(Owned(20, 3, board));
  Bytes bytes = file.Build();
  WriteSeed("areas11.kvp", bytes);

  DProjectPic p("u", false);
  Load(p, bytes);
  ASSERT_EQ(p.sheets.Count(), 1);
  DSheetPic* s = p.sheets[0];
  ASSERT_EQ(s->areas.Count(), 1);
  // Looked up by name, so the check doesn't depend on how the reference was resolved.
  EXPECT_EQ(s->areas[0]->board, p.FindObject("Плата"));
  EXPECT_EQ(s->areas[0]->owner, s);
  EXPECT_EQ(s->areas[0]->vertices.Count(), 4);
  ASSERT_EQ(s->graphics.Count(), 1);
  auto* table = dynamic_cast<DNetListPic*>(s->graphics[0]);
  ASSERT_NE(table, nullptr);
  EXPECT_STREQ(table->text.Text(), "DD1 3 VCC");
  ASSERT_EQ(table->rows.Count(), 1);
  EXPECT_EQ(table->rows[0].pin, -1);
  // The file saves again as it was, apart from the counter.
  Bytes again = Save(p);
  ASSERT_EQ(again.size(), bytes.size());
  // Bytes 4 to 7 hold the counter, which differs after a save; they are copied over so that the
  // comparison covers all the rest.
  for (int i = 4; i < 8; ++i) again[i] = bytes[i];
  EXPECT_EQ(Hex(again), Hex(bytes));
}

// The older layout gives an area only a board number and no reference, so after loading the number
// 6 is kept and the board is null. The table's rectangle is scaled like the area: 4 by 8 becomes
// 100 by 200.
TEST_F(AreaFiles, Version10AreaAndTableAreScaled) {
  ProjectFile10 file;
  file.layers = DefaultLayers();
  Bytes sheet = Join({GraphTop10("Лист"),
                      List({Owned10(20, NetList10(0, 0, 4, 8, 2, 4, "R1 1 GND", {3, 7}))}),
                      List({}),
                      List({}),
                      List({Owned10(25, Area10(Square()))}),
                      String10(""),
                      {2, 0, 0, 0}});
  // Old type 17 is a sheet, 20 a net-list table, 25 an area.
  file.lists[listSheets].push_back(Owned10(17, sheet));
  DProjectPic p("u", false);
  WriteSeed("areas10.kvp", file.Build());
  // Caught here so that a failed load reports the error's code and text rather than just an
  // unknown exception.
  try {
    Load(p, file.Build());
  } catch (const NCommon::NError& e) {
    FAIL() << e.code << " " << e.text;
  }
  ASSERT_EQ(p.sheets.Count(), 1);
  DSheetPic* s = p.sheets[0];
  EXPECT_EQ(s->sheetNumber, 2);
  ASSERT_EQ(s->areas.Count(), 1);
  DAreaPic* a = s->areas[0];
  EXPECT_EQ(a->board, nullptr);
  EXPECT_EQ(a->boardNumber, 6);
  EXPECT_EQ(a->lineProp.width, 100);
  EXPECT_EQ(a->GetOverRect(), DRect(0, 0, 1000, 1000));
  EXPECT_EQ(a->vertices[2], DPoint(1000, 1000));
  ASSERT_EQ(s->graphics.Count(), 1);
  auto* table = dynamic_cast<DNetListPic*>(s->graphics[0]);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetOverRect(), DRect(0, 0, 100, 200));
  EXPECT_EQ(table->textProp.position, DPoint(0, 200));
  EXPECT_EQ(table->textProp.height, 100);
  ASSERT_EQ(table->rows.Count(), 2);
  EXPECT_EQ(table->rows[1].pin, 7);
  EXPECT_STREQ(table->text.Text(), "R1 1 GND");

  // Saved as version 11 and read back, the same objects come out.
  Bytes saved = Save(p);
  // A fresh project is used, so everything in the second save must have come through the saved
  // bytes. Equal saves show that the converted objects lose nothing in version 11.
  DProjectPic back("u", false);
  Load(back, saved);
  Bytes again = Save(back);
  for (int i = 4; i < 8; ++i) again[i] = saved[i];
  EXPECT_EQ(Hex(again), Hex(saved));
}

}  // namespace
