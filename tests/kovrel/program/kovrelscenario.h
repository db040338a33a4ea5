// What the tests of kovrel.exe share: the program folder with the probe in
// "tools.cfg", profiles written and read back as the program does, project
// files made and read back with the model, the program's clipboard data.
#ifndef KOVREL_TEST_KOVRELSCENARIO_H
#define KOVREL_TEST_KOVRELSCENARIO_H

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "KovObj.h"
#include "NStream.h"
#include "NWFile.h"
#include "kovdriver.h"
#include "kovwintest.h"
#include "userconfig.h"
#include "wfunctions.h"

namespace kovscenario {

using kovtest::ReadWhole;
using kovtest::UserName;
inline std::string ProfileName() { return UserName() + ".kcfg"; }

// A first start's profile for the scenario's folder, changed by the caller.
struct NewProfile {
  explicit NewProfile(const kovtest::Driver& d) : config(d.Folder().c_str()) { config.SetDefaults(); }
  std::string Bytes() {
    NCommon::NMemoryFile m(4000, 1000);
    config.Save(m);
    return std::string(m.Data(), m.Length());
  }
  UserConfig config;
};

// A profile the program wrote, read back; masters (when given) take their blocks.
struct Profile {
  explicit Profile(const std::string& bytes, NCommon::NPointerVector<DBMaster>* masters = nullptr) : config("") {
    NCommon::NMemoryFile m(static_cast<int>(bytes.size()) + 1, 1000);
    m.Write(bytes.data(), static_cast<int>(bytes.size()));
    m.Seek(0, 0);
    config.masters = masters;
    config.Load(m);
    config.masters = nullptr;
  }
  UserConfig config;
};

// kovrel.exe without plug-ins (an empty "tools.cfg").
inline kovtest::Scenario Kovrel() {
  kovtest::Scenario s;
  s.program = KOV_PROGRAM_DIR "/kovrel.exe";
  s.files = {{"tools.cfg", ""}};
  return s;
}

// kovrel.exe with that profile and the probe plug-in.
inline kovtest::Scenario WithProbe(const std::string& profile) {
  kovtest::Scenario s = kovtest::ProbeScenario(KOV_PROGRAM_DIR "/kovrel.exe");
  s.files.push_back({ProfileName(), profile});
  return s;
}

// The bytes of a project of that creator holding text documents of those names.
inline std::string ProjectBytes(const std::string& creator, const std::vector<std::string>& texts = {}) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  std::string path = std::string(dir) + "kov_scenario_project.kvp";
  {
    DProjectPic project(creator.c_str(), false);
    for (const std::string& t : texts) project.Insert(new DTextDocPic(t.c_str(), ""));
    if (!SaveProjectFile(&project, path.c_str())) return "";
  }
  std::string bytes = ReadWhole(path);
  DeleteFileA(path.c_str());
  return bytes;
}

// A project file read back as the program reads it.
struct Saved {
  explicit Saved(const std::string& path) : project("", false) {
    NWFileRead file(path.c_str());
    DStream stream(file);
    file.Read(&version, 4);
    file.Seek(0, 0);
    project.Load(stream);
  }
  int32_t version = 0;
  DProjectPic project;
};

// Clipboard data of the program's own format with these class bits.
inline void PutClipboard(uint32_t bits) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, 16);
  std::memcpy(GlobalLock(g), &bits, 4);
  GlobalUnlock(g);
  SetClipboardData(RegisterClipboardFormatA("KOVREL_Clipboard"), g);
  CloseClipboard();
}

using kovtest::WaitFor;

inline int Width(HWND w) {
  RECT r = {};
  GetWindowRect(w, &r);
  return r.right - r.left;
}

inline int ClientWidth(HWND w) {
  RECT r = {};
  GetClientRect(w, &r);
  return r.right;
}

}  // namespace kovscenario

#endif
