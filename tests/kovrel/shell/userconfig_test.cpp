// The user profile: the exact bytes of a first start, the masters' settings
// blocks matched by title, and damaged profiles.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "dlayermanager.h"
#include "kovtest.h"
#include "projectwriter.h"
#include "userconfig.h"

namespace {

using kovtest::Bytes;
using kovtest::Hex;

// Records what the profile asks of it; writes its tag as its block.
class TestMaster : public DBMaster {
 public:
  TestMaster(const char* title, int version, std::string tag = "")
      : DBMaster(title, version, nullptr, nullptr), tag(tag) {}
  // An empty tag writes nothing, so such a master takes no room in the settings.
  void SaveConfig(NCommon::NFile& f) override {
    if (throws) throw NCommon::NError(0, "master");
    if (!tag.empty()) f.Write(tag.data(), static_cast<int>(tag.size()));
  }
  // Logs the version handed over and the position in the file before reading, then the bytes
  // found. A result of "load 7 at 4 bb" shows at once that the version, the place and the block
  // are right.
  void LoadConfig(NCommon::NFile& f, int v) override {
    calls += "load " + std::to_string(v) + " at " + std::to_string(f.Pos());
    if (!tag.empty()) {
      std::string got(tag.size(), 0);
      f.Read(&got[0], static_cast<int>(got.size()));
      calls += " " + got;
    }
  }
  void DefaultConfig() override { calls += "default"; }
  std::string tag, calls;
  bool throws = false;
};

// Holds plain pointers to masters that are locals or members of the fixture, so the masters must
// outlive the list and the list must not delete them.
struct MasterList : NCommon::NPointerVector<DBMaster> {
  MasterList(std::initializer_list<DBMaster*> ms) : NCommon::NPointerVector<DBMaster>(40, 40) {
    for (DBMaster* m : ms) Add(m);
  }
};

Bytes SaveOf(UserConfig& c) {
  NCommon::NMemoryFile f(0, 4096);
  c.Save(f);
  return kovtest::Content(f);
}

void LoadInto(UserConfig& c, const Bytes& b) {
  NCommon::NMemoryFile f(0, 4096);
  kovtest::Fill(f, b);
  c.Load(f);
}

// Does no range check: at + n must not exceed the size of b, so tests assert the size first where
// it is in question.
Bytes Slice(const Bytes& b, size_t at, size_t n) { return Bytes(b.begin() + at, b.begin() + at + n); }

// Copies byte by byte because the offsets in a profile need not be aligned for an int32.
void Put32At(Bytes& b, size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); }

class Profile : public ::testing::Test {
 protected:
  // The layer manager is one global object whose colours SetDefaults of a profile changes, so they
  // are put back before another test runs.
  void TearDown() override { DLayerManager::man.SetDefaults(); }
  TestMaster root{"Корневой мастер", 0}, open{"Мастер открытых проектов", 0}, libs{"Мастер библиотек", 0},
      file{"Мастер из файла", 0};
  MasterList builtIn{&root, &open, &libs, &file};
};

// Offsets in a profile with k recent paths.
size_t EnvirAt(int k) { return 34 + 260 * k; }
// Skips the 53-byte environment block and the 216 bytes of default properties behind it.
size_t ShellAt(int k) { return EnvirAt(k) + 53 + 216; }
size_t KeysAt(int k) { return ShellAt(k) + 1524; }
// Counts an 8-byte header and eight keys of 8 bytes, so it holds only for a profile with the
// default keys.
size_t MastersAt(int k) { return KeysAt(k) + 8 + 64; }

