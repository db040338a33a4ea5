// The test reader of PDIF text.
#include "pdifreader.h"

#include <cctype>
#include <cstring>

namespace pdif {

namespace {

enum { maxDepth = 200 };

bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool Delim(char c) { return Space(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == '"'; }

struct Form {
  const char* name;
  const char* pattern;  // i integer, s string, w word or string, "*i" any even count of integers after
};

// The values each record of the writer carries.
const Form forms[] = {
    {"L", "iiii"},      {"R", "iiii"},   {"Fr", "iiii"},  {"C", "iii"},    {"Arc", "iiiiii"}, {"Cv", "iii"},
    {"Pv", "iiiiiiii"}, {"Nn", "ii"},    {"Rdl", "ii"},   {"Pnl", "ii"},   {"Ploc", "ii"},    {"T", "sii"},
    {"Pn", "sii"},      {"Ly", "s"},     {"Ts", "i"},     {"Tr", "i"},     {"Wd", "i"},       {"Tj", "s"},
    {"Tm", "s"},        {"Ls", "s"},     {"Pt", "w"},     {"Lq", "i"},     {"Polyap", "i"},   {"Mode", "w"},
    {"Gs", "ii"},       {"RCTL", "iii"}, {"DBgrid", "i"}, {"DBunit", "s"}, {"DBtype", "s"},   {"Program", "s"},
    {"W", "*"},         {"Ol", "i*"},    {"Lv", "i"},     {"Un", "s"},     {"N", "w"},        {"P", "w"}};

class Parser {
 public:
  explicit Parser(const std::string& t) : text(t) {}

  std::vector<std::unique_ptr<Record>> File() {
    std::vector<std::unique_ptr<Record>> top;
    for (;;) {
      Skip();
      if (at >= text.size()) return top;
      char c = text[at];
      if (c != '{' && c != '[') Fail("a record expected");
      top.push_back(Item(0));
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& what) { throw PdifReadError(line, what); }

  void Skip() {
    while (at < text.size() && Space(text[at])) {
      if (text[at] == '\n') ++line;
      ++at;
    }
  }

  std::unique_ptr<Record> Item(int depth) {
    if (depth > maxDepth) Fail("records nested too deep");
    auto r = std::make_unique<Record>();
    char open = text[at++];
    r->setting = open == '[';
    char close = r->setting ? ']' : '}';
    r->line = line;
    size_t start = at;
    while (at < text.size() && !Delim(text[at])) ++at;
    r->name = text.substr(start, at - start);
    if (r->name.empty()) Fail("a record without a name");
    for (;;) {
      Skip();
      if (at >= text.size()) Fail("record " + r->name + " not closed");
      char c = text[at];
      if (c == close) {
        ++at;
        break;
      }
      if (c == '}' || c == ']') Fail(std::string("unexpected ") + c + " in " + r->name);
      if (c == '{' || c == '[') {
        if (r->setting) Fail("a record inside a setting");
        r->children.push_back(Item(depth + 1));
        continue;
      }
      r->values.push_back(Scalar());
    }
    Check(*r);
    return r;
  }

  Value Scalar() {
    Value v{Value::word, 0, std::string()};
    if (text[at] == '"') {
      size_t end = text.find('"', at + 1);
      if (end == std::string::npos) Fail("a string not closed");
      v.kind = Value::string;
      v.text = text.substr(at + 1, end - at - 1);
      if (v.text.find_first_of("\r\n") != std::string::npos) Fail("a string across lines");
      at = end + 1;
      if (at < text.size() && !Delim(text[at])) Fail("a string followed by " + std::string(1, text[at]));
      return v;
    }
    size_t start = at;
    while (at < text.size() && !Delim(text[at])) ++at;
    v.text = text.substr(start, at - start);
    size_t digits = v.text[0] == '-' ? 1 : 0;
    if (v.text.size() > digits && v.text.size() - digits <= 12 &&
        v.text.find_first_not_of("0123456789", digits) == std::string::npos) {
      v.kind = Value::integer;
      v.number = std::stoll(v.text);
    }
    return v;
  }

  void Check(const Record& r) {
    for (const Form& f : forms) {
      if (r.name != f.name) continue;
      const char* p = f.pattern;
      size_t i = 0;
      for (; *p && *p != '*'; ++p, ++i) {
        if (i >= r.values.size()) Fail("record " + r.name + " with too few values");
        const Value& v = r.values[i];
        bool ok = *p == 'i' ? v.kind == Value::integer : *p == 's' ? v.kind == Value::string : true;
        if (!ok) Fail("record " + r.name + ": value " + std::to_string(i + 1) + " of the wrong kind");
      }
      if (*p == '*') {
        size_t rest = r.values.size() - i;
        if (rest % 2 != 0 || (r.name == "W" && rest < 4)) Fail("record " + r.name + ": points expected");
        for (; i < r.values.size(); ++i)
          if (r.values[i].kind != Value::integer) Fail("record " + r.name + ": a point of no integer");
      } else if (r.name != "Lv" && r.name != "N" && r.name != "P" && i != r.values.size()) {
        Fail("record " + r.name + " with too many values");
      }
      return;
    }
  }

  const std::string& text;
  size_t at = 0;
  int line = 1;
};

}  // namespace

const Record* Record::Child(const std::string& n) const {
  for (auto& c : children)
    if (c->name == n) return c.get();
  return nullptr;
}

int Record::Count(const std::string& n) const {
  int k = 0;
  for (auto& c : children) k += c->name == n;
  return k;
}

std::vector<long long> Record::Integers() const {
  std::vector<long long> out;
  for (auto& v : values)
    if (v.kind == Value::integer) out.push_back(v.number);
  return out;
}

std::vector<std::unique_ptr<Record>> Read(const std::string& text) { return Parser(text).File(); }

}  // namespace pdif
