// Edit scripts on a project: the input is a script (int16 length, then that many
// bytes) followed by a version-11 project file. The project is loaded with a
// small journal ring and the script drives journalled actions on its live
// objects: move, rotate, mirror, delete, copy and insert, undo, refresh of the
// instances of a package or a symbol, save and load, the copy of a placed
// symbol beside it, and the symbol wizard's build and pin numbering of a
// symbol. After each step the consistency walk holds, and every save loads
// again and saves again byte for byte; so does the project after the undo of
// everything the journal still holds. Designators move and restyle as the
// designator modes do, journalled in their symbol or part; a package drawing
// takes its designator "Id" at a point. A placed part may also take the place
// and properties of another on its board, as the placement mode arranges a
// similar fragment. The sheet tools' edits run through their modes: a bus's
// copies, a board area (on a board found, created or refused) and a net-list
// block filled by Auto Net. A package wizard's template is built into a part.
// An op byte of 0xC0 and above makes its edit outside any action.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "KovObj.h"
#include "dareamode.h"
#include "dautomation.h"
#include "dbusmode.h"
#include "dnetlistmode.h"
#include "dnetlisttext.h"
#include "dplacemode.h"
#include "dviewer.h"
#include "fitterpins.h"
#include "pincorrection.h"
#include "recordingcontext.h"
#include "symbolcreator.h"
#include "symbolrows.h"

// The frame's services, absent here: the modes' bars show nothing.
int DAutomation(int, int, int, void*) { return 0; }
void ShowGuideHint(const char*) {}

// editscript_package.cpp: the package wizard's step, apart because the two
// wizards' row records share a name.
void BuildTemplate(DProjectPic& project, uint8_t arg);

