// The project window's block: its bytes, documents pasted into another project
// with their contents, and damaged or misfitting blocks, which leave nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "clipstream.h"
#include "consistencywalk.h"
#include "ddocumentclip.h"
#include "selecttest.h"

namespace {

using selecttest::SelectTest;

const char body[] = "Текст документа";

int32_t IntAt(const std::string& bytes, size_t at) {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

NCommon::NMemoryFile* FileOf(const std::string& bytes) {
  auto* file = new NCommon::NMemoryFile(0, 4096);
  if (!bytes.empty()) file->Write(bytes.data(), static_cast<int>(bytes.size()));
  file->Seek(0, 0);
  return file;
}

class DDocumentClipTest : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    alias = new DAliasPic("AL", symbol, package, "X=1");
    project->Insert(alias);
    text = new DTextDocPic("TXT", "");
    text->content.Write(body, static_cast<int>(sizeof body - 1));
    text->content.Seek(0, 0);
    project->Insert(text);
    target.reset(new DProjectPic("t", true));
  }
  void TearDown() override {
    set.RemoveAll();
    target.reset();
    SelectTest::TearDown();
  }
  static std::string Block(DContainerPic& document) {
    NCommon::NMemoryFile file(0, 4096);
    DDocumentClip::Write(file, document);
    return std::string(file.Data(), file.Length());
  }
  // The block read and pasted into the target: the pasted document, or null.
  DContainerPic* Paste(const std::string& bytes, bool* renamed = nullptr) {
    std::unique_ptr<NCommon::NMemoryFile> file(FileOf(bytes));
    DDocumentClip clip;
    if (clip.Read(*file) != DDocumentClip::Pasted) return nullptr;
    DContainerPic* copy = clip.Copy();
    bool r = clip.PasteInto(*target);
    if (renamed) *renamed = r;
    return copy;
  }

  DAliasPic* alias = nullptr;
  DTextDocPic* text = nullptr;
  std::unique_ptr<DProjectPic> target;
  DSelectorPic set;
};

TEST_F(DDocumentClipTest, SymbolBlockIsTheProjectThenTheSymbol) {
  project->modified = 1;
  std::string bytes = Block(*symbol);
  EXPECT_EQ(project->modified, 1);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x40\0\0\0", 4));
  // The project as its save writes it through a ClipStream, longer than a plain save by the references.
  NCommon::NMemoryFile clipped(0, 4096), plain(0, 4096);
  {
    ClipStream stream(clipped);
    project->Save(11, stream);
    DStream plainStream(plain);
    project->Save(11, plainStream);
  }
  std::string saved(clipped.Data(), clipped.Length());
  ASSERT_GT(bytes.size(), 4 + saved.size() + 5);
  EXPECT_EQ(bytes.substr(4, saved.size()), saved);
  EXPECT_GT(saved.size(), static_cast<size_t>(plain.Length()));
  // The symbol's line is unselected: its record ends with a null reference.
  EXPECT_NE(saved.find(std::string(5, '\0')), std::string::npos);
  size_t tail = 4 + saved.size();
  EXPECT_EQ(static_cast<uint8_t>(bytes[tail]), otSymbol);
  EXPECT_GT(IntAt(bytes, tail + 1), 0);
  // The symbol's own record, the same body the project part holds.
  std::string body = bytes.substr(tail + 5);
  EXPECT_NE(saved.find(body), std::string::npos);
}

TEST_F(DDocumentClipTest, DocumentsPasteWithTheirContents) {
  DContainerPic* pasted = Paste(Block(*symbol));
  ASSERT_TRUE(pasted);
  EXPECT_EQ(target->FindObject("SYM"), pasted);
  EXPECT_EQ(pasted->pinned, 1);
  auto* s = dynamic_cast<DSymbolPic*>(pasted);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->graphics.Count(), symbol->graphics.Count());
  EXPECT_EQ(s->pins.Count(), 2);

  auto* p = dynamic_cast<DPrtPic*>(Paste(Block(*package)));
  ASSERT_TRUE(p);
  EXPECT_STREQ(p->GetName(), "PKG");
  EXPECT_EQ(p->pins.Count(), package->pins.Count());

  // The alias brings its part; its symbol is the one already pasted.
  auto* a = dynamic_cast<DAliasPic*>(Paste(Block(*alias)));
  ASSERT_TRUE(a);
  EXPECT_STREQ(a->param.Text(), "X=1");
  ASSERT_TRUE(a->symbol && a->prt);
  EXPECT_EQ(a->symbol, s);
  EXPECT_EQ(a->prt, p);

  auto* t = dynamic_cast<DTextDocPic*>(Paste(Block(*text)));
  ASSERT_TRUE(t);
  ASSERT_EQ(t->content.Length(), static_cast<int>(sizeof body - 1));
  EXPECT_EQ(std::memcmp(t->content.Data(), body, sizeof body - 1), 0);

  // Sheets are not copied by the model: nothing comes.
  EXPECT_EQ(Paste(Block(*sheet)), nullptr);
  EXPECT_EQ(target->sheets.Count(), 0);
  EXPECT_EQ(target->symbols.Count(), 1);
  EXPECT_TRUE(kovtest::IsSound(*target));
}

