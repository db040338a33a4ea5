// The user profile in memory and its file.
#include "userconfig.h"

#include <cstring>
#include <initializer_list>

#include "dlayermanager.h"

using NCommon::NError;
using NCommon::NFile;
using NCommon::NMemoryFile;
using NCommon::ReadFileError;

// The 22 characters go to the file without the closing zero. Load compares them in full, so a
// change to the stored layout needs a new text here, or old files would be read with the wrong
// layout.
const char UserConfig::signature[signatureSize + 1] = "Kovrel Config V10 B061";
UserConfig* UserConfig::current = nullptr;

namespace {
const char* const kModule = "userconfig";
enum { errMasterName = 101, errMasterOffset = 102 };

// "л" "п" "з" "о" "д" "т" "ц" "ш" as signed 1251 bytes.
const WKeyCommand defaultKeys[] = {{-21, 107}, {-17, 109}, {-25, 192}, {-18, 110},
                                   {-28, 108}, {-14, 111}, {-10, 149}, {-8, 152}};

const int32_t defaultColors[UserShellConfig::colorCount] = {
    0x000000, 0x00C8C8, 0x969696, 0x000000, 0x000000, 0x00FFFF, 0xFFFFFF, 0x1E1E1E, 0, 0, 0, 0, 0, 0, 0, 0, 0x646464};

// The blocks are stored as they lie in memory.
template <class T>
void ReadRaw(NFile& f, T& block) {
  f.Read(&block, sizeof block);
}
template <class T>
void WriteRaw(NFile& f, const T& block) {
  f.Write(&block, sizeof block);
}

// A stored text is cut inside its field whatever the bytes were.
template <int N>
void Terminate(NCommon::NConstString<N>& s) {
  // For N = 260 the last byte, index 259, becomes zero, so a damaged field costs at most its tail
  // and text calls stop inside it.
  s.text[N - 1] = 0;
}
}  // namespace

UserConfig::UserConfig(const char* folder)
    : NConfig(recentMax), keys(keyRoom, keyRoom), masters(nullptr), programFolder(folder) {
  std::memset(static_cast<void*>(&shell), 0, sizeof shell);
}

UserConfig::~UserConfig() {
  // The layer manager keeps the address of shell.colors, not a copy, so it has to let go before
  // the array dies. The comparison leaves the table of another profile alone.
  if (DLayerManager::man.pseudoColors == shell.colors) DLayerManager::man.SetPseudoColors(nullptr, 0);
  if (current == this) current = nullptr;
}

void UserConfig::SetDefaults() {
  paths.Flush();
  if (max != recentMax) {
    paths.Resize(recentMax);
    max = recentMax;
  }
  // nextComponent is carried around the reset of the block, as the work folder is further down.
  int32_t nextComponent = envir.nextComponent;
  envir.SetDefaults();
  envir.nextComponent = nextComponent;

  keys.Flush();
  keys.SetDelta(keyRoom);
  for (const WKeyCommand& k : defaultKeys) keys.Add(k);

  // The work folder has to be copied out before the block is zeroed. The last project is not kept
  // and ends up empty.
  NCommon::NConstString<260> work = shell.workFolder;
  std::memset(static_cast<void*>(&shell), 0, sizeof shell);
  shell.workFolder = work;
  std::memcpy(shell.colors, defaultColors, sizeof shell.colors);
  // Load later fills the same array in place, so the manager sees the loaded colours without
  // another call.
  DLayerManager::man.SetPseudoColors(shell.colors, UserShellConfig::colorCount);
  shell.guideShown = 1;
  shell.guidePosition = -1;
  shell.projectShown = 1;
  shell.projectPosition = 400;
  shell.projectAutoHide = 1;
  shell.projectHideSeconds = 100;
  shell.showGrid = 1;
  shell.snapToGrid = 1;
  // No separator is added: "C:\Kovrel\" gives "C:\Kovrel\Библиотеки\", which is why programFolder
  // must end in a backslash.
  shell.libraryFolder = programFolder.Text();
  shell.libraryFolder.Append("Библиотеки\\");
  shell.templatesFolder = programFolder.Text();
  shell.templatesFolder.Append("Шаблоны\\");
  shell.lineWidthStep = 0.5;
  shell.textHeightStep = 0.5;
  shell.maximized = 0;
  shell.padSetFile = programFolder.Text();
  shell.padSetFile.Append("Библиотеки\\Набор контактных площадок.kvp");
  shell.padSetBoard = "Двусторонний набор";
  shell.autoPads = 1;
  shell.backupOnSave = 1;
  // Zeroed entries would count as used grids, since a negative x is what marks an empty one.
  for (UserGridStep& g : shell.grids) {
    g.x = -1.0;
    g.y = 0.0;
  }
  shell.polygonClearance = 0.5;
}