namespace {

// The objects an action may take, by serial (an action may free any of them).
class Objects : public DownIterator {
 public:
  bool operator()(DBasePic* object) override {
    if (object && (dynamic_cast<DGraphObjectPic*>(object) || dynamic_cast<DPlateNetPic*>(object)))
      serials.push_back(object->GetSerial());
    return DownIterator::operator()(object);
  }
  bool OnLeaf(DBasePic*) override { return true; }
  std::vector<uint32_t> serials;
};

std::vector<uint8_t> SaveOf(DProjectPic& project) {
  NCommon::NMemoryFile f(0, 4096);
  {
    DStream s(f);
    project.Save(11, s);
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(f.Length()));
  f.Seek(0, 0);
  if (!bytes.empty()) f.Read(bytes.data(), static_cast<int>(bytes.size()));
  for (size_t i = 4; i < 8 && i < bytes.size(); ++i) bytes[i] = 0;  // the load counter
  return bytes;
}

void LoadInto(DProjectPic& project, const std::vector<uint8_t>& bytes) {
  NCommon::NMemoryFile f(16, 4096);
  if (!bytes.empty()) f.Write(bytes.data(), static_cast<int>(bytes.size()));
  f.Seek(0, 0);
  DStream s(f);
  project.Load(s);
}

void CheckSound(DProjectPic& project) {
  DConsistencyWalk walk(project);
  if (!walk.IsSound()) {
    std::fprintf(stderr, "%s", walk.Report().Text());
    __builtin_trap();
  }
}

// Every save loads again and saves again the same.
void SaveAndLoad(DProjectPic& project) {
  std::vector<uint8_t> saved = SaveOf(project);
  DProjectPic again("fuzz", false);
  LoadInto(again, saved);
  CheckSound(again);
  if (SaveOf(again) != saved) __builtin_trap();
}

DOwnerPic* InsertTarget(DBasePic* object) { return object->owner; }

// Wires and placed symbols test their connections when a move ends.
void Complete(DGraphObjectPic* object) {
  if (auto* wiring = dynamic_cast<DWiringPic*>(object)) wiring->MoveComplete(DPoint(0, 0));
}

void CopyPlaced(DProjectPic& project, uint8_t arg, DPoint d) {
  std::vector<DSymImpPic*> placed;
  for (DSheetPic* sheet : project.sheets)
    for (DSymImpPic* symbol : sheet->symbols) placed.push_back(symbol);
  if (placed.empty()) return;
  DSymImpPic* original = placed[arg % placed.size()];
  DBasePic* copy = original->Copy();
  try {
    original->GetSheet()->Insert(copy);
  } catch (...) {
    if (!copy->owner) DBasePic::Dispose(copy);
    throw;
  }
  if (auto* g = dynamic_cast<DSymImpPic*>(copy)) {
    g->SaveState();
    g->Move(d);
    g->MoveComplete(d);
  }
}

// The designator of a placed symbol or part moved and restyled, or else that
// of a package drawing placed, as the designator modes do.
void MoveDesignator(DProjectPic& project, uint8_t arg, DBasePic* object, DPoint d) {
  DProp prop;
  prop.Clear();
  if (auto* symbol = dynamic_cast<DSymImpPic*>(object)) {
    symbol->SaveState();
    symbol->MoveIdent(d);
    symbol->GetIdentProp(prop);
    prop.symIdentProp.position = symbol->identProp.position;
    prop.symIdentProp.height = 50 + 50 * (arg % 4);
    symbol->SetIdentProp(prop);
  } else if (auto* part = dynamic_cast<DPrtImpPic*>(object)) {
    part->SaveState();
    part->MoveIdent(d);
    part->GetIdentProp(prop);
    prop.prtIdentProp.height = 50 + 50 * (arg % 4);
    part->SetIdentProp(prop);
  } else if (project.parts.Count()) {
    DIdentPic& ident = project.parts[arg % project.parts.Count()]->ident;
    NCommon::NString text("Id");
    DTextProp style = ident.textProp;
    ident.SaveState();
    ident.SetText(0, text, style);
    ident.Move(d - ident.textProp.position);
  }
}

class NoBoxes : public WizardBoxes {
 public:
  void Show(const char*, const char*) override {}
};

// The wizard's rows of both sides from arg: up to 3 each, of every row kind and mark.
void WizardRows(uint8_t arg) {
  for (int side = 0; side < 2; ++side) {
    symbolRows[side].Flush();
    const int n = side ? (arg >> 2) & 3 : arg & 3;
    for (int k = 0; k < n; ++k) {
      Pin row{};
      row.rowKind = (arg >> (4 + k)) & 3;
      char name[8];
      std::snprintf(name, sizeof name, "P%d", side * 3 + k);
      row.name = name;
      row.kindIndex = (arg + k) % 9;
      row.mark = (arg >> k) % 6;
      symbolRows[side].Add(row);
    }
  }
}

// The wizard on one of the project's symbols: rebuilt from rows, or its pins
// numbered from a pin list of its own pin names and the supplies.
void Wizard(DProjectPic& project, bool number, uint8_t arg) {
  if (!project.symbols.Count()) return;
  DSymbolPic* symbol = project.symbols[arg % project.symbols.Count()];
  if (!number) {
    WizardRows(arg);
    wizardSymbol = symbol;
    wizardView = nullptr;
    BuildSymbol();
    wizardSymbol = nullptr;
    return;
  }
  APinList pins(pinListRoom, pinListStep);
  for (int i = 0; i < symbol->pins.Count(); ++i) {
    APinInfo pin;
    pin.name = i % 4 == 3 ? "GND" : symbol->pins[i]->name.Text();
    char digits[8];
    std::snprintf(digits, sizeof digits, "%d", arg + i);
    pin.number = digits;
    pins.Add(pin);
  }
  NoBoxes boxes;
  ACorrSymPin(pins, symbol, boxes, "fuzz");
}

// The part takes the place and properties of another part of its board.
void ArrangeLike(DBasePic* object, uint8_t arg) {
  auto* part = dynamic_cast<DPrtImpPic*>(object);
  DPlatePic* board = part ? part->GetPlate() : nullptr;
  if (!board || !board->parts.Count()) return;
  DPrtImpPic* source = board->parts[arg % board->parts.Count()];
  if (source && source != part) DPlaceMode::ArrangeLike(source, part);
}

// One journalled action on the object.
void Act(DProjectPic& project, int op, uint8_t arg, DBasePic* object) {
  auto* graphic = dynamic_cast<DGraphObjectPic*>(object);
  DPoint d((arg & 15) * 250 - 2000, (arg >> 4) * 250 - 2000);
  switch (op) {
    case 0:
      if (graphic) {
        graphic->SaveState();
        graphic->Move(d);
        Complete(graphic);
      }
      break;
    case 1:
      if (graphic) {
        graphic->SaveState();
        graphic->Rotate(d, DAngle(90000 * (1 + arg % 3)));
        Complete(graphic);
      }
      break;
    case 2:
      if (graphic) {
        graphic->SaveState();
        graphic->Mirror(d, DPoint(d.x, d.y + 1000));
        Complete(graphic);
      }
      break;
    case 3: object->Destroy(); break;
    case 4:
      if (graphic)
        if (DOwnerPic* owner = InsertTarget(object))
          if (DBasePic* copy = object->Copy()) {
            try {
              owner->Insert(copy);
            } catch (...) {
              if (!copy->owner) DBasePic::Dispose(copy);
              throw;
            }
            if (auto* g = dynamic_cast<DGraphObjectPic*>(copy)) {
              g->SaveState();
              g->Move(d);
              Complete(g);
            }
          }
      break;
    case 8:
      // The select mode's copy of a placed symbol, put beside the original.
      CopyPlaced(project, arg, d);
      break;
    case 9: MoveDesignator(project, arg, object, d); break;
    case 10:
    case 11: Wizard(project, op == 11, arg); break;
    case 12: ArrangeLike(object, arg); break;
    case 13: BuildTemplate(project, arg); break;
    default:
      // Refreshes the instances of a package or a symbol from their definition.
      if (arg & 1) {
        if (project.parts.Count()) project.parts[arg / 2 % project.parts.Count()]->UpdateImp();
      } else if (project.symbols.Count()) {
        project.symbols[arg / 2 % project.symbols.Count()]->UpdateImp();
      }
      break;
  }
}

// The modes' holder without a window.
class NullViewer : public DViewer {
 public:
  void ResumeMode(DMode*) override {}
  DProp* GetDefProp() override { return &prop; }
  DEnvir* GetViewOptions() override { return DEnvir::envir; }
  DEditor* CreateEditor(const char*, DTextProp*) override { return nullptr; }
  DProp prop;
};

// Takes one list of the argument's choice, then refuses: the mode ends.
class FuzzBusMode : public DBusMode {
 public:
  FuzzBusMode(DViewer* viewer, DOwnerPic* sheet, uint8_t arg) : DBusMode(viewer, sheet), arg(arg) {}
  bool AskNets() override {
    static const char* const lists[] = {"A<0:2>", "LONGNAME<1:2>", "N<1:64>", "B,,C"};
    bool first = !asked;
    asked = true;
    return TakeList(first && DBusList::Parse(lists[arg % 4], names));
  }
  void ReportBadPoint() override {}
  uint8_t arg;
  bool asked = false;
};

// The board by the argument: the first one, a new one, or a symbol's name.
class FuzzAreaMode : public DAreaMode {
 public:
  FuzzAreaMode(DViewer* viewer, DOwnerPic* sheet, uint8_t arg) : DAreaMode(viewer, sheet), arg(arg) {}
  DPlatePic* GetPlate() override {
    DProjectPic* project = document->GetProject();
    std::string name = "Плата" + std::to_string(arg % 3);
    if (arg % 4 == 3 && project->symbols.Count()) name = project->symbols[0]->GetName();
    if (arg % 4 == 0 && project->boards.Count()) name = project->boards[0]->GetName();
    bool missing = false;
    DPlatePic* board = FindPlate(name.c_str(), missing);
    return missing ? CreatePlate(name.c_str()) : board;
  }
  uint8_t arg;
};

// Auto Net on the block, then a row typed for the first placed part.
class FuzzNetListMode : public DNetListMode {
 public:
  using DNetListMode::DNetListMode;
  bool EditNetList(DNetListPic* block) override {
    DProjectPic* project = document->GetProject();
    AutoNetRows(*block, project);
    for (DPlatePic* board : project->boards)
      for (DPrtImpPic* part : board->parts) {
        NCommon::NString ident;
        part->GetIdent(ident);
        block->rows.Add(DNetListItem());
        DNetListItem& row = block->rows[block->rows.Count() - 1];
        row.SetIdent(ident.Text(), project, block);
        row.SetPin("1");
        row.SetNet("FUZZ");
        return true;
      }
    return true;
  }
};

// One of the sheet tools on a sheet, each edit its own action.
void SheetTool(DProjectPic& project, int tool, uint8_t arg, DPoint d) {
  if (!project.sheets.Count()) return;
  DSheetPic* sheet = project.sheets[arg % project.sheets.Count()];
  NullViewer viewer;
  viewer.document = sheet;
  kovtest::RecordingContext context;
  if (tool == 0) {
    DEnvir::envir->smartMode = arg & 0x80 ? 1 : 0;
    auto* mode = new FuzzBusMode(&viewer, sheet, arg);
    viewer.SetMode(mode);
    if (viewer.GetActiveMode() != mode) return;
    mode->EnterPoint(d, context);
    mode->EnterPoint(d + DPoint(1000, 0), context);
    mode->CancelPoint(d, context);
    mode->EnterPoint(d + DPoint(500, 250), context);
    for (int i = 1; i <= 3 && viewer.GetActiveMode() == mode; ++i) {
      mode->MovePoint(d + DPoint(0, 1000 * i), context);
      if (i == 3)
        mode->Finish(context);
      else
        mode->EnterPoint(d + DPoint(0, 1000 * i), context);
    }
  } else if (tool == 1) {
    auto* mode = new FuzzAreaMode(&viewer, sheet, arg);
    viewer.SetMode(mode);
    DPoint corners[] = {d, d + DPoint(20000, 0), d + DPoint(20000, 20000), d + DPoint(0, 20000)};
    for (DPoint p : corners) mode->EnterPoint(p, context);
    mode->Finish(context);
  } else {
    auto* mode = new FuzzNetListMode(&viewer, sheet);
    viewer.SetMode(mode);
    mode->EnterPoint(d, context);
  }
}

DEnvir& SmallRing() {
  static DEnvir envir;
  envir.undoSize = 4096;
  DEnvir::envir = &envir;
  return envir;
}

}  // namespace

