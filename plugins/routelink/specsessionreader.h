// SpecSessionReader: an autorouter session file read back into a board. The
// whole session is read into a staging list first; only a session read to its
// end changes the board, in one journal action: the traces and vias replaced
// by the session's, the parts it places moved, turned and flipped.
#ifndef KOVREL_SPECSESSIONREADER_H
#define KOVREL_SPECSESSIONREADER_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "KovObj.h"
#include "specroleview.h"

// What a session asks of the board.
struct SpecStaging {
  struct Place {
    std::string ident;
    DPoint at;
    bool front;
    int rotation;  // whole degrees
  };
  struct Trace {
    DPoint a, b;
    int width;
    int layer;
  };
  struct Via {
    DPoint at;
    int type;
  };
  struct Net {
    std::string name;
    std::vector<Trace> traces;
    std::vector<Via> vias;
  };
  std::vector<Place> places;
  std::vector<Net> nets;
};

class SpecSessionReader {
 public:
  using Say = std::function<void(const std::string&)>;
  SpecSessionReader(const SpecRoleView& roles, Say error, Say log);

  // Reads the file and applies it as the journal action of that name; false
  // (the message said) when it cannot be opened or read.
  bool ImportSession(const std::string& path, DPlatePic& board, const char* action);
  // The session's bytes read against the board, which does not change; a
  // damaged session throws the read error naming the line (name is the file's).
  SpecStaging Read(const char* data, size_t size, DPlatePic& board, const std::string& name);
  void Apply(const SpecStaging& staging, DPlatePic& board);

  // The letters and digits of a word (code page 1251).
  static bool IsWordStart(unsigned char c);

 private:
  const SpecRoleView& roles;
  Say error;
  Say log;
};

#endif