void UserConfig::Save(NFile& f) {
  f.Write(signature, signatureSize);
  NConfig::Save(f);
  WriteRaw(f, envir);
  WriteRaw(f, defaultProp);
  WriteRaw(f, shell);
  keys.Write(f);

  // Without a master list the record table and the settings stream are still written, empty, so
  // Load finds the same sequence of parts.
  int count = masters ? masters->Count() : 0;
  NMemoryFile settings(settingsStep, settingsStep);
  NCommon::NVector<DMasterConfig> records(count, masterStep);
  for (int i = 0; i < count; ++i) {
    DBMaster* m = masters->At(i);
    DMasterConfig r;
    // The whole record goes to the file, so the bytes behind a short name are cleared first.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.name = m->title;
    // The offset is taken before the master writes: if the first one stores 40 bytes, the offsets
    // are 0 and 40.
    r.offset = settings.Length();
    r.version = m->version;
    records.Add(r);
    m->SaveConfig(settings);
  }
  // The blocks were gathered in memory because the records, which need their offsets, come first
  // in the file.
  records.Write(f);
  settings.SaveTo(f);
}

// Reads the parts in the order Save writes them, straight into the members. An error midway
// therefore leaves a mix of old and new settings.
void UserConfig::Load(NFile& f) {
  char stored[signatureSize];
  f.Read(stored, signatureSize);
  if (std::memcmp(stored, signature, signatureSize) != 0) throw NError(0, "Неверный файл конфигурации");
  NConfig::Load(f);
  ReadRaw(f, envir);
  ReadRaw(f, defaultProp);
  Terminate(defaultProp.netName);
  ReadRaw(f, shell);
  for (NCommon::NConstString<260>* s :
       {&shell.lastProject, &shell.workFolder, &shell.libraryFolder, &shell.templatesFolder, &shell.padSetFile})
    Terminate(*s);
  Terminate(shell.padSetBoard);
  keys.Read(f);

  NCommon::NVector<DMasterConfig> records(0, masterStep);
  records.Read(f);
  NMemoryFile settings(0, settingsStep);
  settings.LoadFrom(f);
  for (const DMasterConfig& r : records) {
    // A name is a search key, so one without a closing zero is refused, not cut.
    if (!std::memchr(r.name.text, 0, sizeof r.name.text)) throw ReadFileError(errMasterName, kModule);
    // An offset equal to the length is valid: it belongs to a last master that stored nothing.
    if (r.offset < 0 || r.offset > settings.Length()) throw ReadFileError(errMasterOffset, kModule);
  }

  int count = masters ? masters->Count() : 0;
  for (int i = 0; i < count; ++i) {
    DBMaster* m = masters->At(i);
    // Masters are matched by title, not position, so their order may change between runs. With
    // duplicate names the first record wins, and a record without a master is gone after the next
    // Save.
    const DMasterConfig* found = nullptr;
    for (const DMasterConfig& r : records)
      if (r.name == (m->title ? m->title : "")) {
        found = &r;
        break;
      }
    if (found) {
      settings.Seek(found->offset, 0);
      // The record holds no block length; the master must know from the version how much to read.
      m->LoadConfig(settings, found->version);
    } else {
      // A master that the file does not know yet starts with its own defaults.
      m->DefaultConfig();
    }
  }
}
