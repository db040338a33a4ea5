// Loading a project whose stored use counts are too low: the count of real
// users wins, so destroying one user never frees a document another still holds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "boardwriter.h"
#include "jointtest.h"
#include "projectwriter.h"

namespace {

// The stored count follows the document's name field; exactly one record may match.
void PatchUseCount(kovtest::Bytes& bytes, const char* name, int32_t from, int32_t to) {
  kovtest::Bytes field(DContainerPic::nameSize, 0);
  std::memcpy(field.data(), name, std::strlen(name));
  kovtest::PutInt(field, from);
  int hits = 0;
  for (size_t i = 0; i + field.size() <= bytes.size(); ++i) {
    if (std::memcmp(&bytes[i], field.data(), field.size()) != 0) continue;
    ++hits;
    kovtest::Bytes patched(field.begin(), field.begin() + DContainerPic::nameSize);
    kovtest::PutInt(patched, to);
    std::memcpy(&bytes[i], patched.data(), patched.size());
  }
  ASSERT_EQ(hits, 1) << name;
}

class StoredUseCountTest : public jointtest::JointTest {
 protected:
  std::unique_ptr<DProjectPic> Reload(const kovtest::Bytes& bytes) {
    std::unique_ptr<DProjectPic> loaded(new DProjectPic("v", false));
    LoadInto(*loaded, bytes);
    return loaded;
  }
  template <class T>
  static T* Find(DProjectPic& p, const char* name) {
    T* found = dynamic_cast<T*>(p.FindObject(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
};

TEST_F(StoredUseCountTest, AliasesKeepTheirSymbolWhenTheCountIsTooLow) {
  symbol->pinned = 0;
  project->Insert(new DAliasPic("A1", symbol, nullptr, ""));
  project->Insert(new DAliasPic("A2", symbol, nullptr, ""));
  ASSERT_EQ(symbol->useCount, 2);
  kovtest::Bytes bytes = SaveOf(*project);
  PatchUseCount(bytes, "SYM", 2, 1);

  std::unique_ptr<DProjectPic> loaded = Reload(bytes);
  DSymbolPic* s = Find<DSymbolPic>(*loaded, "SYM");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->useCount, 2);
  Find<DAliasPic>(*loaded, "A1")->Destroy();
  EXPECT_EQ(Find<DSymbolPic>(*loaded, "SYM"), s);
  EXPECT_EQ(s->useCount, 1);
  EXPECT_EQ(Find<DAliasPic>(*loaded, "A2")->symbol, s);
  SaveOf(*loaded);
}

TEST_F(StoredUseCountTest, CountsTooHighStay) {
  project->Insert(new DAliasPic("A1", symbol, nullptr, ""));
  kovtest::Bytes bytes = SaveOf(*project);
  PatchUseCount(bytes, "SYM", 1, 7);
  std::unique_ptr<DProjectPic> loaded = Reload(bytes);
  EXPECT_EQ(Find<DSymbolPic>(*loaded, "SYM")->useCount, 7);
}

TEST_F(StoredUseCountTest, PlacedSymbolsAndPartsKeepTheirDocuments) {
  symbol->pinned = 0;
  package->pinned = 0;
  Place(DPoint(0, 0), nullptr, nullptr, "D1");
  Place(DPoint(5000, 0), nullptr, nullptr, "D2");
  ASSERT_EQ(symbol->useCount, 2);
  const int32_t packageUses = package->useCount;  // two placed symbols, two placed parts
  ASSERT_EQ(packageUses, 4);
  kovtest::Bytes bytes = SaveOf(*project);
  // One placed symbol and its part going would drop each count to 0.
  PatchUseCount(bytes, "SYM", 2, 1);
  PatchUseCount(bytes, "PKG", 4, 2);

  std::unique_ptr<DProjectPic> loaded = Reload(bytes);
  DSymbolPic* s = Find<DSymbolPic>(*loaded, "SYM");
  DPrtPic* p = Find<DPrtPic>(*loaded, "PKG");
  DSheetPic* onSheet = Find<DSheetPic>(*loaded, "S1");
  ASSERT_TRUE(s && p && onSheet);
  EXPECT_EQ(s->useCount, 2);
  EXPECT_EQ(p->useCount, 4);
  ASSERT_EQ(onSheet->symbols.Count(), 2);
  onSheet->symbols[0]->Destroy();
  ASSERT_EQ(onSheet->symbols.Count(), 1);
  EXPECT_EQ(Find<DSymbolPic>(*loaded, "SYM"), s);
  EXPECT_EQ(Find<DPrtPic>(*loaded, "PKG"), p);
  EXPECT_EQ(s->useCount, 1);
  EXPECT_EQ(p->useCount, 2);
  SaveOf(*loaded);
}

// Two boards list one unpinned pad stack whose stored count says 1.
TEST_F(StoredUseCountTest, PadTablesKeepTheirPadStacks) {
  using namespace kovtest;
  ProjectFile11 file;
  file.lists[listParts] = {Owned(otPrt, 1, Prt11(GraphTop11("PAD", 1)))};
  file.lists[listBoards] = {Owned(otPlate, 2, Plate11(GraphTop11("B1"), {}, {{1, Ref(otPrt, 1)}})),
                            Owned(otPlate, 3, Plate11(GraphTop11("B2"), {}, {{1, Ref(otPrt, 1)}}))};
  std::unique_ptr<DProjectPic> loaded = Reload(file.Build());
  DPrtPic* pad = Find<DPrtPic>(*loaded, "PAD");
  DPlatePic* first = Find<DPlatePic>(*loaded, "B1");
  ASSERT_TRUE(pad && first);
  EXPECT_EQ(pad->useCount, 2);
  // Rebuilt from its parts and vias (none): the first table lets go of the pad.
  first->AccumUsedPads();
  EXPECT_EQ(Find<DPrtPic>(*loaded, "PAD"), pad);
  EXPECT_EQ(pad->useCount, 1);
  EXPECT_EQ(Find<DPlatePic>(*loaded, "B2")->padTable[0].pad, pad);
  SaveOf(*loaded);
}

}  // namespace
