// A stand-in for the autorouter in the link's scenarios, named specctra.exe.
// It appends its arguments, current folder and the do-file to specctra.log
// beside itself. With "express.dsn -do express.do -quit" it reads the design
// and writes express.ses: for "initplace" every part in place turned to 90,
// for "route" an LTop path between consecutive pins of each net and one via.
// specctra.ctl beside it may ask for "nosession", "malformed" or "sleep <ms>";
// it always ends within 30 s.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Takes the folder of the executable, not the current one, so the log and control files are found
// wherever the program is started from. The cut is made after the last backslash, which stays in
// the path.
std::string Beside(const char* name) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::string path(self);
  return path.substr(0, path.rfind('\\') + 1) + name;
}

// A file that cannot be opened gives an empty string, so a missing specctra.ctl simply asks for
// nothing.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Position and rotation are as the design gives them: design units and whole degrees. The image
// name is the key into Design's pins.
struct Place {
  std::string image;
  long x = 0, y = 0;
  std::string side;
  int rotation = 0;
};

// Pins are stored once per image as offsets from its origin, and PinAt adds the position of the
// part that uses the image.
struct Design {
  std::vector<std::pair<std::string, Place>> places;                         // in file order
  std::map<std::string, std::map<std::string, std::pair<long, long>>> pins;  // image: pin: offset
  std::vector<std::pair<std::string, std::vector<std::string>>> nets;
};

