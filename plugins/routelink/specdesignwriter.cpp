/*
 * Turns a board into the text of a design file, built whole in memory and written to disk
 * afterwards. Compose emits the sections in a fixed order: structure, placement, library, network,
 * wiring. They refer to each other by name: a component names its image, an image pin names its
 * padstack by pad type, and a net names pins as part identifier, dash, pin number. Changing how
 * one section spells such a name means changing the others. The layer roles decide which board
 * layers count and what they are called in the file.
 */
#include "specdesignwriter.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "KovObj.h"
#include "NWFile.h"

namespace {

// Compared with GetObjType before each static_cast to an object class; a wrong number here would
// cast to the wrong class.
enum { tRect = 2, tCircle = 3, tTrace = 11, tFillRect = 24, tPolygon = 25, tVia = 26, tRegion = 37 };

// One placed part of the placement list.
struct SpecComp {
  std::string component;
  std::string package;
  DPrtImpPic* part;
};

// Appends to a string owned by the caller, so Compose can also add to the same text directly. Line
// ends are written as "\n" and come out as CR LF; a string that already holds CR LF must not pass
// through here, or its CR would be doubled.
class Out {
 public:
  explicit Out(std::string& text) : text(text) {}
  Out& operator<<(const char* s) {
    for (; *s; ++s) {
      if (*s == '\n') text += '\r';
      text += *s;
    }
    return *this;
  }
  Out& operator<<(const std::string& s) { return *this << s.c_str(); }
  Out& operator<<(int v) {
    text += std::to_string(v);
    return *this;
  }

 private:
  std::string& text;
};

const char* const kindNames[4] = {"signal", "power", "mixed", "jumper"};

// The region's points: a line break after each point whose index is not a multiple of 5.
void RegionPoints(Out& o, const NCommon::NVector<DPoint>& points) {
  for (int i = 0; i < points.Count(); ++i) {
    DPoint p = points[i];
    o << p.x << " " << p.y << " ";
    if (i % 5 != 0) o << "\n";
  }
}

// One boundary shape line; false for a kind that has none.
bool BoundaryShape(Out& o, DGraphObjectPic* object, const char* name) {
  switch (object->GetObjType()) {
    case tRect: {
      auto* r = static_cast<DRectPic*>(object);
      o << "(rect " << name << " " << r->p1.x << " " << r->p1.y << " " << r->p2.x << " " << r->p2.y << ")\n";
      return true;
    }
    case tCircle: {
      auto* c = static_cast<DCirclePic*>(object);
      // The file takes a diameter where the board stores a radius: radius 300 is written as 600.
      o << "(circle " << name << " " << 2 * c->radius << " " << c->centre.x << " " << c->centre.y << ")\n";
      return true;
    }
    case tRegion:
      o << "(path " << name << " 0 ";
      RegionPoints(o, static_cast<DRegionPic*>(object)->vertices);
      o << ")\n";
      return true;
    default: return false;
  }
}

// Objects that are not linear have no line layer and give -1, which matches no real layer.
int LayerOf(DGraphObjectPic* object) {
  auto* linear = dynamic_cast<DLinearPic*>(object);
  return linear ? static_cast<int>(linear->lineProp.layer.value) : -1;
}

// The shapes of the board's objects on the layer; the over-rectangle of the last one written.
DRect Boundary(Out& o, DPlatePic& board, int layer, const char* name) {
  DRect last;
  o << "(boundary \n";
  for (int i = 0; i < board.graphics.Count(); ++i) {
    DGraphObjectPic* g = board.graphics[i];
    // The test for a negative layer is needed because LayerOf also gives -1: without it, a role
    // with no layer would match every object that has none.
    if (layer < 0 || LayerOf(g) != layer) continue;
    if (BoundaryShape(o, g, name)) last = g->GetOverRect();
  }
  o << ")\n";
  return last;
}

std::string Ident(DPrtImpPic* part) {
  NCommon::NString id;
  part->GetIdent(id);
  return id.Text();
}

std::string Cut(const char* s, size_t n) {
  std::string r(s);
  if (r.size() > n) r.resize(n);
  return r;
}

}  // namespace