TEST_F(DDocumentClipTest, TakenNameGivesWayToTheDefaultName) {
  std::string bytes = Block(*symbol);
  bool renamed = true;
  ASSERT_TRUE(Paste(bytes, &renamed));
  EXPECT_FALSE(renamed);
  DContainerPic* second = Paste(bytes, &renamed);
  ASSERT_TRUE(second);
  EXPECT_TRUE(renamed);
  EXPECT_STRNE(second->GetName(), "SYM");
  EXPECT_EQ(std::strncmp(second->GetName(), "Без имени ", std::strlen("Без имени ")), 0);
  EXPECT_EQ(target->symbols.Count(), 2);
}

TEST_F(DDocumentClipTest, SymbolWithASelectedLinePastes) {
  symbol->graphics[0]->Select(set);
  std::string bytes = Block(*symbol);
  DContainerPic* pasted = Paste(bytes);
  ASSERT_TRUE(pasted);
  auto* s = dynamic_cast<DSymbolPic*>(pasted);
  ASSERT_TRUE(s);
  for (DGraphObjectPic* g : s->graphics) EXPECT_EQ(g->selector, nullptr);
  EXPECT_EQ(symbol->graphics[0]->selector, &set);
  EXPECT_TRUE(kovtest::IsSound(*target));
}

TEST_F(DDocumentClipTest, MisfitAndDamagedBlocksLeaveNothing) {
  std::string bytes = Block(*symbol);
  std::string lines = bytes;
  const uint32_t graphBits = 0x1 | 0x4 | 0x100;
  std::memcpy(&lines[0], &graphBits, 4);
  {
    std::unique_ptr<NCommon::NMemoryFile> file(FileOf(lines));
    DDocumentClip clip;
    EXPECT_EQ(clip.Read(*file), DDocumentClip::Misfit);
  }
  // Every cut before the last record's index fails; the symbol's body is not read again.
  NCommon::NMemoryFile probe(0, 4096);
  {
    ClipStream stream(probe);
    project->Save(11, stream);
  }
  const size_t needed = 4 + probe.Length() + 5;
  for (size_t cut = 0; cut < needed; cut += (cut < 64 || cut + 64 > needed) ? 1 : 37) {
    std::unique_ptr<NCommon::NMemoryFile> file(FileOf(bytes.substr(0, cut)));
    DDocumentClip clip;
    EXPECT_THROW(clip.Read(*file), NCommon::NError) << cut;
    EXPECT_EQ(clip.Copy(), nullptr);
  }
  EXPECT_TRUE(Paste(bytes.substr(0, needed)));
  // The last record under the symbol's index but of another type.
  std::string wrong = bytes.substr(0, needed);
  wrong[needed - 5] = static_cast<char>(otPrt);
  std::unique_ptr<NCommon::NMemoryFile> file(FileOf(wrong));
  DDocumentClip clip;
  EXPECT_THROW(clip.Read(*file), NCommon::NError);
  EXPECT_EQ(target->symbols.Count(), 1);
  EXPECT_EQ(DDestroyGuard::Pending(), 0);
}

// A last record read on its own, an alias naming a symbol that nothing fills.
TEST_F(DDocumentClipTest, AliasNamingAnUnfilledSymbolIsRefused) {
  DProjectPic empty("", false);
  NCommon::NMemoryFile file(0, 4096);
  int32_t bits = ocAlias;
  file.Write(&bits, 4);
  {
    ClipStream stream(file);
    empty.Save(11, stream);
    DAliasPic loose("AL", nullptr, nullptr, "");
    stream << static_cast<uint8_t>(otAlias) << static_cast<int32_t>(-1);
    loose.Write(stream);
  }
  std::string bytes(file.Data(), file.Length());
  // The alias ends with its symbol's and its part's references.
  bytes[bytes.size() - 10] = static_cast<char>(otSymbol);
  const int32_t first = 1;
  std::memcpy(&bytes[bytes.size() - 9], &first, 4);
  std::unique_ptr<NCommon::NMemoryFile> in(FileOf(bytes));
  DDocumentClip clip;
  EXPECT_THROW(clip.Read(*in), NCommon::NError);
  EXPECT_EQ(clip.Copy(), nullptr);
  EXPECT_EQ(DDestroyGuard::Pending(), 0);
}

}  // namespace
