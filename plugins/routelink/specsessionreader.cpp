/*
 * Parses a session with a tree of grammar nodes and then carries the result over to a board in a
 * separate step. Each node reads its own values from a shared stream and hands nested expressions
 * to its children by keyword; places, traces and vias collect in a staging list through a shared
 * context, which also holds the net being read. The board is only looked up during parsing, so a
 * session that fails halfway leaves it as it was. ImportSession joins the steps: it loads the
 * file, parses it, and runs Apply inside one command action.
 */
#include "specsessionreader.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "NWFile.h"
#include "commandaction.h"

namespace {

// Object types of the roads that an import replaces; Apply leaves roads of other types on the
// board.
enum { tTrace = 11, tVia = 26 };

// 1251 bytes that are letters or digits to the system's character classification.
struct WordTable {
  // A fixed table instead of isalnum, so that the result does not depend on the locale of the
  // machine.
  bool letter[256] = {};
  WordTable() {
    for (int c = '0'; c <= '9'; ++c) letter[c] = true;
    // In this code page, as in ASCII, a small Latin letter is its capital plus 32: 'A' is 65 and
    // 'a' is 97.
    for (int c = 'A'; c <= 'Z'; ++c) letter[c] = letter[c + 32] = true;
    const unsigned char others[] = {0x80, 0x81, 0x83, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9C,
                                    0x9D, 0x9E, 0x9F, 0xA1, 0xA2, 0xA3, 0xA5, 0xA8, 0xAA, 0xAF, 0xB2,
                                    0xB3, 0xB4, 0xB5, 0xB8, 0xBA, 0xBC, 0xBD, 0xBE, 0xBF};
    for (unsigned char c : others) letter[c] = true;
    for (int c = 0xC0; c <= 0xFF; ++c) letter[c] = true;
  }
};
const WordTable wordTable;

// The session's bytes with the reads of its grammar. Every read says false on
// failure; the line of the failure names the error.
class SpecStream {
 public:
  // The bytes are not copied: they must outlive the stream.
  SpecStream(const char* data, size_t size) : data(data), size(size) {}

  bool AtEnd() const { return at >= size; }
  // Has no bounds check: call it only after SkipBlanks has returned true.
  char Next() const { return data[at]; }
  void Take() {
    // Lines are counted only here. The reads that move the position directly pass over bytes that
    // cannot be a line end, so the count stays right.
    if (data[at] == '\n') ++line;
    ++at;
  }
  int Line() const { return line; }

