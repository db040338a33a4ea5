// The whole project file: a project holding an object of every class saves,
// loads and saves again byte for byte, and each class comes back; a version-10
// file holding every class of that version loads scaled and linked.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "boardwriter.h"
#include "jointtest.h"
#include "jointwriter.h"
#include "primitivetest.h"
#include "projectwriter.h"
#include "wholeproject.h"

namespace {

using jointtest::JointTest;
using kovtest::Bytes;
using wholeproject::Poly;
using wholeproject::WholeProject;

// Type numbers of every object below a project, with their counts.
class TypeCounter : public DBaseIterator<DBasePic> {
 public:
  // An owner is counted first and then passes this same counter down to its children, so objects
  // of every depth add up in one map.
  bool operator()(DBasePic* object) override {
    ++counts[object->GetObjType()];
    if (auto* owner = dynamic_cast<DOwnerPic*>(object)) owner->ForEach(*this);
    return true;
  }
  std::map<int, int> counts;
};

std::map<int, int> Types(DProjectPic& p) {
  TypeCounter c;
  p.ForEach(c);
  return c.counts;
}

// The counts are taken before the first save, so the loaded project is compared with what was
// built and not with what the file happens to hold.
TEST_F(WholeProject, EveryClassSavesLoadsAndSavesAgainByteForByte) {
  Build();
  std::map<int, int> types = Types(*project);
  for (int t :
       {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 25, 26, 27, 28, 30, 32, 37, 38})
    EXPECT_TRUE(types.count(t)) << "type " << t;

  // SaveOf zeroes bytes 4 to 7, the counter field, so a difference there cannot spoil the
  // comparison of two saves.
  Bytes saved = SaveOf(*project);
  DProjectPic loaded("u", false);
  LoadInto(loaded, saved);
  // Equal bytes alone would also pass if the first save left an object out, since the second would
  // lack it too. The counts catch that.
  EXPECT_EQ(Types(loaded), types);
  EXPECT_EQ(SaveOf(loaded), saved);

  kovtest::WriteSeed("everyclass11.kvp", saved);

  // Clipboard data of the same project: class mask, project file, a copied placed
  // symbol and its (empty) selection; and a lone line in a selection set.
  DBasePic* copy = placed->Copy();
  NCommon::NMemoryFile clip(0, 4096);
  {
    DStream s(clip);
    int32_t mask = ocSymImp;
    s << mask;
    project->Save(11, s);
    s.WriteObject(copy);
    s.WritePtr(nullptr);
  }
  // The copy belongs to no project, so the test disposes of it once it is written.
  DBasePic::Dispose(copy);
  // The first byte of a seed tells the two forms apart: 1 when a project file stands before the
  // object, 0 when the object follows the mask directly.
  Bytes withProject = {1};
  kovtest::PutBytes(withProject, kovtest::Content(clip));
  kovtest::WriteSeed("clip_project", withProject);
  DLineProp lineProp(10, 0, 0);
  DLinePic line(DPoint(0, 0), DPoint(100, 0), lineProp);
  DSelectorPic set(false);
  NCommon::NMemoryFile lone(0, 4096);
  {
    DStream s(lone);
    int32_t mask = ocGraph;
    s << mask;
    s.WriteObject(&line);
    s.WritePtr(&set);
  }
  Bytes alone = {0};
  kovtest::PutBytes(alone, kovtest::Content(lone));
  kovtest::WriteSeed("clip_line", alone);
}

// Version-10 bodies of fixed int32 fields, in old units.
Bytes Ints(std::initializer_list<int32_t> values) {
  // The values follow each other without a count, four bytes each, so seven values make a body of
  // 28 bytes.
  Bytes b;
  for (int32_t v : values) kovtest::Put32(b, v);
  return b;
}

// An int32 count, then the bodies with nothing between them. An empty list is just the zero count.
Bytes Counted(const std::vector<Bytes>& objects) {
  Bytes b;
  kovtest::Put32(b, static_cast<int32_t>(objects.size()));
  for (const Bytes& o : objects) kovtest::PutBytes(b, o);
  return b;
}

TEST(WholeProject10, EveryClassOfTheOldFormatLoadsScaledAndLinked) {
  using namespace kovtest;
  // The layer and font tables are shared by the whole process and this test has no fixture, so it
  // sets the defaults itself here and at its end.
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  ProjectFile10 file;
  file.layers = DefaultLayers();
  // Old numbers: 1-6 the same, 8 wire / trace, 9 label, 10 net, 11 placed symbol, 12 symbol,
  // 13 alias, 14 placed part, 15 pad, 16 part, 17 sheet, 18 board, 19 text document,
  // 20 net-list table, 22 filled rectangle, 23 polygon, 24 via, 25 area, 26 and 28 dimensions.
  // That format has no regions and no parameter bases.
  Bytes pin = SymPin10(0, 0, 0, 0, Text10(0, 0, 4, 0, 0), Text10(0, 0, 4, 0, 0), "A", {"1"});
  file.lists[listSymbols].push_back(
      Owned10(12, Symbol10("SYM", 0, 0, 1, {Owned10(1, Ints({0, 0, 4, 4, 1, 0, 0}))}, {Owned10(6, pin)})));
  Bytes pad = Pad10(0, 0, 0, 3, Text10(0, 0, 4, 0, 0), Text10(0, 0, 4, 0, 0), "1");
  file.lists[listParts].push_back(Owned10(16, Prt10("PKG", 0, 0, {}, {Owned10(15, pad)})));
  // The alias refers to its symbol and part by name, so "SYM" and "PKG" must match the two records
  // above.
  file.lists[listAliases].push_back(Owned10(13, Alias10("ALIAS", "SYM", "PKG", "A=1")));

  Bytes text = Text10(8, 8, 4, 0, 1);
  PutBytes(text, String10("note"));
  AreaRecord area;
  area.points = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
  Bytes net;
  PutField(net, "N1", 8);
  PutBytes(net, Counted({Owned10(8, Ints({1, 0, 0, 0, 0, 4, 0, 0, 1, 0, 0})),
                         Owned10(9, Ints({2, 4, 8, -1, 1, 1, 1, 0, 0, 0}))}));
  // The order of the groups is part of the format: graphics, placed symbols, nets, areas. The 77
  // of the placed symbol is given again to the placed part on the board, which is how the two find
  // each other.
  Bytes sheet =
      Join({GraphTop10("S1"),
            Counted({Owned10(1, Ints({1, 2, 3, 4, 2, 1, 3})), Owned10(2, Ints({0, 0, 4, 4, 1, 0, 0})),
                     Owned10(3, Ints({4, 2, 3, 1, 0, 0})), Owned10(4, Ints({0, 0, 3, 3, 4, 1, 1, 4, 1, 0, 2})),
                     Owned10(5, text), Owned10(22, Ints({8, 8, 12, 12, 1, 0, 0})),
                     Owned10(20, NetList10(0, 0, 4, 8, 0, 4, "R5 1 N1", {0}))}),
            Counted({Owned10(11, SymImp10(77))}), Counted({Owned10(10, net)}), Counted({Owned10(25, Area10(area))}),
            String10(""), Ints({1})});
  file.lists[listSheets].push_back(Owned10(17, sheet));

  // A dimension starts with a packed line group of 4 + 1 + 2 = 7 bytes, which Ints cannot write.
  Bytes circleSize = primtest::LineBytes(1, 0, 0);
  PutBytes(circleSize, Ints({5, 6, 7, 8, 9, 0, 0, 0, 0}));
  Bytes lineSize = primtest::LineBytes(1, 0, 0);
  PutBytes(lineSize, Ints({0, 0, 100, 0, 50, -30, 0, 0, 0, 0}));
  file.lists[listBoards].push_back(Owned10(
      18,
      Plate10("Конструктив",
              {Owned10(10, PlateNet10("N1",
                                      {Owned10(8, Trase10(4, 11, 0, 0, 40, 0)), Owned10(24, Via10(11, 3, 40, 0)),
                                       Owned10(23, Polygon(4, 11, {0, 0, 40, 40}, {{0, 0}, {40, 0}, {40, 40}}, {}))}))},
              {}, "", {Owned10(26, lineSize), Owned10(28, circleSize)}, {Owned10(14, PrtImp10(77))})));
  file.lists[listTextDocs].push_back(Owned10(19, TextDoc10("DOC", {'a', 'b'})));
  Bytes bytes = file.Build();
  kovtest::WriteSeed("everyclass10.kvp", bytes);

  // Declared outside the block so that the bytes outlive the first project, which is gone before
  // they are loaded again.
  Bytes saved;
  {
    DProjectPic project("u", false);
    NCommon::NMemoryFile f(0, 4096);
    Fill(f, bytes);
    DStream s(f);
    try {
      project.Load(s);
    } catch (const NCommon::NError& e) {
      FAIL() << e.code << " " << e.text;
    }
    std::map<int, int> types = Types(project);
    // These are the numbers after loading, not those in the file. 27, 30 and 32 are expected
    // although no record above carries them, and 23 is written but not expected.
    for (int t : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 25, 26, 27, 28, 30, 32})
      EXPECT_TRUE(types.count(t)) << "type " << t;
    ASSERT_EQ(project.sheets.Count(), 1);
    DSheetPic* sh = project.sheets[0];
    auto* line = dynamic_cast<DLinePic*>(sh->graphics[0]);
    ASSERT_NE(line, nullptr);
    // Old units are multiplied by 25: the record's point (1, 2) becomes (25, 50), and its width 2
    // becomes 50.
    EXPECT_EQ(line->a, DPoint(25, 50));
    EXPECT_EQ(line->lineProp.width, 50);
    ASSERT_EQ(sh->symbols.Count(), 1);
    DSymImpPic* placed = sh->symbols[0];
    EXPECT_EQ(placed->placement.angle, DAngle(90000));
    ASSERT_EQ(project.boards.Count(), 1);
    ASSERT_EQ(project.boards[0]->parts.Count(), 1);
    EXPECT_EQ(placed->placedPart, project.boards[0]->parts[0]);
    ASSERT_EQ(sh->areas.Count(), 1);
    // The same factor on the area's outline: 200 * 25 = 5000.
    EXPECT_EQ(sh->areas[0]->GetOverRect(), DRect(0, 0, 5000, 5000));
    // This save is of version 11, so the round trip below checks that the converted project is
    // stable in the new format.
    saved = JointTest::SaveOf(project);
  }
  DProjectPic again("u", false);
  JointTest::LoadInto(again, saved);
  EXPECT_EQ(JointTest::SaveOf(again), saved);
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
}

}  // namespace
