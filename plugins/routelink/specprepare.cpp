/*
 * Takes a board through a fixed chain of checks before routing and stops at the first one that
 * fails or whose repair the user declines. PrepareBoard is the entry: it sorts the layers by name
 * into the pad, routing and keepout tables, and goes on only if there is a layer to route on and
 * one for pads. The two contour checks are one routine fed with different texts, and they store
 * the index of the layer they found or created in the fields that classification filled. Repairs
 * act at once on the board, its project or the global layer table, and PrepareBoard rolls none of
 * them back when a later check fails.
 */
#include "specprepare.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "KovObj.h"
#include "dlayermanager.h"

namespace {

const int kBoardType = 20;
const int kRectType = 2;
const int kRegionType = 37;

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// A name longer than the buffer is cut to size - 1 bytes and still ends with a zero.
void CopyName(char* to, int size, const char* from) { std::snprintf(to, static_cast<size_t>(size), "%s", from); }

// A net name the design file takes: ASCII letters, digits and ' + - \ / _ ^.
bool IsDesignNetName(const char* name) {
  // An empty name passes this loop, which is why DICheckNet tests IsEmpty first.
  for (const char* c = name; *c; ++c) {
    unsigned char b = static_cast<unsigned char>(*c);
    bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9');
    // strchr would also match the terminating zero of its list, but the loop condition keeps a
    // zero byte from getting here.
    if (!letter && !std::strchr("'+-\\/_^", b)) return false;
  }
  return true;
}

// A text written raw into a record of the design file: a blank, a bracket, a
// quote or a control byte would split the record.
bool IsRawDesignText(const char* text) {
  if (!*text) return false;
  for (const char* c = text; *c; ++c) {
    // Unsigned, so that bytes from 0x80 up, such as Cyrillic letters, do not compare as negative
    // and fall under the blank.
    unsigned char b = static_cast<unsigned char>(*c);
    if (b <= ' ' || b == '(' || b == ')' || b == '"') return false;
  }
  return true;
}

// DICheckNum: stops at the first designator seen before.
class DICheckNum : public DBaseIterator<DPrtImpPic> {
 public:
  bool operator()(DPrtImpPic* part) override {
    NCommon::NString ident;
    part->GetIdent(ident);
    // insert gives false for a text already in the set, and that false ends the walk. Texts are
    // compared byte for byte, so "r1" and "R1" are different designators.
    return seen.insert(ident.Text()).second;
  }
  // Not cleared between walks: a second pass over the same parts needs a new object, or every part
  // would look like a duplicate.
  std::set<std::string> seen;
};

// DICheckNet: stops at the first net whose name the design file cannot take.
class DICheckNet : public DBaseIterator<DPlateNetPic> {
 public:
  bool operator()(DPlateNetPic* net) override {
    if (net->name.IsEmpty() || !IsDesignNetName(net->name)) {
      bad = net;
      return false;
    }
    return true;
  }
  // Set just before the walk is stopped, so CheckNets may use it once ForEach has returned false.
  DPlateNetPic* bad = nullptr;
};

}  // namespace

// DIGetContur: selects the graphic objects that lie on one layer.
class DIGetContur : public DBaseIterator<DGraphObjectPic> {
 public:
  DIGetContur(int layer, DSelectorPic& set) : layer(layer), set(set) {}
  bool operator()(DGraphObjectPic* object) override {
    // An object that does not let the layer be deleted is taken as lying on it.
    if (!object->CanDelLayer(layer)) {
      set.Insert(object);
      ++count;
      // Each match overwrites the last, so the type describes the layer's content only when count
      // is 1.
      type = object->GetObjType();
    }
    return true;
  }
  int layer;
  DSelectorPic& set;
  int count = 0;
  int type = -1;
};

// What differs between the outline and the boundary check: the progress lines, the layer name, the
// questions, and whether a region is accepted besides a rectangle.
struct SpecPrepare::Contour {
  const char* firstLine;
  const char* secondLine;
  const char* layerName;
  const char* missingLayer;
  const char* thirdLine;
  bool acceptsRegion;
  const char* wrongContent;
  const char* emptyLayer;
};

// An index of -1 means that no layer of that name has been found yet.
SpecPrepare::SpecPrepare(SpecDialogue& dialogue)
    : padLayers(10, 10), routeLayers(10, 10), keepoutLayers(10, 10), outlineLayer(-1), boundaryLayer(-1), padsLayer(-1),
      dialogue(dialogue) {}