  // Blanks and "#" comments up to the line end; false at the end.
  bool SkipBlanks() {
    while (at < size) {
      char c = data[at];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        Take();
      } else if (c == '#') {
        while (at < size && data[at] != '\n') ++at;
      } else {
        return true;
      }
    }
    return false;
  }
  // Reads at most 31 bytes and leaves the rest of a longer word in the stream. The first byte must
  // be a letter or digit; ' and _ are taken only after it, so "network_out" is one word.
  bool Word(std::string& word) {
    word.clear();
    if (!SkipBlanks() || !SpecSessionReader::IsWordStart(static_cast<unsigned char>(data[at]))) return false;
    while (at < size && word.size() < 31) {
      unsigned char c = static_cast<unsigned char>(data[at]);
      if (!SpecSessionReader::IsWordStart(c) && c != '\'' && c != '_') break;
      word += static_cast<char>(c);
      ++at;
    }
    return true;
  }
  // Takes any bytes above the blank, up to 255 of them, where Word would stop at a dot or a slash.
  // Brackets count as part of the token, so a blank has to separate it from a bracket that
  // follows.
  bool Token(std::string& token) {
    token.clear();
    if (!SkipBlanks()) return false;
    while (at < size && token.size() < 255 && static_cast<unsigned char>(data[at]) > 32) token += data[at++];
    return true;
  }
  // The position moves past the number only on success; after a failure it stays where the number
  // should begin.
  bool Integer(int& value) {
    if (!SkipBlanks()) return false;
    size_t p = at;
    bool negative = false;
    if (data[p] == '-' || data[p] == '+') negative = data[p++] == '-';
    if (p >= size || data[p] < '0' || data[p] > '9') return false;
    int64_t v = 0;
    for (; p < size && data[p] >= '0' && data[p] <= '9'; ++p) {
      v = v * 10 + (data[p] - '0');
      // One more than INT_MAX is let through for the sake of -2147483648, whose digits are read
      // before the sign is applied. The test after the sign refuses the same digits without a
      // minus. Stopping here also keeps v from overflowing on a long run of digits.
      if (v > int64_t(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    value = static_cast<int>(v);
    at = p;
    return true;
  }
  // Converts a file number to board units by the resolution in force. The division drops the
  // fraction toward zero: with a divisor of 10, 1234 gives 123 and -1234 gives -123.
  bool Scaled(int& value) {
    if (!Integer(value)) return false;
    value /= divisor;
    return true;
  }
  bool Point(DPoint& p) {
    int x = 0, y = 0;
    if (!Scaled(x) || !Scaled(y)) return false;
    // Assigned only when both numbers were read, so a failed read leaves the caller's point alone.
    p = DPoint(x, y);
    return true;
  }
  bool Closing() {
    if (!SkipBlanks() || data[at] != ')') return false;
    ++at;
    return true;
  }
  // Past the ")" that closes the expression now open: nested expressions and
  // double-quoted strings are passed whole.
  bool SkipExpression() {
    // The opening bracket and the keyword have already been taken, hence one open level at the
    // start.
    int depth = 1;
    while (at < size) {
      char c = data[at];
      if (c == '"') {
        // Brackets inside the quotes do not change the depth. The closing quote is passed by the
        // Take at the end of the loop.
        Take();
        while (at < size && data[at] != '"') Take();
        if (at >= size) return false;
      } else if (c == '#' && SkipBlanks()) {
        continue;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')' && --depth == 0) {
        ++at;
        return true;
      }
      // A comment that runs to the end of the data leaves nothing to take here, and the loop then
      // ends with false.
      if (at < size) Take();
    }
    return false;
  }

  // Set by a "resolution" node and in force until the next one, across node borders, so in the
  // file it has to come before the numbers it scales.
  int divisor = 10;

 private:
  const char* data;
  size_t size;
  size_t at = 0;
  int line = 1;
};

// Where a node reads: the staging list, the board for look-ups, the net entry
// being read (-1 outside a net, -2 inside a net the board lacks).
struct SpecContext {
  SpecStaging& staging;
  DPlatePic& board;
  const SpecRoleView& roles;
  const SpecSessionReader::Say& log;
  int net = -1;
  std::string netName;
};

}  // namespace

// A node of the session grammar: its keyword and its children.
class SpecScaner {
 public:
  // Only the pointer is kept, so the name must be a string that outlives the node; the nodes here
  // pass literals.
  explicit SpecScaner(const char* name) : name(name) {}
  virtual ~SpecScaner() = default;
  SpecScaner(const SpecScaner&) = delete;
  SpecScaner& operator=(const SpecScaner&) = delete;
  // After the keyword: reads what the node reads, then its children.
  virtual bool Scan(SpecStream& s, SpecContext& c) { return Body(s, c); }
  const char* name;

 protected:
  template <class Node, class... Args>
  void Child(Args&&... args) {
    // The parent owns its children, and the constructors build the whole tree before reading
    // starts.
    children.emplace_back(new Node(std::forward<Args>(args)...));
  }
  // Children up to the closing ")"; a keyword no child has is passed over whole.
  bool Body(SpecStream& s, SpecContext& c) {
    // Children may come in any order and any number of times. The recursion goes no deeper than
    // the tree that the constructors built, because unknown nesting is passed by SkipExpression,
    // which counts brackets in a loop.
    for (;;) {
      if (!s.SkipBlanks()) return false;
      if (s.Next() == ')') {
        s.Take();
        return true;
      }
      if (s.Next() != '(') return false;
      s.Take();
      std::string word;
      if (!s.Word(word)) return false;
      SpecScaner* child = nullptr;
      for (auto& n : children)
        if (word == n->name) child = n.get();
      // A false from any depth goes straight up to Read, with the stream still on the line where
      // reading stopped.
      if (!(child ? child->Scan(s, c) : s.SkipExpression())) return false;
    }
  }

 private:
  std::vector<std::unique_ptr<SpecScaner>> children;
};

namespace {

// Has the same effect as a keyword that no child carries: the expression is passed whole and
// nothing is staged.
class SpecIgnore : public SpecScaner {
 public:
  explicit SpecIgnore(const char* name) : SpecScaner(name) {}
  bool Scan(SpecStream& s, SpecContext&) override { return s.SkipExpression(); }
};

class SpecKeepout : public SpecIgnore {
 public:
  SpecKeepout() : SpecIgnore("keepout") {}
};

class SpecResolution : public SpecScaner {
 public:
  SpecResolution() : SpecScaner("resolution") {}
  bool Scan(SpecStream& s, SpecContext&) override {
    std::string unit;
    int divisor = 0;
    // The unit is read but not used. A divisor below 1 is refused, since Scaled divides by it, and
    // the stream keeps its former divisor in that case.
    if (!s.Word(unit) || !s.Integer(divisor) || divisor < 1) return false;
    s.divisor = divisor;
    return s.Closing();
  }
};

class SpecPlace : public SpecScaner {
 public:
  SpecPlace() : SpecScaner("place") {}
  bool Scan(SpecStream& s, SpecContext& c) override {
    SpecStaging::Place p;
    std::string side;
    if (!s.Word(p.ident) || !s.Point(p.at) || !s.Word(side) || !s.Integer(p.rotation)) return false;
    // Any word other than "front" means the back side.
    p.front = side == "front";
    // Whole turns dropped: a turn of any size names an angle the model can hold.
    p.rotation %= 360;
    // The remainder keeps the sign of a negative turn: 450 becomes 90, while -90 stays -90 and is
    // lifted to 270 here.
    if (p.rotation < 0) p.rotation += 360;
    if (!s.Closing()) return false;
    // A designator the board does not know is passed over.
    if (c.board.FindCompById(p.ident.c_str())) c.staging.places.push_back(p);
    return true;
  }
};

class SpecComponent : public SpecScaner {
 public:
  SpecComponent() : SpecScaner("component") { Child<SpecPlace>(); }
  // The image name must be there but is not kept; parts are found by their designators alone.
  bool Scan(SpecStream& s, SpecContext& c) override {
    std::string image;
    return s.Word(image) && Body(s, c);
  }
};

class SpecPlacement : public SpecScaner {
 public:
  SpecPlacement() : SpecScaner("placement") {
    Child<SpecComponent>();
    Child<SpecResolution>();
  }
};

// A path or via needs the board's net of the enclosing "net".
SpecStaging::Net& NetOf(SpecContext& c, const char* node) {
  // Gives the staging entry to which a path or via belongs. The reference holds while that node
  // reads, because entries are added only by SpecNet and nets do not nest in this grammar.
  if (c.net < 0) {
    if (c.net == -2) c.log("Цепь \"" + c.netName + "\" не найдена на плате");
    // Code 0 with a text beginning with "Spec" is the mark by which ImportSession lets this error
    // through instead of showing it as a damaged file. A new node name passed here must keep that
    // beginning.
    throw NCommon::NError(0, node);
  }
  return c.staging.nets[static_cast<size_t>(c.net)];
}

class SpecPath : public SpecScaner {
 public:
  SpecPath() : SpecScaner("path") {}
  bool Scan(SpecStream& s, SpecContext& c) override {
    SpecStaging::Net& net = NetOf(c, "SpecPath::Scan");
    std::string layerName;
    int width = 0;
    DPoint last;
    if (!s.Word(layerName) || !s.Scaled(width) || !s.Point(last)) return false;
    int layer = 0;
    // The first routing role with this design name decides; without a match the layer index stays
    // 0.
    for (auto& r : c.roles.routing)
      if (r.designName == layerName) {
        layer = r.layer;
        break;
      }
    // Each further point makes a trace from the one before it, so three points give two traces and
    // a single point gives none. The width and layer are the same for all of them.
    for (;;) {
      if (!s.SkipBlanks()) return false;
      if (s.Next() == ')') break;
      DPoint p;
      if (!s.Point(p)) return false;
      net.traces.push_back({last, p, width, layer});
      last = p;
    }
    return s.Closing();
  }
};

class SpecConnect : public SpecScaner {
 public:
  SpecConnect() : SpecScaner("connect") { Child<SpecIgnore>("terminal"); }
};

class SpecWire : public SpecScaner {
 public:
  SpecWire() : SpecScaner("wire") {
    Child<SpecPath>();
    Child<SpecConnect>();
    Child<SpecIgnore>("net");
    Child<SpecIgnore>("attr");
  }
};

class SpecVia : public SpecScaner {
 public:
  SpecVia() : SpecScaner("via") {
    Child<SpecIgnore>("contact");
    Child<SpecIgnore>("attr");
  }
  bool Scan(SpecStream& s, SpecContext& c) override {
    SpecStaging::Net& net = NetOf(c, "SpecVia::Scan");
    int id = 0;
    DPoint at;
    if (!s.Integer(id) || !s.Point(at)) return false;
    // The ids -1 and -2 are both staged as type 0; any other id is kept as the via type.
    net.vias.push_back({at, id == -1 || id == -2 ? 0 : id});
    return Body(s, c);
  }
};

class SpecNet : public SpecScaner {
 public:
  SpecNet() : SpecScaner("net") {
    Child<SpecWire>();
    Child<SpecVia>();
    Child<SpecIgnore>("type");
    Child<SpecIgnore>("attr");
  }
  // An unknown net is no error by itself: its body is read through, and only a path or a via
  // inside it makes NetOf throw.
  bool Scan(SpecStream& s, SpecContext& c) override {
    std::string name;
    if (!s.Token(name)) return false;
    c.netName = name;
    if (c.board.GetNet(name.c_str())) {
      // An index and not a pointer, since the list may move its entries as it grows. A net named
      // twice in the session gets two entries, and Apply adds both to the same board net.
      c.net = static_cast<int>(c.staging.nets.size());
      c.staging.nets.push_back({name, {}, {}});
    } else {
      c.net = -2;
    }
    bool ok = Body(s, c);
    // Closes the net, so that nothing read after it can be added to its entry.
    c.net = -1;
    return ok;
  }
};

class SpecNetwork : public SpecScaner {
 public:
  SpecNetwork() : SpecScaner("network_out") { Child<SpecNet>(); }
};

// Nothing from the shapes, pad stacks and layers is staged; these nodes only check that the
// nesting is whole and the names are present.
class SpecShape : public SpecScaner {
 public:
  SpecShape() : SpecScaner("shape") {
    Child<SpecIgnore>("circ");
    Child<SpecIgnore>("rect");
    Child<SpecIgnore>("path");
  }
};

class SpecPadstack : public SpecScaner {
 public:
  SpecPadstack() : SpecScaner("padstack") { Child<SpecShape>(); }
  bool Scan(SpecStream& s, SpecContext& c) override {
    std::string id;
    return s.Word(id) && Body(s, c);
  }
};

class SpecLibrary : public SpecScaner {
 public:
  SpecLibrary() : SpecScaner("library_out") { Child<SpecPadstack>(); }
};

class SpecLayer : public SpecScaner {
 public:
  SpecLayer() : SpecScaner("layer") { Child<SpecIgnore>("type"); }
  bool Scan(SpecStream& s, SpecContext& c) override {
    std::string word;
    return s.Word(word) && Body(s, c);
  }
};

class SpecStructure : public SpecScaner {
 public:
  SpecStructure() : SpecScaner("structure_out") { Child<SpecLayer>(); }
};

class SpecRoutes : public SpecScaner {
 public:
  SpecRoutes() : SpecScaner("routes") {
    Child<SpecResolution>();
    Child<SpecIgnore>("parser");
    Child<SpecStructure>();
    Child<SpecLibrary>();
    Child<SpecNetwork>();
    Child<SpecIgnore>("test_points");
  }
};

class SpecAncestor : public SpecScaner {
 public:
  SpecAncestor() : SpecScaner("ancestor") { Child<SpecIgnore>("created_time"); }
  // Token, because this name may hold characters that end a Word.
  bool Scan(SpecStream& s, SpecContext& c) override {
    std::string token;
    return s.Token(token) && Body(s, c);
  }
};

class SpecSelf : public SpecScaner {
 public:
  SpecSelf() : SpecScaner("self") { Child<SpecIgnore>("created_time"); }
};

class SpecHistory : public SpecScaner {
 public:
  SpecHistory() : SpecScaner("history") {
    Child<SpecAncestor>();
    Child<SpecSelf>();
  }
};

class SpecStructure2 : public SpecScaner {
 public:
  SpecStructure2() : SpecScaner("structure") {
    Child<SpecResolution>();
    Child<SpecKeepout>();
  }
};

class SpecSession : public SpecScaner {
 public:
  SpecSession() : SpecScaner("session") {
    Child<SpecIgnore>("base_design");
    Child<SpecHistory>();
    Child<SpecPlacement>();
    Child<SpecRoutes>();
    Child<SpecStructure2>();
  }
  // The root has no parent to take its bracket and keyword, so it does that itself. Whatever
  // follows the session's closing bracket is not read.
  bool Scan(SpecStream& s, SpecContext& c) override {
    std::string word, token;
    if (!s.SkipBlanks() || s.Next() != '(') return false;
    s.Take();
    return s.Word(word) && word == name && s.Token(token) && Body(s, c);
  }
};

}  // namespace

// The roles are held by reference and must outlive the reader. Both callbacks are called without a
// test, so neither may be empty.
SpecSessionReader::SpecSessionReader(const SpecRoleView& roles, Say error, Say log)
    : roles(roles), error(std::move(error)), log(std::move(log)) {}

bool SpecSessionReader::IsWordStart(unsigned char c) { return wordTable.letter[c]; }

SpecStaging SpecSessionReader::Read(const char* data, size_t size, DPlatePic& board, const std::string& name) {
  SpecStaging staging;
  SpecContext context{staging, board, roles, log};
  SpecStream stream(data, size);
  SpecSession root;
  if (!root.Scan(stream, context)) {
    // An error's text lives in static storage: the last read error's.
    static char text[400];
    // The name is cut to 300 bytes so that the line number after it still fits the buffer. The
    // next failure overwrites the text.
    std::snprintf(text, sizeof text, "Ошибка чтения файла сессии \"%.300s\", строка %d", name.c_str(), stream.Line());
    throw NCommon::NError(0, text);
  }
  return staging;
}

void SpecSessionReader::Apply(const SpecStaging& staging, DPlatePic& board) {
  // The roads are gathered first and deleted together, because deleting during the walk would
  // change the lists being walked. Nets that the session does not mention lose their traces and
  // vias too.
  DSelectorPic old;
  for (int i = 0; i < board.nets.Count(); ++i) {
    DPlateNetPic* net = board.nets[i];
    for (int k = 0; k < net->roads.Count(); ++k) {
      int type = net->roads[k]->GetObjType();
      if (type == tTrace || type == tVia) old.Insert(net->roads[k]);
    }
  }
  old.DeleteAll();
  for (auto& entry : staging.nets) {
    // A net that had only roads went with them.
    DPlateNetPic* net = board.GetNet(entry.name.c_str());
    // A net is created anew only if it has something to carry; an entry without roads does not
    // bring a vanished net back.
    if (!net && (entry.traces.size() || entry.vias.size())) {
      board.Insert(new DPlateNetPic(entry.name.c_str()));
      net = board.GetNet(entry.name.c_str());
    }
    if (!net) continue;
    for (auto& t : entry.traces) {
      DRoadProp prop(t.width, t.layer);
      net->Insert(new DTrasePic(t.a, t.b, prop));
    }
    for (auto& v : entry.vias) net->Insert(new DViaPic(v.at, DIntProp<int>(v.type)));
  }
  for (auto& p : staging.places) {
    DPrtImpPic* part = board.FindCompById(p.ident.c_str());
    if (!part) continue;
    // Turning and moving journal nothing themselves.
    part->SaveState();
    // The properties are read, changed in two fields and written back, so the others keep their
    // values.
    DProp prop;
    prop.Clear();
    part->GetPProp(prop);
    // Whole degrees become thousandths: 90 is passed as 90000.
    prop.prtImpProp.angle = DAngle(p.rotation * 1000);
    prop.prtImpProp.side = p.front ? 1 : 2;
    part->SetPProp(prop);
    // Read after the turn, in case that shifted the part. Move takes an offset, not a target: from
    // (100, 50) to (300, 40) it is given (200, -10).
    DPoint at = part->position;
    part->Move(DPoint(p.at.x - at.x, p.at.y - at.y));
  }
}

// Three outcomes besides success: an unreadable file and a damaged session are each reported
// through error and give false, while the remaining errors go on to the caller. The board is
// untouched in all of them, since Apply runs last.
bool SpecSessionReader::ImportSession(const std::string& path, DPlatePic& board, const char* action) {
  std::string bytes;
  try {
    NWFile f(path.c_str(), NFileMode::genericRead, NFileMode::shareRead, nullptr, NFileMode::openExisting,
             NFileMode::attributeNormal, 0);
    bytes.resize(static_cast<size_t>(f.Length()));
    if (!bytes.empty()) f.Read(&bytes[0], static_cast<int>(bytes.size()));
    f.Close();
  } catch (NCommon::NError&) {
    error("Не могу открыть файл \"" + path + "\"");
    return false;
  }
  SpecStaging staging;
  try {
    staging = Read(bytes.data(), bytes.size(), board, path);
  } catch (NCommon::NError& e) {
    // A net the board lacks is the error handler's; a damaged file is a message.
    if (e.code != 0 || !e.text || std::strncmp(e.text, "Spec", 4) == 0) throw;
    error(e.text);
    return false;
  }
  // Apply runs inside the action, so all its changes belong to the one named step.
  CommandAction(&board, action, [&] { Apply(staging, board); });
  return true;
}
