// The probe inside kovrel.exe: its master, what it saw at its entry, and the
// requests that look at the host through what the program exports.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "dfilefinder.h"
#include "proberequests.h"
#include "vectorfont.h"
#include "wframe.h"
#include "wuserconfig.h"

namespace kovprobe {
namespace {

std::string events;  // one line per call of the master
int answer = 0;      // what ShortEnter answers
std::string entry;   // what the entry point saw

void Note(const std::string& line) { events += line + "\n"; }

DBMasterItem probeItems[] = {
    {"\\", -1, "probe-root", 0, nullptr},
    {"\\tools\\sheet\\", -1, "probe-sheet", 0, nullptr},
    {"\\tools\\plate\\", -1, "probe-plate", 0, nullptr},
    {"\\tools\\part\\", -1, "probe-part", 0, nullptr},
    {"\\tools\\symbol\\", -1, "probe-symbol", 0, nullptr},
    {"\\master\\symbol\\", -1, "probe-master", 0, nullptr},
    {nullptr, 0, nullptr, 0, nullptr},
};

class ProbeMaster : public DBMaster {
 public:
  ProbeMaster() : DBMaster("kovprobe", 1, probeItems, currentProgram) {}
  int ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) override {
    Note(std::string("ShortEnter ") + (command ? command : "(null)") + " parent=" + (parent ? "1" : "0") +
         " result=" + (result ? "1" : "0"));
    return answer;
  }
  void SaveConfig(NCommon::NFile&) override { Note("SaveConfig"); }
  void LoadConfig(NCommon::NFile&, int version) override { Note("LoadConfig " + std::to_string(version)); }
  void DefaultConfig() override { Note("DefaultConfig"); }
};

ProbeMaster& Master() {
  static ProbeMaster master;
  return master;
}

std::string Hex(const void* data, size_t n) {
  std::string out;
  char b[3];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02x", static_cast<const unsigned char*>(data)[i]);
    out += b;
  }
  return out;
}

std::string Entry(const std::string&) { return entry; }
std::string Log(const std::string&) { return events; }
std::string Code(const std::string& args) {
  answer = std::atoi(args.c_str());
  return "ok";
}

// The titles of the frame's masters, one a line.
std::string Masters(const std::string&) {
  WFrame* frame = GetKovrelWindow();
  if (!frame) return errorPrefix + std::string("no frame");
  std::string out;
  for (DBMaster* m : frame->masters) out += std::string(m && m->title ? m->title : "") + "\n";
  return out;
}

// Every master's Listing of the path: "<title>\t<code>\t<entries joined by |>" for
// each master that listed or answered something.
std::string Listing(const std::string& path) {
  WFrame* frame = GetKovrelWindow();
  if (!frame) return errorPrefix + std::string("no frame");
  std::string out;
  for (DBMaster* m : frame->masters) {
    DBItemTable table;
    DSelectResultEx result;
    NCommon::NString p(path.c_str());
    int code = m->Listing(frame, &p, &table, &result);
    if (code == 0 && table.Count() == 0) continue;
    out += std::string(m->title) + "\t" + std::to_string(code) + "\t";
    for (int i = 0; i < table.Count(); ++i) out += std::string(i ? "|" : "") + table[i].name;
    out += "\n";
  }
  return out;
}

// Asks the master of that title a command through ShortEnter: "<code>\t<name of the result>".
// A title with blanks is followed by a tab instead of the first blank.
std::string Ask(const std::string& args) {
  WFrame* frame = GetKovrelWindow();
  if (!frame) return errorPrefix + std::string("no frame");
  size_t space = args.find('\t');
  if (space == std::string::npos) space = args.find(' ');
  std::string title = args.substr(0, space), command = space == std::string::npos ? "" : args.substr(space + 1);
  for (DBMaster* m : frame->masters)
    if (m && m->title && title == m->title) {
      DSelectResultEx result;
      int code = m->ShortEnter(frame, command.c_str(), &result);
      return std::to_string(code) + "\t" + result.name;
    }
  return errorPrefix + std::string("no master ") + title;
}

// The vector font's glyph table in hex (512 bytes).
std::string Font(const std::string&) {
  VectorFont::Font* font = GetVectorFont();
  if (!font) return errorPrefix + std::string("no font");
  return Hex(font->table, sizeof font->table);
}

std::string LibraryPath(const std::string&) { return GetLibraryPath(); }

// "1" while a module of that file name is loaded in the host, else "0".
std::string Loaded(const std::string& name) { return GetModuleHandleA(name.c_str()) ? "1" : "0"; }

// The file finder: "items=<n> done=<0|1>", then each item's pattern and paths.
std::string Finder(const std::string&) {
  std::string out =
      "items=" + std::to_string(fileFinder.items.Count()) +
      " done=" + (fileFinder.doneEvent && WaitForSingleObject(fileFinder.doneEvent, 0) == WAIT_OBJECT_0 ? "1" : "0") +
      "\n";
  for (DFileFindItem* item : fileFinder.items) {
    out += std::string(item->pattern) + ":";
    auto paths = item->Paths();
    for (int i = 0; i < paths.Count(); ++i) out += std::string(" ") + paths[i].Text();
    out += "\n";
  }
  return out;
}

struct DumpDocuments : DBaseIterator<DContainerPic> {
  std::string out;
  bool operator()(DContainerPic* d) override {
    out += "  " + std::to_string(d->GetObjType()) + "\t" + d->GetName() + "\t" + std::to_string(d->useCount) + "\t" +
           std::to_string(d->pinned) + "\n";
    return true;
  }
};

// Every open project ("project <creator>" and its documents: type, name, use
// count, pinned), then the global layer table and font table, one entry a line.
std::string Dump(const std::string&) {
  std::string out;
  for (DProjectPic* p : DProjectPic::OpenProjects()) {
    DumpDocuments docs;
    p->ForEachTop(docs);
    out += "project " + std::string(p->creator.Text()) + "\n" + docs.out;
  }
  for (int i = 0; i < DLayerManager::man.Count(); ++i)
    out += "layer " + std::to_string(i) + "\t" + DLayerManager::man.GetLayer(i)->name + "\n";
  for (int i = 0; i < DFontManager::man.Count(); ++i) {
    DFont* f = DFontManager::man.GetFont(i);
    out += "font " + std::to_string(i) + "\t" + f->name + "\t" + f->face + "\n";
  }
  return out;
}

}  // namespace

void HostEntry(NModule* module, NCommon::NPointerVector<DBMaster>& masters) {
  entry = std::string("window=") + (GetKovrelWindow() ? "1" : "0") + " module=" + (module ? "1" : "0");
  masters.Add(&Master());
}

const HostRequest hostRequests[] = {
    {"entry", Entry},     {"log", Log},   {"code", Code},     {"masters", Masters},
    {"listing", Listing}, {"ask", Ask},   {"font", Font},     {"librarypath", LibraryPath},
    {"finder", Finder},   {"dump", Dump}, {"loaded", Loaded}, {nullptr, nullptr},
};

namespace {
// A function-local table: the adders of other files may run before this file's statics.
std::vector<HostRequest>& AddedRequests() {
  static std::vector<HostRequest> table;
  return table;
}
}  // namespace

HostRequestAdder::HostRequestAdder(const char* name, std::string (*run)(const std::string&)) {
  AddedRequests().push_back({name, run});
}

std::string (*FindAddedRequest(const std::string& name))(const std::string&) {
  for (const HostRequest& r : AddedRequests())
    if (name == r.name) return r.run;
  return nullptr;
}

}  // namespace kovprobe