// The fuzz build's compiler keeps UTF-8 literals: the texts the model compares
// must still be the program's 1251 bytes, or the scripts take other branches.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  const unsigned char board[] = {0xCA, 0xEE, 0xED, 0xF1, 0xF2, 0xF0, 0xF3, 0xEA, 0xF2, 0xE8, 0xE2, 0};
  const unsigned char pins[] = {0xCD, 0xEE, 0xE6, 0xEA, 0xE8, 0};
  if (std::strcmp(DSheetPic::defaultBoard, reinterpret_cast<const char*>(board)) != 0 ||
      std::strcmp(DLayerManager::man.GetLayer(1)->name, reinterpret_cast<const char*>(pins)) != 0) {
    std::fprintf(stderr, "editscript_fuzz: the model compares other bytes than the program\n");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 1 << 16) return 0;
  size_t length = data[0] | data[1] << 8;
  if (length > 256 || 2 + length > size) return 0;
  const uint8_t* script = data + 2;
  std::vector<uint8_t> file(data + 2 + length, data + size);
  SmallRing();
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  DProjectPic project("fuzz", true);
  try {
    LoadInto(project, file);
  } catch (const NCommon::NError&) {
    return 0;
  }
  // Stored files may be damaged in ways a load accepts; the script starts from a sound one.
  if (!DConsistencyWalk(project).IsSound()) return 0;
  try {
    SaveAndLoad(project);
  } catch (const NCommon::NError&) {
    return 0;
  }
  DUndo* undo = project.undo;
  for (size_t i = 0; i + 1 < length; i += 2) {
    int op = script[i] % 17;
    uint8_t arg = script[i + 1];
    try {
      if (op == 6) {
        undo->Undo();
      } else if (op == 7) {
        SaveAndLoad(project);
        continue;
      } else if (op >= 14) {
        SheetTool(project, op - 14, arg, DPoint((arg & 15) * 250 - 2000, (arg >> 4) * 250 - 2000));
      } else {
        Objects objects;
        objects(&project);
        if (objects.serials.empty() && op != 5 && op < 8) continue;
        DBasePic* object =
            objects.serials.empty() ? nullptr : DBasePic::FindBySerial(objects.serials[arg % objects.serials.size()]);
        if (script[i] >= 0xC0) {
          Act(project, op, arg, object);
        } else {
          DUndoAction action(undo, "fuzz");
          Act(project, op, arg, object);
          action.End();
        }
      }
    } catch (const NCommon::NError&) {
      // A refused edit ends the script; the project must still be sound.
      CheckSound(project);
      break;
    }
    CheckSound(project);
  }
  try {
    SaveAndLoad(project);
  } catch (const NCommon::NError&) {
    __builtin_trap();
  }
  // Undo everything the ring still holds; a refused undo stops there.
  try {
    while (!undo->IsEmpty()) {
      undo->Undo();
      CheckSound(project);
    }
  } catch (const NCommon::NError&) {
    CheckSound(project);
  }
  try {
    SaveAndLoad(project);
  } catch (const NCommon::NError&) {
    __builtin_trap();
  }
  return 0;
}