TEST_F(Profile, FirstStartWritesEveryByteDetermined) {
  for (int k : {0, 1, 5}) {
    // Built over two kinds of garbage: nothing of the memory may reach the file.
    Bytes b, other;
    // After both rounds other holds the bytes built over 0xAA and b those built over 0x55. A byte
    // that was never set would differ between the two.
    for (unsigned char fill : {0xAA, 0x55}) {
      alignas(UserConfig) unsigned char room[sizeof(UserConfig)];
      std::memset(room, fill, sizeof room);
      UserConfig* c = new (room) UserConfig("C:\\Kovrel\\");
      c->masters = &builtIn;
      c->SetDefaults();
      for (int i = 0; i < k; ++i) c->AddPrevPath(("C:\\p" + std::to_string(i) + ".kvp").c_str());
      other = b;
      b = SaveOf(*c);
      // Placement new leaves destruction to the caller, and it must happen before room goes out of
      // scope.
      c->~UserConfig();
    }
    EXPECT_EQ(Hex(b), Hex(other));
    // For no paths: 34 + 269 + 1524 + 72 bytes up to the masters, then 8 + 4 * 268 for their table
    // and 4 for the settings length, 2983 in all. Each path adds 260.
    ASSERT_EQ(b.size(), 2983u + 260u * k) << k;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 22), "Kovrel Config V10 B061");
    EXPECT_EQ(Hex(Slice(b, 22, 12)), "05 00 00 00 0" + std::to_string(k) + " 00 00 00 00 00 00 00");
    EXPECT_EQ(Hex(Slice(b, EnvirAt(k), 53)),
              "46 00 00 00 00 00 00 00 64 00 00 00 F4 01 00 00 05 00 00 00 01 01 FF FF FF FF 01 01 00 00 00 "
              "01 01 01 64 00 00 00 01 01 01 00 00 00 00 05 00 00 00 A0 86 01 00");
    EXPECT_EQ(Hex(Slice(b, KeysAt(k), 72)),
              "08 00 00 00 1E 00 00 00 EB FF FF FF 6B 00 00 00 EF FF FF FF 6D 00 00 00 E7 FF FF FF C0 00 00 00 "
              "EE FF FF FF 6E 00 00 00 E4 FF FF FF 6C 00 00 00 F2 FF FF FF 6F 00 00 00 F6 FF FF FF 95 00 00 00 "
              "F8 FF FF FF 98 00 00 00");
    size_t m = MastersAt(k);
    EXPECT_EQ(Hex(Slice(b, m, 8)), "04 00 00 00 0A 00 00 00");
    const char* titles[] = {"Корневой мастер", "Мастер открытых проектов", "Мастер библиотек", "Мастер из файла"};
    for (int i = 0; i < 4; ++i) {
      // A master's record is 268 bytes: a 260-byte title, the offset of its block in the settings
      // and its version. These masters write no blocks, so each offset stays 0.
      size_t r = m + 8 + 268 * i;
      EXPECT_STREQ(reinterpret_cast<const char*>(&b[r]), titles[i]);
      EXPECT_EQ(Hex(Slice(b, r + 260, 8)), "00 00 00 00 00 00 00 00");
    }
    EXPECT_EQ(Hex(Slice(b, b.size() - 4, 4)), "00 00 00 00");
    if (k == 1) kovtest::WriteSeed("firststart.kcfg", b);
  }
}

