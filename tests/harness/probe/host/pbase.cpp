// Probe requests of the parameter-base and nominal dialogs, called through the
// program's exports as a plug-in calls them, on a project of the probe's own
// (symbol "SYM", part "PKG", component page "К1"):
//   "pbase control"       PBaseControl of the resistor base: "<end>\t<body in hex>"
//   "pbase control-null"  PBaseControl of null: "<code>\t<text>" of the error
//   "pbase select"        PBaseSelect with the component page as the result's
//                         object: "<end>\t<result object>\t<its parameters>"
//   "pbase nominal <n,v;...>"  FSelectNominal over the records (name, value):
//                         "<end>\t<current record>"
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "dninfo.h"
#include "pbinfo.h"
#include "proberequests.h"
#include "wdnominal.h"
#include "wdpbase.h"
#include "wdselectnominal.h"
#include "wframe.h"

namespace {

PBField fields[] = {
    {"Имя", "NAME", nullptr, pftText, 0, 80, 20},
    {"Компонент", nullptr, nullptr, pftAlias, 0, 80, otAlias},
    {"Корпус", nullptr, nullptr, pftPrt, 0, 80, otPrt},
    {"Сопротивление", "R", "Ом", pftPhis, 0, 120, 0},
};
PBInfo info = {"Резисторы", "RES", 4, fields, nullptr};

DProjectPic* Project() {
  static std::unique_ptr<DProjectPic> project;
  if (!project) {
    project.reset(new DProjectPic("probe", false));
    auto* symbol = new DSymbolPic("SYM", "");
    auto* part = new DPrtPic("PKG", "");
    symbol->pinned = part->pinned = 1;
    project->Insert(symbol);
    project->Insert(part);
    project->Insert(new DAliasPic("К1", symbol, part, ""));
    info.project = project.get();
    PPrepareInfo(&info);
  }
  return project.get();
}

std::string Hex(const char* data, int n) {
  std::string out;
  char b[3];
  for (int i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02x", static_cast<unsigned char>(data[i]));
    out += b;
  }
  return out;
}

#pragma pack(push, 1)
struct NominalRow {
  char name[16];
  int value;
};
#pragma pack(pop)

std::string Nominal(const std::string& series, WFrame* frame) {
  std::vector<NominalRow> rows;
  size_t at = 0;
  while (at < series.size()) {
    size_t end = series.find(';', at);
    std::string item = series.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? series.size() : end + 1;
    NominalRow row = {};
    size_t comma = item.find(',');
    std::strncpy(row.name, item.substr(0, comma).c_str(), sizeof row.name - 1);
    row.value = comma == std::string::npos ? 0 : std::atoi(item.c_str() + comma + 1);
    rows.push_back(row);
  }
  DNField columns[2] = {{0, DNCFStr, DNPFStr, nullptr, "Имя", 80, 0},
                        {16, DNCFInt, DNPFInt, nullptr, "Номинал", 60, 0}};
  DNInfo table = {
      sizeof(NominalRow), static_cast<int>(rows.size()), 0, reinterpret_cast<char*>(rows.data()), columns, 2};
  DSelectResultEx result;
  int end = FSelectNominal(frame, &table, "Номиналы", &result);
  return std::to_string(end) + "\t" + std::to_string(table.current);
}

std::string PBase(const std::string& args) {
  WFrame* frame = GetKovrelWindow();
  if (!frame) return kovprobe::errorPrefix + std::string("no frame");
  DProjectPic* project = Project();
  if (args == "control") {
    int end = PBaseControl(frame, &info);
    auto* base = dynamic_cast<DDataBasePic*>(project->FindObject("RES"));
    if (!base) return std::to_string(end) + "\tnone";
    return std::to_string(end) + "\t" + Hex(base->content.Data(), base->content.Length());
  }
  if (args == "control-null") {
    try {
      PBaseControl(frame, nullptr);
      return "no error";
    } catch (const NCommon::NError& e) {
      return std::to_string(e.code) + "\t" + (e.text ? e.text : "");
    }
  }
  if (args == "select") {
    DSelectResultEx result;
    result.object = project->FindObject("К1");
    int end = PBaseSelect(frame, &info, &result);
    auto* object = dynamic_cast<DContainerPic*>(result.object);
    return std::to_string(end) + "\t" + (object ? object->GetName() : "none") + "\t" +
           (object ? object->param.Text() : "");
  }
  if (args.compare(0, 8, "nominal ") == 0) return Nominal(args.substr(8), frame);
  return kovprobe::errorPrefix + std::string("unknown pbase request ") + args;
}

kovprobe::HostRequestAdder add("pbase", PBase);

}  // namespace