// The roles are held by reference, so the caller's SpecRoleView must live as long as the writer.
SpecDesignWriter::SpecDesignWriter(const SpecRoleView& roles, Say error, Say log)
    : roles(roles), error(std::move(error)), log(std::move(log)) {}

// The folder is cut off at the last slash of either kind; a path without one is used whole.
// "C:\a\my board (1).dsn" gives "my_board__1_.dsn".
std::string SpecDesignWriter::PcbName(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char& c : name)
    if (c == ' ' || c == '(' || c == ')' || c == '"') c = '_';
  return name;
}

// Integer division first drops the part of a degree, then adding 89 rounds up: 45000 gives 134 /
// 90 = 1, so 90, while 90999 is cut to 90 and stays 90.
int SpecDesignWriter::Rotation(int thousandths) { return (thousandths / 1000 + 89) / 90 * 90; }

bool SpecDesignWriter::Compose(DPlatePic& board, const std::string& fileName, std::string& text) {
  text.clear();
  Out o(text);
  o << "(PCB " << PcbName(fileName) << "\n(resolution um 10)\n(structure\n";
  DRect outline = Boundary(o, board, roles.outlineLayer, "pcb");
  DRect inner = Boundary(o, board, roles.boundaryLayer, "signal");
  // The union grows beyond the outline exactly when the inner rectangle sticks out of it. With an
  // outline from 0 to 1000, an inner one from 100 to 900 keeps the width at 1000 and passes; one
  // from 100 to 1100 makes it 1100 and is refused. Text already composed is then cleared.
  DRect both = DRect::UnionStart();
  both.Grow(outline);
  both.Grow(inner);
  if (both.Width() > outline.Width() || both.High() > outline.High()) {
    error("Границы трассировки должны быть меньше области платы!");
    text.clear();
    return false;
  }
  for (auto& r : roles.routing)
    o << "(layer " << r.designName << " (type " << kindNames[r.kind & 3] << ")(direction "
      << (r.direction ? "vertical" : "horizontal") << "))\n";
  // Via 0 is the padstack written below for pad type 0, so the pad table needs such an entry.
  o << "(via 0)\n(rule\n(width 400)\n(clearance 300)\n)\n)\n";

  std::vector<SpecComp> comps;
  comps.reserve(static_cast<size_t>(board.parts.Count()));
  for (int i = 0; i < board.parts.Count(); ++i) {
    // Names are cut before sorting, so two packages that agree in their first 31 characters count
    // as one. A placed part without a package gets an empty name and sorts to the front.
    DPrtImpPic* p = board.parts[i];
    comps.push_back({Cut(p->component, 31), p->part ? Cut(p->part->GetName(), 31) : std::string(), p});
  }
  // The loops below compare neighbours only, so equal packages must stand together, and within
  // them equal components. The stable sort keeps board order among full equals.
  std::stable_sort(comps.begin(), comps.end(), [](const SpecComp& a, const SpecComp& b) {
    int c = a.package.compare(b.package);
    return c != 0 ? c < 0 : a.component.compare(b.component) < 0;
  });
  // The image of each entry: "prt" and the index of the first entry of its package.
  std::vector<std::string> images(comps.size());
  // Packages DIP14, DIP14, SO8 give prt0, prt0, prt2: numbers may have gaps, but a package has one
  // image name.
  for (size_t i = 0; i < comps.size(); ++i)
    images[i] = i && comps[i].package == comps[i - 1].package ? images[i - 1] : "prt" + std::to_string(i);

  o << "(placement\n";
  for (size_t i = 0; i < comps.size();) {
    o << "# Компонент \"" << comps[i].component << "\" в корпусе \"" << comps[i].package << "\"\n";
    o << "(component " << images[i] << "\n";
    size_t k = i;
    // Takes in the whole run of the same component in the same package. Two components in one
    // package get separate groups that share an image.
    for (; k < comps.size() && comps[k].package == comps[i].package && comps[k].component == comps[i].component; ++k) {
      DPrtImpPic* p = comps[k].part;
      o << "(place " << Ident(p) << " " << p->position.x << " " << p->position.y << " "
        << (p->placement.side.value == 1 ? "front" : "back") << " " << Rotation(p->placement.angle.value) << ")\n";
    }
    o << ")\n";
    i = k;
  }
  o << ")\n(library\n";
  for (size_t i = 0; i < comps.size(); ++i) {
    // One image is written for each package, from the first entry of its run; this is the same
    // entry that gave the image its number.
    if (i && comps[i].package == comps[i - 1].package) continue;
    DPrtPic* package = comps[i].part->part;
    o << "# Корпус " << comps[i].package << "\n(image " << images[i] << "\n";
    for (int k = 0; package && k < package->pins.Count(); ++k) {
      DPrtPinPic* pin = package->pins[k];
      // Pin positions are made relative to the package origin: a pin at 1500 with the origin at
      // 1000 is written as 500. The first number is the pad type, which names a padstack below.
      o << "(pin " << static_cast<int>(pin->padProp.pad.value) << " " << pin->number.Text() << " "
        << pin->position.x - package->origin.x << " " << pin->position.y - package->origin.y << ")\n";
    }
    o << ")\n";
  }
  for (int i = 0; i < board.padTable.Count(); ++i) {
    const DPadAssotiation& entry = board.padTable[i];
    // Entries with a negative type or without a stack have no shapes to write.
    if (entry.pinType < 0 || !entry.pad) continue;
    o << "(padstack " << static_cast<int>(entry.pinType) << " ";
    for (auto& role : roles.pads) {
      for (int g = 0; g < entry.pad->graphics.Count(); ++g) {
        DGraphObjectPic* shape = entry.pad->graphics[g];
        if (LayerOf(shape) != role.layer) continue;
        int type = shape->GetObjType();
        if (type == tRect || type == tFillRect) {
          // A filled rectangle is a rectangle.
          DPoint a = static_cast<DRectPic*>(shape)->p1, b = static_cast<DRectPic*>(shape)->p2;
          o << "(shape (rect " << role.designName << " " << a.x << " " << a.y << " " << b.x << " " << b.y << ")\n)\n";
        } else if (type == tCircle) {
          auto* c = static_cast<DCirclePic*>(shape);
          o << "(shape (circle " << role.designName << " " << 2 * c->radius << " " << c->centre.x << " " << c->centre.y
            << ")\n)\n";
        } else if (type == tRegion) {
          o << "(shape (path " << role.designName << " 0 ";
          RegionPoints(o, static_cast<DRegionPic*>(shape)->vertices);
          o << ")\n)\n";
        }
        // Stops at the first object found on this layer, whether or not its type was written, so a
        // padstack has at most one shape for each pad layer. CheckPads prepares the stacks to that
        // rule.
        break;
      }
    }
    o << ")\n";
  }
  o << ")\n(network\n";
  // The pins of each net name, parts in board order and pins in their order.
  std::map<std::string, std::string> pinsOf;
  // Pins are gathered once for all nets, so the net loop needs a lookup instead of a walk over
  // every part.
  for (int i = 0; i < board.parts.Count(); ++i) {
    DPrtImpPic* p = board.parts[i];
    std::string id = Ident(p);
    for (int k = 0; k < p->pins.Count(); ++k) {
      const DPrtImpPin& pin = p->pins[k];
      if (!pin.connected) continue;
      std::string line = id + "-" + Cut(pin.number, sizeof pin.number) + "\r\n";
      pinsOf[Cut(pin.net, sizeof pin.net)] += line;
    }
  }
  for (int i = 0; i < board.nets.Count(); ++i) {
    DPlateNetPic* net = board.nets[i];
    o << "(net " << net->name.Text() << "\n(pins ";
    auto found = pinsOf.find(net->name.Text());
    // Appended directly because these lines already end in CR LF. A net without connected pins
    // keeps an empty pin list.
    if (found != pinsOf.end()) text += found->second;
    o << ")\n)\n";
  }
  o << ")\n(wiring\n";
  for (int i = 0; i < board.nets.Count(); ++i) {
    DPlateNetPic* net = board.nets[i];
    if (!net->roads.Count()) continue;
    o << "# Net " << net->name.Text() << "\n";
    bool open = false;
    int layer = 0, width = 0, count = 0;
    DPoint last;
    // Ends the path and the wire around it. The flag makes a call with nothing open harmless, so
    // callers need not check.
    auto close = [&] {
      if (open) o << ")\n)\n";
      open = false;
    };
    for (int k = 0; k < net->roads.Count(); ++k) {
      DRoadPic* road = net->roads[k];
      int type = road->GetObjType();
      int roadLayer = road->roadProp.layer.value;
      const SpecRole* role = roles.RoutingOf(roadLayer);
      // Traces and polygons need a role for their layer name and are skipped with a log line when
      // there is none. Vias go on without a role, since they do not use it.
      if ((type == tTrace || type == tPolygon) && !role) {
        log("Цепь \"" + std::string(net->name.Text()) + "\": проводник вне слоев трассировки пропущен");
        continue;
      }
      if (type == tTrace) {
        auto* t = static_cast<DTrasePic*>(road);
        int roadWidth = t->roadProp.width.value;
        // Joins a trace to the open path when it starts where the previous one ended, on the same
        // layer and with the same width: (0,0)-(10,0) and (10,0)-(10,10) become one path of three
        // points. Roads are taken in stored order, so a trace drawn in the opposite direction
        // starts a new wire.
        if (open && t->start == last && roadLayer == layer && roadWidth == width) {
          o << t->end.x << " " << t->end.y << (count % 5 == 0 ? "\n" : " ");
          ++count;
        } else {
          close();
          o << "(wire (path " << role->designName << " " << roadWidth << " " << t->start.x << " " << t->start.y << " "
            << t->end.x << " " << t->end.y << " ";
          open = true;
          layer = roadLayer;
          width = roadWidth;
          count = 1;
        }
        last = t->end;
      } else if (type == tVia) {
        // A via stands beside the wires, not inside one, so the open path must be ended first; the
        // polygon branch does the same.
        close();
        auto* v = static_cast<DViaPic*>(road);
        o << "(via " << static_cast<int>(v->viaType) << " " << v->point.x << " " << v->point.y << ")\n";
      } else if (type == tPolygon) {
        close();
        auto* poly = static_cast<DPolygonPic*>(road);
        o << "(wire (polygon " << role->designName << " " << static_cast<int>(poly->roadProp.width.value) << " ";
        for (int n = 0; n < poly->outline.Count(); ++n) {
          DPoint p = poly->outline[n];
          o << p.x << " " << p.y << (n % 5 == 0 ? "\n" : " ");
        }
        o << ")\n)\n";
      }
    }
    // The last path of the net is still open here if the net ended with a trace.
    close();
  }
  o << ")\n)\n";
  return true;
}

bool SpecDesignWriter::WriteDesign(const std::string& path, DPlatePic& board) {
  std::string text;
  // Composing comes before the file is opened, so a refused board does not touch the file on disk.
  if (!Compose(board, path, text)) return false;
  try {
    NWFile f(path.c_str(), NFileMode::genericWrite, 0, nullptr, NFileMode::createAlways, NFileMode::attributeNormal, 0);
    f.Write(text.data(), static_cast<int>(text.size()));
    f.Close();
  } catch (NCommon::NError&) {
    error("Не могу открыть файл \"" + path + "\"");
    return false;
  }
  return true;
}
