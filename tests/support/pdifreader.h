// A reader of PDIF text for the tests: brace records, bracketed settings,
// quoted strings, integers and bare words into a record tree, with the forms
// of the records the writer makes checked. Bad input throws PdifReadError
// with its line; nothing of the input can crash it.
#ifndef KOVREL_TEST_PDIFREADER_H
#define KOVREL_TEST_PDIFREADER_H

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pdif {

struct PdifReadError : std::runtime_error {
  PdifReadError(int l, const std::string& what)
      : std::runtime_error("line " + std::to_string(l) + ": " + what), line(l) {}
  int line;
};

struct Value {
  enum Kind { integer, string, word };
  Kind kind;
  long long number;
  std::string text;
};

struct Record {
  bool setting = false;  // [..] rather than {..}
  std::string name;
  int line = 0;
  std::vector<Value> values;
  std::vector<std::unique_ptr<Record>> children;

  // The first child of that name, else null; the count of such children.
  const Record* Child(const std::string& n) const;
  int Count(const std::string& n) const;
  // The integers among the values.
  std::vector<long long> Integers() const;
};

// The file's top records, in order.
std::vector<std::unique_ptr<Record>> Read(const std::string& text);

}  // namespace pdif

#endif