TEST_F(Profile, DefaultsOfTheShellBlockAndTheLayerColours) {
  UserConfig c("C:\\K\\");
  // Set before SetDefaults to show that a work folder already chosen survives it.
  c.shell.workFolder = "D:\\work\\";
  c.SetDefaults();
  const UserShellConfig& s = c.shell;
  EXPECT_EQ(c.GetMax(), 5);
  EXPECT_STREQ(s.libraryFolder, "C:\\K\\Библиотеки\\");
  EXPECT_STREQ(s.templatesFolder, "C:\\K\\Шаблоны\\");
  EXPECT_STREQ(s.padSetFile, "C:\\K\\Библиотеки\\Набор контактных площадок.kvp");
  EXPECT_STREQ(s.padSetBoard, "Двусторонний набор");
  EXPECT_STREQ(s.workFolder, "D:\\work\\");
  // The unary plus hands EXPECT_EQ a value instead of a reference to the field, which a packed
  // block would not allow.
  EXPECT_EQ(+s.guidePosition, -1);
  EXPECT_EQ(+s.projectPosition, 400);
  EXPECT_EQ(+s.projectHideSeconds, 100);
  EXPECT_EQ(+s.grids[4].x, -1.0);
  EXPECT_EQ(+s.polygonClearance, 0.5);
  // The character is signed, so 0xF6 is -10 and is stored as F6 FF FF FF.
  EXPECT_EQ(c.keys[6].character, static_cast<signed char>('\xF6'));  // "ц"
  EXPECT_EQ(c.keys[6].command, 149);
  EXPECT_EQ(DLayerManager::man.pseudoColors, s.colors);
  EXPECT_EQ(DLayerManager::man.PseudoColor(-11 - 16), 0x646464);
  EXPECT_EQ(DLayerManager::man.PseudoColor(-11 - 6), 0xFFFFFF);
  // The field offsets of the stored block.
  Bytes b = SaveOf(c);
  size_t sh = ShellAt(0);
  // Single bytes and integers lie without padding: after the first byte come -1, then 400 (90 01)
  // and 100 (64), the positions and the seconds checked above.
  EXPECT_EQ(Hex(Slice(b, sh + 68, 17)), "01 FF FF FF FF 01 90 01 00 00 01 64 00 00 00 01 01");
  EXPECT_STREQ(reinterpret_cast<const char*>(&b[sh + 1142]), s.padSetFile);
  EXPECT_STREQ(reinterpret_cast<const char*>(&b[sh + 1402]), "Двусторонний набор");
  EXPECT_EQ(Hex(Slice(b, sh + 1434, 2)), "01 01");
}

TEST_F(Profile, LoadThenSaveGivesTheSameBytes) {
  UserConfig c("C:\\K\\");
  c.masters = &builtIn;
  c.SetDefaults();
  c.AddPrevPath("C:\\a.kvp");
  // This and the next line move away from the defaults, so a Load that skipped these fields would
  // be noticed.
  c.shell.maximized = 1;
  c.envir.smartKinds = 0x1234;
  Bytes b = SaveOf(c);
  // Another program folder shows that the paths come from the stored bytes and are not rebuilt
  // from the constructor's argument.
  UserConfig back("X:\\");
  back.masters = &builtIn;
  LoadInto(back, b);
  EXPECT_EQ(Hex(SaveOf(back)), Hex(b));
  EXPECT_EQ(root.calls, "load 0 at 0");
}

TEST_F(Profile, MastersGetTheirBlocksByTitleAndNewOnesTheirDefaults) {
  TestMaster a("A", 3, "aaaa"), b("B", 7, "bb"), c("C", 1, "c");
  MasterList written{&a, &b};
  UserConfig p("C:\\");
  p.masters = &written;
  p.SetDefaults();
  Bytes saved = SaveOf(p);
  // The settings are a length of 6 and the blocks in list order, so B's block starts at offset 4.
  EXPECT_EQ(Hex(Slice(saved, saved.size() - 10, 10)), "06 00 00 00 61 61 61 61 62 62");

  // A has gone, B has moved to the front and C is new: B must be found by title rather than by
  // place, and C, with no record, gets its defaults.
  MasterList now{&b, &c};
  UserConfig q("C:\\");
  q.masters = &now;
  LoadInto(q, saved);
  EXPECT_EQ(b.calls, "load 7 at 4 bb");
  EXPECT_EQ(c.calls, "default");
  Bytes next = SaveOf(q);
  size_t m = MastersAt(0);
  EXPECT_EQ(Hex(Slice(next, m, 4)), "02 00 00 00");
  EXPECT_STREQ(reinterpret_cast<const char*>(&next[m + 8]), "B");
  EXPECT_STREQ(reinterpret_cast<const char*>(&next[m + 8 + 268]), "C");
  // C's block follows the two bytes of B, hence offset 2, then version 1. Nothing of A is carried
  // into the new profile.
  EXPECT_EQ(Hex(Slice(next, m + 8 + 268 + 260, 8)), "02 00 00 00 01 00 00 00");
}

