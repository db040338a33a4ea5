// Writes the files that ship with the program, made with the document model:
//   samplefiles <pad-set library> <sample project>
// The pad-set library holds the board "Двусторонний набор", whose pad table maps
// pin types 1, 2, ... to pads on both trace layers; the sample project has a
// symbol, a part and their component, a sheet, a board and a text document.
#include <cstdio>
#include <cstring>
#include <memory>

#include "KovObj.h"

namespace {

// Layers of the default table.
enum {
  layerBody = 0,
  layerPins = 1,
  layerPinNumbers = 2,
  layerPinNames = 3,
  layerIdents = 4,
  layerTop = 11,
  layerBottom = 12
};
// Boards and parts: 1000 units a millimetre; sheets and symbols: 100.
const int mm = 1000;

bool SaveProject(DProjectPic& project, const char* path) {
  NCommon::NMemoryFile f(0, 65536);
  {
    DStream s(f);
    project.Save(11, s);
  }
  FILE* out = std::fopen(path, "wb");
  if (!out) return false;
  bool ok = std::fwrite(f.Data(), 1, f.Length(), out) == static_cast<size_t>(f.Length());
  return std::fclose(out) == 0 && ok;
}

DPrtPic* NewPad(DProjectPic& project, const char* name) {
  auto* pad = new DPrtPic(name, "");
  pad->origin = DPoint(0, 0);
  pad->originSet = 1;
  pad->pinned = 1;
  project.Insert(pad);
  return pad;
}

// A round pad: a ring of the outer diameter around the hole, in micrometres.
void Ring(DPrtPic* pad, int outer, int hole, bool bothSides) {
  for (int layer : {layerTop, layerBottom}) {
    if (layer == layerBottom && !bothSides) break;
    DLineProp ring((outer - hole) / 2, 0, layer);
    pad->Insert(new DCirclePic(DPoint(0, 0), (outer + hole) / 4, ring));
  }
}

void Rect(DPrtPic* pad, int width, int height, bool bothSides) {
  for (int layer : {layerTop, layerBottom}) {
    if (layer == layerBottom && !bothSides) break;
    DLineProp fill(0, 0, layer);
    pad->Insert(new DFillRectPic(DPoint(-width / 2, -height / 2), DPoint(width / 2, height / 2), fill));
  }
}

void PadSet(DProjectPic& project) {
  auto* board = new DPlatePic("Двусторонний набор", "");
  project.Insert(board);
  struct Round {
    const char* name;
    int outer, hole;
  };
  const Round rounds[] = {{"КП 1.2/0.6", 1200, 600},  {"КП 1.5/0.8", 1500, 800},  {"КП 1.8/1.0", 1800, 1000},
                          {"КП 2.0/1.2", 2000, 1200}, {"КП 2.5/1.4", 2500, 1400}, {"КП 3.0/1.6", 3000, 1600}};
  DPrtPic* pads[10];
  int n = 0;
  for (const Round& r : rounds) {
    pads[n] = NewPad(project, r.name);
    Ring(pads[n++], r.outer, r.hole, true);
  }
  // The first pin of a package: square, with the hole drawn inside.
  pads[n] = NewPad(project, "КП 1.5/0.8 первый вывод");
  Rect(pads[n], 1500, 1500, true);
  DLineProp hole(0, 0, layerBody);
  pads[n++]->Insert(new DCirclePic(DPoint(0, 0), 400, hole));
  pads[n] = NewPad(project, "SMD 1.5x0.6");
  Rect(pads[n++], 1500, 600, false);
  pads[n] = NewPad(project, "SMD 2.0x1.2");
  Rect(pads[n++], 2000, 1200, false);
  pads[n] = NewPad(project, "Переходное 0.8/0.4");
  Ring(pads[n++], 800, 400, true);
  for (int i = 0; i < n; ++i) {
    DPadAssotiation entry;
    entry.pinType = i + 1;
    entry.pad = pads[i];
    ++pads[i]->useCount;  // the table holds one use
    board->padTable.Add(entry);
  }
}

DTextProp Text(int x, int y, int height, int layer) {
  DTextProp t;
  t.position = DPoint(x, y);
  t.height = height;
  t.layer = layer;
  t.vAlign = DTextProp::alignMiddle;
  return t;
}

void Sample(DProjectPic& project) {
  // A resistor symbol: a body and two pins, 5 mm from the centre.
  auto* symbol = new DSymbolPic("Резистор", "");
  symbol->origin = DPoint(0, 0);
  symbol->originSet = 1;
  symbol->pinned = 1;
  symbol->ident.prefix = "R";
  symbol->ident.textProp = Text(450, 0, 250, layerIdents);
  project.Insert(symbol);
  symbol->SetNumSection(1);
  DLineProp body(0, 0, layerBody);
  symbol->Insert(new DRectPic(DPoint(-100, -300), DPoint(100, 300), body));
  symbol->Insert(new DLinePic(DPoint(0, -500), DPoint(0, -300), body));
  symbol->Insert(new DLinePic(DPoint(0, 300), DPoint(0, 500), body));
  for (int k = 0; k < 2; ++k) {
    DSymPinProp prop;
    prop.layer = layerPins;
    prop.type = 0;
    // The name inside the body by its pin, the number left of the pin's line:
    // neither covers the other, the pin's end or a wire leaving it.
    DTextProp name = Text(0, 200 * (2 * k - 1), 120, layerPinNames);
    name.hAlign = DTextProp::alignCenter;
    DTextProp number = Text(-40, 400 * (2 * k - 1), 120, layerPinNumbers);
    number.hAlign = DTextProp::alignRight;
    const char* text = k ? "2" : "1";
    auto* pin = new DSymPinPic(DPoint(0, 500 * (2 * k - 1)), prop, text, name, number);
    symbol->Insert(pin);
    pin->numbers[0] = text;
  }

  // Its package: two pads of pin type 1, 10 mm apart.
  auto* part = new DPrtPic("R-10", "");
  part->origin = DPoint(0, 0);
  part->originSet = 1;
  part->pinned = 1;
  part->ident.textProp = Text(5 * mm, 2 * mm, 1500, layerIdents);
  project.Insert(part);
  DLineProp outline(200, 0, layerBody);
  part->Insert(new DRectPic(DPoint(2 * mm, -1 * mm), DPoint(8 * mm, 1 * mm), outline));
  for (int k = 0; k < 2; ++k) {
    DPrtPinProp prop;
    prop.layer = layerPins;
    prop.pad = 1;
    prop.flags = 7;
    DTextProp label = Text(10 * mm * k, -2 * mm, 1000, layerPinNumbers);
    part->Insert(new DPrtPinPic(DPoint(10 * mm * k, 0), prop, k ? "2" : "1", label, label));
  }
  project.Insert(new DAliasPic("Резистор R-10", symbol, part, ""));

  // A sheet: two resistors joined at their lower pins.
  auto* sheet = new DSheetPic("Схема", "");
  project.Insert(sheet);
  DSymImpPic* placed[2];
  for (int k = 0; k < 2; ++k) {
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    placed[k] = new DSymImpPic(DPoint(2000 + 2000 * k, 2000), prop, "Резистор R-10", symbol, part, "");
    sheet->Insert(placed[k]);
  }
  DSheetNetPic* net = sheet->CreateNet("N1");
  DLineProp wire(0, 0, 5);
  net->Insert(new DWirePic(DPoint(2000, 2500), DPoint(4000, 2500), wire));
  DLineProp frame(0, 0, 8);
  sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(6000, 4000), frame));
  DTextProp title = Text(200, 3700, 250, 9);
  sheet->Insert(new DTextPic("Пример схемы", title));

  // The board the placements went to: a trace between the second pads.
  auto* board = dynamic_cast<DPlatePic*>(project.FindObject(DSheetPic::defaultBoard));
  if (board && board->parts.Count() >= 2) {
    DPlateNetPic* boardNet = board->GetNet("N1");
    if (!boardNet) {
      boardNet = new DPlateNetPic("N1");
      board->Insert(boardNet);
    }
    DPrtImpPic* a = board->parts[0];
    DPrtImpPic* b = board->parts[1];
    DPoint from = a->position + a->pins[a->pins.Count() - 1].position;
    DPoint to = b->position + b->pins[b->pins.Count() - 1].position;
    DRoadProp road(500, layerTop);
    boardNet->Insert(new DTrasePic(from, to, road));
  }

  // R1 and R2 on the sheet and the board.
  project.Renumeration();
  project.remark =
      "<html><body><h3 align=\"center\">Пример проекта</h3><p>Символ резистора \"Резистор\", его корпус "
      "\"R-10\" и компонент \"Резистор R-10\"; схема \"Схема\" из двух резисторов R1 и R2, соединенных цепью "
      "N1, плата к ней с трассой между их вторыми выводами и текстовый документ \"Описание\".</p></body></html>";

  // A form document of kind 0 (an element list's sheet): the stamp rows, then
  // one body row with the sentence in its name column.
  auto* doc = new DTextDocPic("Описание", "");
  const int32_t kind = 0;
  const char text[] =
      "<a5>КВР.001 ПЭ3<c115lt><r>Пример проекта<c70lt><r>Kovrel<c23lt><r><c23lt><r><c23lt><r><c23lt><r><c23lt><s>"
      "<c20ct>Пример проекта: схема из двух резисторов и плата к ней.<c110lt><c10ct><c45lt><r><p>";
  doc->content.Write(&kind, 4);
  doc->content.Write(text, static_cast<int>(std::strlen(text)));
  project.Insert(doc);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: samplefiles <pad-set library> <sample project>\n");
    return 2;
  }
  try {
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
    {
      DProjectPic library("Kovrel", false);
      PadSet(library);
      if (!SaveProject(library, argv[1])) {
        std::fprintf(stderr, "samplefiles: cannot write %s\n", argv[1]);
        return 1;
      }
    }
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
    // No creator: the first user who saves the sample becomes its creator.
    DProjectPic sample("", false);
    Sample(sample);
    if (!SaveProject(sample, argv[2])) {
      std::fprintf(stderr, "samplefiles: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "samplefiles: error %d %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