bool SpecPrepare::PrepareBoard(DBasePic* document) {
  if (!document) throw NCommon::NError(__LINE__, "smprepare");
  if (document->GetObjType() != kBoardType) {
    dialogue.Error(SpecDialogue::parent, "Этот экспорт/импорт работает только на платах");
    return false;
  }
  // The cast relies on the type test above; a document of another type has already been refused.
  auto& board = static_cast<DPlatePic&>(*document);
  std::string line = std::string("Преобразуется \"") + board.GetName() + "\"";
  dialogue.Log(line.c_str());
  ClassifyLayers();
  if (routeLayers.Count() == 0) {
    dialogue.Error(SpecDialogue::progress, "Не определено ни одного слоя для трассировки!");
    return false;
  }
  if (padLayers.Count() == 0) {
    dialogue.Error(SpecDialogue::progress, "Не определено ни одного слоя контактных площадок!");
    return false;
  }
  // The order matters: names are checked before numbering, so a designator that cannot be written
  // is refused before any renumbering is offered. The && chain leaves the later checks, with their
  // questions, unasked after a failure.
  return CheckNames(board) && CheckNumbering(board) && CheckBoardOutline(board) && CheckRoutingBoundary(board) &&
         CheckNets(board) && CheckPads(board);
}

// Rebuilds the tables from scratch, so that a repeated preparation does not add the same layers
// twice. The special layers need an exact name; the copper sides and inner layers are known by the
// start of the name, and the rest of it gives the kind and the role.
void SpecPrepare::ClassifyLayers() {
  padLayers.Flush();
  routeLayers.Flush();
  keepoutLayers.Flush();
  outlineLayer = boundaryLayer = padsLayer = -1;
  DLayerManager& man = DLayerManager::man;
  for (int i = 0; i < man.Count(); ++i) {
    // One byte longer than the field and zeroed, so a name that fills the whole field is still
    // terminated.
    char name[DLayer::nameSize + 1] = {};
    std::memcpy(name, man.GetLayer(i)->name, DLayer::nameSize);
    if (!std::strcmp(name, "Контур платы")) {
      outlineLayer = i;
    } else if (!std::strcmp(name, "Границы трассировки")) {
      boundaryLayer = i;
    } else if (!std::strcmp(name, "Контур корпуса")) {
    } else if (!std::strcmp(name, "Площадки")) {
      // This layer needs no marker in brackets: it goes straight into the pad table, with kind and
      // direction left at 0.
      padsLayer = i;
      SpLayer role = {};
      role.layer = i;
      CopyName(role.name, SpLayer::nameSize, name);
      CopyName(role.designName, SpLayer::designNameSize, "signal");
      padLayers.Add(role);
    } else {
      char design[SpLayer::designNameSize] = {};
      int direction = 0;
      static const char* const inner = "Слой ";
      if (StartsWith(name, "Верхний слой")) {
        CopyName(design, sizeof design, "LTop");
      } else if (StartsWith(name, "Нижний слой")) {
        CopyName(design, sizeof design, "LBot");
        direction = 1;
      } else if (StartsWith(name, inner)) {
        // The number after the prefix names the inner layer and its parity gives the direction:
        // "Слой 3" becomes LIn3 with direction 1, "Слой 12" becomes LIn12 with direction 0. The
        // bound on n stops before another digit could overflow an int: the largest result is
        // 999999999.
        int n = 0;
        for (const char* c = name + std::strlen(inner); *c >= '0' && *c <= '9' && n < 100000000; ++c)
          n = n * 10 + (*c - '0');
        std::snprintf(design, sizeof design, "LIn%d", n);
        direction = n % 2;
      } else {
        // Layers with any other beginning are left out without a warning; the warning is for
        // copper layers whose marker is not understood.
        continue;
      }
      // The power word is tested first, so a name holding both words counts as power.
      int kind = std::strstr(name, "питания")     ? SpLayer::power
                 : std::strstr(name, "перемычки") ? SpLayer::jumper
                                                  : SpLayer::signal;
      AssignLayerRoles(i, name, design, kind, direction);
    }
  }
}

