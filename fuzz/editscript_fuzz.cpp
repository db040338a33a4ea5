// Edit scripts on a project: the input is a script (int16 length, then that many
// bytes) followed by a version-11 project file. The project is loaded with a
// small journal ring and the script drives journalled actions on its live
// objects: move, rotate, mirror, delete, copy and insert, undo, refresh of the
// instances of a package or a symbol, save and load, and the copy of a placed
// symbol beside it. After each step the consistency walk holds, and every save
// loads again and saves again byte for byte; so does the project after the
// undo of everything the journal still holds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "KovObj.h"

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
    int op = script[i] % 9;
    uint8_t arg = script[i + 1];
    try {
      if (op == 6) {
        undo->Undo();
      } else if (op == 7) {
        SaveAndLoad(project);
        continue;
      } else {
        Objects objects;
        objects(&project);
        if (objects.serials.empty() && op != 5 && op != 8) continue;
        DBasePic* object =
            objects.serials.empty() ? nullptr : DBasePic::FindBySerial(objects.serials[arg % objects.serials.size()]);
        DUndoAction action(undo, "fuzz");
        Act(project, op, arg, object);
        action.End();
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
