// The whole project file: a project holding an object of every class saves,
// loads and saves again byte for byte, and each class comes back.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "jointtest.h"
#include "projectwriter.h"

namespace {

using jointtest::JointTest;
using kovtest::Bytes;

// Type numbers of every object below a project, with their counts.
class TypeCounter : public DBaseIterator<DBasePic> {
 public:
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

NCommon::NVector<DPoint> Poly(std::initializer_list<DPoint> ps) {
  NCommon::NVector<DPoint> v(0, 5);
  for (DPoint p : ps) v.Add(p);
  return v;
}

class WholeProject : public JointTest {
 protected:
  // Every class the project file carries, linked as an editor links them.
  void Build() {
    DLineProp line(10, 0, 0);
    DTextProp text;
    text.height = 100;
    text.position = DPoint(0, -1000);
    DPrtPic* pkg3 = MakePackage("PKG3", 3);
    project->Insert(new DAliasPic("К155ЛА3", symbol, pkg3, "ЦЕНА=1"));

    // A sheet with every drawing primitive, a net with wire and label, placed symbols.
    sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(100, 0), line));
    sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(100, 100), line));
    sheet->Insert(new DFillRectPic(DPoint(200, 0), DPoint(300, 100), line));
    sheet->Insert(new DCirclePic(DPoint(500, 500), 50, line));
    sheet->Insert(new DArcPic(DPoint(500, 500), DPoint(550, 500), DPoint(500, 550), line));
    sheet->Insert(new DTextPic("Примечание", text));
    auto region = Poly({DPoint(0, 0), DPoint(50, 0), DPoint(50, 50)});
    sheet->Insert(new DRegionPic(region, line));
    DSymImpPic* a = Place(DPoint(1000, 2000), symbol, pkg3);
    DSheetNetPic* net = sheet->CreateNet("N1");
    Wire(net, DPoint(500, 2000), DPoint(1500, 2000));
    DTextProp label = text;
    label.position = DPoint(600, 2000);
    net->Insert(new DWireNamePic(label));

    // A second board, given to the first symbol by an area; a table drives the unnamed pad.
    auto* b = new DPlatePic("Плата 2", "");
    b->boardNumber = 2;
    project->Insert(b);
    auto outline = Poly({DPoint(0, 0), DPoint(5000, 0), DPoint(5000, 5000), DPoint(0, 5000)});
    sheet->Insert(new DAreaPic(outline, line, b));
    auto* table = new DNetListPic(DPoint(0, -5000), text);
    sheet->Insert(table);
    table->text = "DD0 3 VCC\r\n";
    table->rows.Add(DNetListItem());
    table->rows[0].SetIdent("DD0", project.get(), table);
    table->rows[0].SetPin("3");
    table->rows[0].SetNet("VCC");
    EXPECT_EQ(a->placedPart->GetPlate(), b);

    // Conductors, a polygon and dimensions on the board.
    DRoadProp road(250, 11);
    DPrtImpPic* driven = table->rows[0].GetPart();
    DPlateNetPic* vcc = driven ? driven->GetPlate()->GetNet("VCC") : nullptr;
    EXPECT_NE(vcc, nullptr);
    if (vcc) {
      vcc->Insert(new DTrasePic(DPoint(0, 0), DPoint(2000, 0), road));
      vcc->Insert(new DViaPic(DPoint(2000, 0), DIntProp<int>(3)));
      auto copper = Poly({DPoint(0, 0), DPoint(900, 0), DPoint(900, 900)});
      vcc->Insert(new DPolygonPic(copper, road));
    }
    b->Insert(new DLineSizePic(DPoint(0, 0), DPoint(1000, 0), DPoint(500, -300), line));
    b->Insert(new DCircleSizePic(DPoint(0, 0), 500, DPoint(700, 700), line));

    auto* doc = new DTextDocPic("Записка", "");
    doc->content.Write("text", 4);
    project->Insert(doc);
    project->Insert(new DDataBasePic("База", ""));
    project->remark = "все классы";
  }
};

TEST_F(WholeProject, EveryClassSavesLoadsAndSavesAgainByteForByte) {
  Build();
  std::map<int, int> types = Types(*project);
  for (int t : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 25, 26, 27, 28, 30, 32, 37, 38})
    EXPECT_TRUE(types.count(t)) << "type " << t;

  Bytes saved = SaveOf(*project);
  DProjectPic loaded("u", false);
  LoadInto(loaded, saved);
  EXPECT_EQ(Types(loaded), types);
  EXPECT_EQ(SaveOf(loaded), saved);

  kovtest::WriteSeed("everyclass11.kvp", saved);
}

}  // namespace