// Gives the layer one role at most: the first marker of the table found anywhere in the name
// decides, even if the name holds several.
void SpecPrepare::AssignLayerRoles(int layer, const char* name, const char* designName, int kind, int direction) {
  struct Marker {
    const char* text;
    int table;  // 0 routing, 1 pads, 2 keepout
    int keepout;
  };
  // The last number is the keepout kind and is used only for table 2; the brackets are part of the
  // match, so the bare word in a name does not count.
  static const Marker markers[] = {
      {"(дорожки)", 0, 0},       {"(площадки)", 1, 0},          {"(запрет полный)", 2, 0},
      {"(запрет трасса)", 2, 1}, {"(запрет переходные)", 2, 2}, {"(запрет размещение)", 2, 3},
      {"(запрет фиг)", 2, 4},
  };
  for (const Marker& m : markers) {
    if (!std::strstr(name, m.text)) continue;
    SpLayer role = {};
    role.layer = layer;
    CopyName(role.name, SpLayer::nameSize, name);
    CopyName(role.designName, SpLayer::designNameSize, designName);
    // For a keepout, kind holds what is forbidden instead of the signal kind, and the direction is
    // dropped. "Нижний слой (запрет переходные)" thus goes to keepoutLayers with kind 2 and
    // direction 0, though the bottom side came in with direction 1.
    role.kind = m.table == 2 ? m.keepout : kind;
    role.direction = m.table == 2 ? 0 : direction;
    (m.table == 0 ? routeLayers : m.table == 1 ? padLayers : keepoutLayers).Add(role);
    return;
  }
  char text[512];
  std::snprintf(text, sizeof text,
                "Назначение слоя \"%s\" не распознано и игнорируется! Понимаю только дорожки, площадки, запрет, "
                "запрет трасса, запрет переходные, запрет размещение.",
                name);
  // Only a warning: the layer gets no role and classification goes on with the next one.
  dialogue.Error(SpecDialogue::progress, text);
}

// Offers no repair: the first unfit name, an empty one included, ends the preparation.
bool SpecPrepare::CheckNames(DPlatePic& board) {
  auto refuse = [this](const char* name) {
    std::string text =
        std::string("Имя \"") + name + "\" недопустимо для Specctra: пробелы, скобки и кавычки запрещены!";
    dialogue.Error(SpecDialogue::parent, text.c_str());
    return false;
  };
  for (DPrtImpPic* part : board.parts) {
    NCommon::NString ident;
    part->GetIdent(ident);
    if (!IsRawDesignText(ident.Text())) return refuse(ident.Text());
    // A part without a body has no pins to look at, but its designator has been checked already.
    if (!part->part) continue;
    for (DPrtPinPic* pin : part->part->pins)
      if (!IsRawDesignText(pin->number)) return refuse(pin->number);
  }
  return true;
}

// Asks before renumbering, because that works on the whole project and not only on this board.
bool SpecPrepare::CheckNumbering(DPlatePic& board) {
  dialogue.Log("Проверка нумерации");
  DICheckNum first;
  if (board.parts.ForEach(first)) return true;
  if (!dialogue.Ask(SpecDialogue::parent, "Требуется ренумерация позиционных обозначений. Выполнить ее автоматически?"))
    return false;
  dialogue.Log("Ренумерация");
  DProjectPic* project = board.GetProject();
  if (!project) throw NCommon::NError(__LINE__, "smprepare");
  project->Renumeration();
  // Walks again with an empty set to make sure the renumbering really removed the duplicates.
  DICheckNum again;
  if (board.parts.ForEach(again)) return true;
  dialogue.Error(SpecDialogue::parent, "Неустранимая ошибка! Двойные позиционные обозначения.");
  return false;
}

// A region is refused here even when it is alone on the layer: the outline has to be a rectangle.
bool SpecPrepare::CheckBoardOutline(DPlatePic& board) {
  static const Contour outline = {
      "Проверка контура платы",
      "Поиск слоя контура платы",
      "Контур платы",
      "Слой \"Контур платы\" не обнаружен! Создать его автоматически?",
      "Поиск контура платы",
      false,
      "Контур платы должен быть единственным прямоугольником! Удалить все со слоя \"Контур платы\"?",
      "Контура платы нет! Создать его автоматически?",
  };
  return CheckContour(board, outline, outlineLayer);
}