TEST_F(Profile, DamagedProfilesFailWithAnErrorAndTheDefaultsApply) {
  TestMaster a("A", 2, "xy");
  MasterList masters{&a};
  UserConfig good("C:\\");
  good.masters = &masters;
  good.SetDefaults();
  good.AddPrevPath("C:\\a.kvp");
  const Bytes saved = SaveOf(good);
  // recs points past the 8-byte header of the master table. With a single master, the settings
  // length follows its 268-byte record.
  const size_t keys = KeysAt(1), recs = MastersAt(1) + 8, settings = recs + 268;

  std::vector<std::pair<const char*, Bytes>> cases;
  // Each case is a fresh copy of the sound profile with one integer replaced, so a failure points
  // to that one check.
  auto change = [&](const char* what, size_t at, int32_t v) {
    Bytes b = saved;
    Put32At(b, at, v);
    cases.push_back({what, b});
  };
  Bytes sig = saved;
  sig[21] = '2';
  cases.push_back({"signature", sig});
  change("huge maximum", 22, 0x7fffffff);
  change("negative maximum", 22, -1);
  change("huge path count", 26, 0x7fffffff);
  change("huge key count", keys, 0x7fffffff);
  change("negative key count", keys, -5);
  change("huge master count", recs - 8, 0x10000000);
  change("negative master count", recs - 8, -1);
  // The settings hold only the two bytes "xy", so offset 3 lies beyond their end.
  change("offset past the settings", recs + 260, 3);
  change("negative offset", recs + 260, -1);
  change("huge settings length", settings, 0x7fffffff);
  change("negative settings length", settings, -2);
  Bytes title = saved;
  std::memset(&title[recs], 'T', 260);
  cases.push_back({"title without a zero", title});
  // Cuts the profile at each length from 0 to one byte short, so that the end of the data falls
  // inside every part once.
  for (size_t n = 0; n < saved.size(); ++n) cases.push_back({"truncated", Bytes(saved.begin(), saved.begin() + n)});

  for (auto& k : cases) {
    UserConfig c("C:\\");
    c.masters = &masters;
    bool thrown = false;
    // Only NError counts as a refusal. A std::bad_alloc from believing a huge count would escape
    // the handler and fail the test.
    try {
      LoadInto(c, k.second);
    } catch (const NCommon::NError&) {
      thrown = true;
    }
    EXPECT_TRUE(thrown) << k.first << " " << k.second.size();
    // A failed Load may already have read the path or the keys; SetDefaults has to clear such
    // remains, back to no paths and eight keys.
    c.SetDefaults();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.GetMax(), 5);
    EXPECT_EQ(c.keys.Count(), 8);
    EXPECT_STREQ(c.shell.padSetBoard, "Двусторонний набор");
  }
  kovtest::WriteSeed("profile.kcfg", saved);
}

TEST_F(Profile, StoredTextsEndInsideTheirFields) {
  UserConfig c("C:\\");
  c.SetDefaults();
  Bytes b = SaveOf(c);
  size_t sh = ShellAt(0);
  // Fills three text fields to their last byte, 260, 32 and 8 long, leaving no terminator in the
  // stored bytes. Load must end each text itself, which costs the last letter: 259, 31 and 7
  // remain.
  std::memset(&b[sh + 605], 'L', 260);
  std::memset(&b[sh + 1402], 'B', 32);
  std::memset(&b[EnvirAt(0) + 53 + 200], 'N', 8);
  UserConfig back("C:\\");
  LoadInto(back, b);
  EXPECT_EQ(std::string(back.shell.libraryFolder), std::string(259, 'L'));
  EXPECT_EQ(std::string(back.shell.padSetBoard), std::string(31, 'B'));
  EXPECT_EQ(std::string(back.defaultProp.netName), std::string(7, 'N'));
}

}  // namespace