// The design's words with the parentheses as words of their own; comments dropped.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool comment = false;
  for (char c : text) {
    if (comment) {
      comment = c != '\n';
      continue;
    }
    // A # opens a comment only where a word would begin, so "U#1" stays one word.
    if (c == '#' && word.empty()) {
      comment = true;
      continue;
    }
    if (c == '(' || c == ')' || c == ' ' || c == '\r' || c == '\n' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      if (c == '(' || c == ')') words.push_back(std::string(1, c));
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Gives 0 past the end of the words and for a word that does not start with a number.
long Number(const std::vector<std::string>& w, size_t i) { return i < w.size() ? std::atol(w[i].c_str()) : 0; }

// Walks the words flat, without tracking depth: each "(" is judged by the word after it. The
// component and image last seen are remembered, so the place and pin entries that follow are filed
// under them.
Design Parse(const std::string& text) {
  Design d;
  std::vector<std::string> w = Words(text);
  std::string component, image;
  for (size_t i = 0; i + 1 < w.size(); ++i) {
    if (w[i] != "(") continue;
    const std::string& k = w[i + 1];
    if (k == "component" && i + 2 < w.size()) component = w[i + 2];
    if (k == "place" && i + 6 < w.size()) {
      Place p;
      p.image = component;
      p.x = Number(w, i + 3);
      p.y = Number(w, i + 4);
      p.side = w[i + 5];
      p.rotation = static_cast<int>(Number(w, i + 6));
      d.places.push_back({w[i + 2], p});
    }
    if (k == "image" && i + 2 < w.size()) image = w[i + 2];
    // The second word after the keyword is the pin's name and the next two its offset: "(pin 1 2
    // 100 0)" puts pin 2 at 100, 0.
    if (k == "pin" && i + 5 < w.size()) d.pins[image][w[i + 3]] = {Number(w, i + 4), Number(w, i + 5)};
    if (k == "net" && i + 2 < w.size()) d.nets.push_back({w[i + 2], {}});
    // The pins go to the net opened last and run to the next closing parenthesis.
    if (k == "pins" && !d.nets.empty())
      for (size_t j = i + 2; j < w.size() && w[j] != ")"; ++j) d.nets.back().second.push_back(w[j]);
  }
  return d;
}

// Where a pin "U1-2" lies on the board, in design units; false for an unknown one.
bool PinAt(const Design& d, const std::string& ref, long& x, long& y) {
  // Splits at the last dash, as a part's name may hold dashes itself: "A-1-2" is pin 2 of part
  // A-1.
  size_t dash = ref.rfind('-');
  if (dash == std::string::npos) return false;
  for (auto& entry : d.places) {
    if (entry.first != ref.substr(0, dash)) continue;
    const Place& p = entry.second;
    auto image = d.pins.find(p.image);
    if (image == d.pins.end()) return false;
    auto pin = image->second.find(ref.substr(dash + 1));
    if (pin == image->second.end()) return false;
    double dx = static_cast<double>(pin->second.first), dy = static_cast<double>(pin->second.second);
    // The mirroring comes before the turn, and the order matters: offset 100, 0 on the back
    // becomes -100, 0, and a rotation of 90 then takes it to 0, -100.
    if (p.side == "back") dx = -dx;
    double a = p.rotation * 3.14159265358979 / 180;
    x = p.x + std::lround(dx * std::cos(a) - dy * std::sin(a));
    y = p.y + std::lround(dx * std::sin(a) + dy * std::cos(a));
    return true;
  }
  return false;
}

// Coordinates are written times 10 to match the resolution of um 10, so 1000 in the design becomes
// 10000 here. The two sections are independent and both may be written.
std::string Session(const Design& d, bool place, bool route) {
  std::ostringstream o;
  o << "(session express.ses\n  (base_design express.dsn)\n";
  if (place) {
    o << "  (placement\n    (resolution um 10)\n";
    for (auto& entry : d.places)
      o << "    (component " << entry.second.image << "\n      (place " << entry.first << " " << entry.second.x * 10
        << " " << entry.second.y * 10 << " " << entry.second.side << " 90)\n    )\n";
    o << "  )\n";
  }
  if (route) {
    o << "  (routes\n    (resolution um 10)\n    (network_out\n";
    // Declared outside the loop over the nets, so the whole session gets one via, at the end of
    // its first path.
    bool via = false;
    for (auto& net : d.nets) {
      // Collected apart from the output, so a net with fewer than two known pins gets no entry at
      // all.
      std::ostringstream wires;
      long px = 0, py = 0;
      bool have = false;
      for (auto& ref : net.second) {
        long x, y;
        // An unknown pin is skipped and the path runs on between its neighbours: known pins 1 and
        // 3 around an unknown 2 give one path from 1 to 3.
        if (!PinAt(d, ref, x, y)) continue;
        if (have) {
          wires << "        (wire (path LTop 2500 " << px * 10 << " " << py * 10 << " " << x * 10 << " " << y * 10
                << "))\n";
          if (!via) {
            wires << "        (via 0 " << x * 10 << " " << y * 10 << ")\n";
            via = true;
          }
        }
        px = x;
        py = y;
        have = true;
      }
      if (!wires.str().empty()) o << "      (net " << net.first << "\n" << wires.str() << "      )\n";
    }
    o << "    )\n  )\n";
  }
  o << ")\n";
  return o.str();
}

}  // namespace

int main(int argc, char** argv) {
  DWORD start = GetTickCount();
  std::ofstream log(Beside("specctra.log"), std::ios::app | std::ios::binary);
  char cwd[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof cwd, cwd);
  log << "cwd " << cwd << "\r\n";
  for (int i = 1; i < argc; ++i) log << "arg " << argv[i] << "\r\n";
  // Flushed before any exit or sleep, so the arguments can be read from the log while the program
  // still runs.
  log.flush();
  // Five counts the program name, design, -do, do-file and -quit. Other calls end before anything
  // is read: a single argument gives exit code 0, the rest give 2.
  if (argc != 5 || std::string(argv[2]) != "-do" || std::string(argv[4]) != "-quit") return argc == 2 ? 0 : 2;
  std::string script = Read(argv[3]);
  log << "do\r\n" << script << "end do\r\n";
  log.flush();
  std::istringstream control(Read(Beside("specctra.ctl")));
  std::string word;
  bool session = true, malformed = false;
  while (control >> word) {
    if (word == "nosession") session = false;
    if (word == "malformed") malformed = true;
    if (word == "sleep") {
      long ms = 0;
      control >> ms;
      // Held to 0 to 25000 before the cast, since a negative number would turn into a huge
      // unsigned wait.
      Sleep(static_cast<DWORD>(std::max(0L, std::min(ms, 25000L))));
    }
  }
  // The unsigned difference stays right even when the tick count wraps round to 0.
  if (!session || GetTickCount() - start > 30000) return 0;
  // The bare name puts the session in the current folder, unlike the log and control files.
  std::ofstream out("express.ses", std::ios::binary | std::ios::trunc);
  if (malformed) {
    out << "(session s\n(routes\n(network_out (net A (wire (path LTop 2500 0 0 1x0 0)))))";
    return 0;
  }
  bool place = script.find("initplace") != std::string::npos;
  // The command counts only at the start of a line, so "unroute x" does not match. The second test
  // is for the first line, which has no line break before it.
  bool route = script.find("\nroute ") != std::string::npos || script.compare(0, 6, "route ") == 0;
  out << Session(Parse(Read(argv[1])), place, route);
  return 0;
}
