// A plug-in's entry called again from inside kovrel.exe:
//   "libraryentry <file> <times>" - DGetLibraryInfo of the loaded library of that
//       file name called times times with its module and a fresh list: the titles
//       the list then holds, joined by "|";
//   "libraryentry <file> null" - called once with a null module: "error <code>
//       <text> count <n>" with what the list holds after it.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "ExpKovrel.h"
#include "NModule.h"
#include "proberequests.h"

namespace kovprobe {
namespace {

using Entry = void (*)(NModule*, NCommon::NPointerVector<DBMaster>&);

std::string LibraryEntry(const std::string& args) {
  size_t space = args.find(' ');
  std::string file = args.substr(0, space), how = space == std::string::npos ? "" : args.substr(space + 1);
  HMODULE h = GetModuleHandleA(file.c_str());
  if (!h) return errorPrefix + std::string("not loaded");
  auto entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(h, pluginEntryName)));
  if (!entry) return errorPrefix + std::string("no entry");
  NCommon::NPointerVector<DBMaster> list(4, 4);
  NModule module(h);
  if (how == "null") {
    try {
      entry(nullptr, list);
      return "no error count " + std::to_string(list.Count());
    } catch (const NCommon::NError& e) {
      return "error " + std::to_string(e.code) + " " + (e.text ? e.text : "") + " count " +
             std::to_string(list.Count());
    }
  }
  for (int i = std::atoi(how.c_str()); i > 0; --i) entry(&module, list);
  std::string out;
  for (int i = 0; i < list.Count(); ++i) out += std::string(i ? "|" : "") + (list[i]->title ? list[i]->title : "");
  return out + (list.Count() == 2 && list[0] == list[1] ? " same" : "");
}

HostRequestAdder add("libraryentry", LibraryEntry);

}  // namespace
}  // namespace kovprobe
