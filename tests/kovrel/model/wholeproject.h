// The whole-project fixture: a project holding an object of every class the
// project file carries, linked as an editor links them.
#ifndef KOVREL_TEST_WHOLEPROJECT_H
#define KOVREL_TEST_WHOLEPROJECT_H

#include "jointtest.h"

namespace wholeproject {

inline NCommon::NVector<DPoint> Poly(std::initializer_list<DPoint> ps) {
  NCommon::NVector<DPoint> v(0, 5);
  for (DPoint p : ps) v.Add(p);
  return v;
}

class WholeProject : public jointtest::JointTest {
 protected:
  // Every class the project file carries, linked as an editor links them.
  void Build() {
    DLineProp line(10, 0, 0);
    DTextProp text;
    text.height = 100;
    text.position = DPoint(0, -1000);
    pkg3 = MakePackage("PKG3", 3);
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
    placed = Place(DPoint(1000, 2000), symbol, pkg3);
    DSymImpPic* a = placed;
    DSheetNetPic* net = sheet->CreateNet("N1");
    Wire(net, DPoint(500, 2000), DPoint(1500, 2000));
    DTextProp label = text;
    label.position = DPoint(600, 2000);
    net->Insert(new DWireNamePic(label));

    // A second board, given to the first symbol by an area; a table drives the unnamed pad.
    board2 = new DPlatePic("Плата 2", "");
    DPlatePic* b = board2;
    b->boardNumber = 2;
    project->Insert(b);
    auto outline = Poly({DPoint(0, 0), DPoint(5000, 0), DPoint(5000, 5000), DPoint(0, 5000)});
    area = new DAreaPic(outline, line, board2);
    sheet->Insert(area);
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

  DPrtPic* pkg3 = nullptr;
  DSymImpPic* placed = nullptr;
  DPlatePic* board2 = nullptr;
  DAreaPic* area = nullptr;
};

}  // namespace wholeproject

#endif