// Differs from the outline check in that a single region is accepted too.
bool SpecPrepare::CheckRoutingBoundary(DPlatePic& board) {
  static const Contour boundary = {
      "Проверка контура трассировки",
      "Поиск слоя контура трассировки",
      "Границы трассировки",
      "Слой \"Границы трассировки\" не обнаружен! Создать его автоматически?",
      "Поиск контура границы трассировки",
      true,
      "Границы трассировки должены быть единственным прямоугольником или регионом! Удалить все со слоя "
      "\"Границы трассировки\"?",
      "Контура границ трассировки нет! Создать его автоматически?",
  };
  return CheckContour(board, boundary, boundaryLayer);
}

// Makes sure the layer exists and holds exactly one accepted shape. Each repair is asked for
// separately, and a "no" to any question fails the check. index receives the layer once it is
// known to exist.
bool SpecPrepare::CheckContour(DPlatePic& board, const Contour& contour, int& index) {
  dialogue.Log(contour.firstLine);
  dialogue.Log(contour.secondLine);
  DLayerManager& man = DLayerManager::man;
  if (man.FindLayer(contour.layerName) < 0) {
    if (!dialogue.Ask(SpecDialogue::parent, contour.missingLayer)) return false;
    DLayer layer = {};
    layer.SetName(contour.layerName);
    layer.state = DLayer::active;
    layer.color = 0x00FF00FF;  // RGB(255, 0, 255)
    layer.remap = -1;
    layer.pair = -1;
    man.AddLayer(layer);
  }
  dialogue.Log(contour.thirdLine);
  // Looked up again because the layer may have just been added; failing now is an internal error,
  // not something to ask the user about.
  int layer = man.FindLayer(contour.layerName);
  if (layer < 0) throw NCommon::NError(__LINE__, "smprepare");
  // A layer made just now is the one the design writer reads too.
  index = layer;
  DSelectorPic set;
  DIGetContur found(layer, set);
  board.graphics.ForEach(found);
  bool accepted = found.type == kRectType || (contour.acceptsRegion && found.type == kRegionType);
  if (found.count == 1 && accepted) return true;
  // After a clearing the layer is empty, so the question about creating the contour follows as a
  // second one.
  if (found.count > 0) {
    if (!dialogue.Ask(SpecDialogue::parent, contour.wrongContent)) return false;
    set.DeleteAll();
  }
  if (!dialogue.Ask(SpecDialogue::parent, contour.emptyLayer)) return false;
  // The new contour is the board's overall rectangle, drawn with a line of the layer found above.
  DRect over = board.GetOverRect();
  DLineProp line(0, 0, layer);
  board.Insert(new DRectPic(DPoint(over.x1, over.y1), DPoint(over.x2, over.y2), line));
  return true;
}

bool SpecPrepare::CheckNets(DPlatePic& board) {
  dialogue.Log("Проверка цепей");
  DProjectPic* project = board.GetProject();
  if (!project) throw NCommon::NError(__LINE__, "smprepare");
  // One net is repaired per round, then the walk starts over with a new iterator, since a
  // project-wide rename may change more than the net just found. The loop ends when a walk meets
  // no bad name or the user declines.
  for (;;) {
    DICheckNet walk;
    if (board.nets.ForEach(walk)) return true;
    // Taken before the rename, which needs the old name as well as the new.
    NCommon::NConstString<DPlateNetPic::nameSize> old(walk.bad->name);
    bool unnamed = old.IsEmpty();
    if (!dialogue.Ask(SpecDialogue::parent, unnamed ? "Цепь не имеет имени. Назначить?"
                                                    : "Цепь содержит недопустимые символы. Переименовать?"))
      return false;
    // The sheets' names only are consulted there: a board net of the new name
    // would be joined by the rename.
    NCommon::NConstString<8> name;
    bool taken = true;
    // A proposed name is turned down if any board of the project has it, not just this one. The
    // loop counts on the next call proposing a different name.
    while (taken) {
      project->GetUnusedNetName(name);
      taken = false;
      for (DPlatePic* other : project->boards) taken = taken || other->GetNet(name) != nullptr;
    }
    if (!unnamed) {
      std::string line = std::string("Имя цепи \"") + old.Text() + "\" заменено на \"" + name.Text() + "\"";
      dialogue.Log(line.c_str());
    }
    project->GlobalRenameNet(old, name);
  }
}
