// The pad stacks of a board, as the design file can express them: at most one
// rectangle, filled rectangle, circle or region on each pad layer, and a stack
// for every pad type in use and for the vias (type 0).
#include <cstdio>
#include <string>

#include "KovObj.h"
#include "specprepare.h"

namespace {

// These numbers are the shapes that specdesignwriter.cpp can write for a padstack; the two sets
// must stay in step.
bool IsPadPrimitive(int type) { return type == 2 || type == 24 || type == 3 || type == 37; }

// The graphic objects of a stack on one layer (as DIGetContur selects them).
struct OnLayer {
  int count = 0;
  // Holds the type of the last object found, so it describes the layer only when count is 1.
  int type = -1;
};

// An object counts as lying on the layer when CanDelLayer is false for it. The same objects go
// into the set, so its DeleteAll clears just what was counted.
OnLayer Select(DPrtPic& stack, int layer, DSelectorPic& set) {
  OnLayer found;
  for (DGraphObjectPic* object : stack.graphics)
    if (!object->CanDelLayer(layer)) {
      set.Insert(object);
      ++found.count;
      found.type = object->GetObjType();
    }
  return found;
}

}  // namespace

// A negative padsLayer means none is set; the first pad layer then serves. With no pad layers at
// all it throws.
int SpecPrepare::DefaultPadLayer() const {
  if (padsLayer >= 0) return padsLayer;
  if (padLayers.Count() == 0) throw NCommon::NError(__LINE__, "smpads");
  return padLayers[0].layer;
}

// A 1000 by 1000 square centred on the stack's zero point.
void SpecPrepare::AddDefaultPad(DPrtPic& stack) {
  DLineProp line(0, 0, DefaultPadLayer());
  stack.Insert(new DRectPic(DPoint(-500, -500), DPoint(500, 500), line));
}

// Starts from the pad types in use and strikes off each one the table has a stack for; what is
// left needs an entry. Answering No to a deletion or to an automatic contour ends with false, and
// changes already made stay. Answering No to the last question still gives true.
bool SpecPrepare::CheckPads(DPlatePic& board) {
  dialogue.Log("Проверка контактных площадок");
  DPadTable used(20, 20);
  board.AccumUsedPads(used);
  bool viaMissing = true;
  for (int e = 0; e < board.padTable.Count(); ++e) {
    DPadAssotiation entry = board.padTable[e];
    // A type whose entry has no stack is not struck off, so it is asked about again.
    if (entry.pinType < 0 || !entry.pad) continue;
    if (entry.pinType == 0) viaMissing = false;
    int at = used.Find(entry.pinType);
    if (at >= 0) used.Delete(at);
    // One good layer is enough. A layer that gets cleared below does not count, so a stack with
    // nothing else goes on to the default pad question.
    bool shaped = false;
    for (int r = 0; r < padLayers.Count(); ++r) {
      const SpLayer role = padLayers[r];
      DSelectorPic set;
      OnLayer found = Select(*entry.pad, role.layer, set);
      if (found.count == 0) continue;
      if (found.count == 1 && IsPadPrimitive(found.type)) {
        shaped = true;
        continue;
      }
      std::string line = std::string("Ошибка в КП \"") + entry.pad->GetName() +
                         (found.count == 1 ? "\" неверный примитив!" : "\" много примитивов!");
      dialogue.Log(line.c_str());
      std::string question = std::string(
                                 "Контактная площадка должена на каждом слое должна быть единственным прямоугольником, "
                                 "окружностью или регионом! Удалить все со слоя \"") +
                             role.name + "\"?";
      if (!dialogue.Ask(SpecDialogue::parent, question.c_str())) return false;
      // Removes everything on that layer, not just the surplus objects.
      set.DeleteAll();
    }
    if (!shaped) {
      char question[128];
      std::snprintf(question, sizeof question, "Контур площадки с типом %d не определен! Определить его автоматически?",
                    static_cast<int>(entry.pinType));
      if (!dialogue.Ask(SpecDialogue::parent, question)) return false;
      AddDefaultPad(*entry.pad);
    }
  }
  if (used.Count() == 0 && !viaMissing) return true;
  bool define = dialogue.Ask(SpecDialogue::parent, "В Вашем проекте определены не все КП, доопределить?");
  DProjectPic* project = board.GetProject();
  // A project is needed only to hold new stacks, so its absence matters after a Yes alone.
  if (define && !project) throw NCommon::NError(__LINE__, "smpads");
  auto append = [&board](int type, DPrtPic* stack) {
    DPadAssotiation entry;
    entry.pinType = type;
    entry.pad = stack;
    board.SavePadTable();
    board.padTable.Add(entry);
    if (stack) ++stack->useCount;  // the table holds one use
  };
  for (int u = 0; u < used.Count(); ++u) {
    int type = used[u].pinType;
    // Type 0 is being handled in this loop, so the step after it must not append a second entry
    // for vias.
    if (type == 0) viaMissing = false;
    if (define)
      append(type, CreateAutoPad(*project, board, type));
    else if (board.padTable.Find(type) < 0)
      append(type, nullptr);
  }
  // An entry {0, none} of an earlier No is not added again.
  if (viaMissing && (define || board.padTable.Find(0) < 0))
    append(0, define ? CreateAutoPad(*project, board, 0) : nullptr);
  return true;
}

DPrtPic* SpecPrepare::CreateAutoPad(DProjectPic& project, DPlatePic& board, int type) {
  // A stack the board already has for this type is returned as it is; nothing is created.
  if (DPrtPic* known = board.GetPad(DIntProp<int>(type))) return known;
  char name[64];
  std::snprintf(name, sizeof name, "КП с типом %d", type);
  // If the project already has an object called "КП с типом 5", type 5 gets the project's default
  // name instead.
  const char* chosen = project.FindObject(name) ? project.GetDefObjectName() : name;
  auto* stack = new DPrtPic(chosen, "Площадка создана автоматически программой экспорта в Specctra");
  // Inserted before the pad is added: if DefaultPadLayer throws, the new stack is already in the
  // project.
  project.Insert(stack);
  AddDefaultPad(*stack);
  return stack;
}
