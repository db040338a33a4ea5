// The selection block of the clipboard: its bytes, the round trip into another
// document, and damaged or misfitting blocks, which fail without a trace.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "clipstream.h"
#include "dnetcopyiterator.h"
#include "dselectionclip.h"
#include "selecttest.h"

namespace {

using selecttest::SelectTest;

// The memcpy lets the offset be unaligned, as at tail + 1. There is no range check, so at + 4 must
// not pass the end of bytes.
int32_t IntAt(const std::string& bytes, size_t at) {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

class DSelectionClipTest : public SelectTest {
 protected:
  // The symbol's line and one more, selected, reference point (1250, -1250).
  void SelectTwoLines() {
    DLineProp prop(0, 0, 0);
    second = new DLinePic(DPoint(0, 0), DPoint(200, 0), prop);
    symbol->Insert(second);
    // The loop runs after the insertion, so the set receives the symbol's own line and the new
    // one.
    for (DGraphObjectPic* g : symbol->graphics) g->Select(set);
    set.reserved[0] = 1250;
    set.reserved[1] = -1250;
  }
  // Writes what the set holds at the moment of the call, so later changes of the set leave an
  // earlier block as it was. The explicit length keeps the zero bytes inside a block.
  std::string Block(DOwnerPic* document) {
    NCommon::NMemoryFile file(0, 4096);
    DSelectionClip::Write(file, set, document);
    return std::string(file.Data(), file.Length());
  }
  // Reads bytes for the document; the result's selection count, or -1 for a
  // misfit, -2 for an error.
  int Paste(const std::string& bytes, DOwnerPic& document, DSelectionClip& clip) {
    NCommon::NMemoryFile file(0, 4096);
    // An empty string skips the write and gives Read an empty file. Otherwise the position stands
    // behind the written bytes, and the Seek brings it back to the mask.
    if (!bytes.empty()) file.Write(bytes.data(), static_cast<int>(bytes.size()));
    file.Seek(0, 0);
    try {
      DSelectionClip::Result r = clip.Read(file, document);
      if (r == DSelectionClip::Misfit) return -1;
      // -3 is a load that reported failure without throwing. The codes are negative so that they
      // cannot be taken for a selection count, where 0 is a valid result.
      if (r != DSelectionClip::Pasted) return -3;
      return clip.Selection()->Count();
    } catch (const NCommon::NError&) {
      // EXPECT and not ASSERT, since a fatal assertion needs a function returning void.
      EXPECT_EQ(clip.Selection(), nullptr);
      return -2;
    }
  }
  // The set is emptied before the base teardown runs, so no object is still selected in it by
  // then.
  void TearDown() override {
    set.RemoveAll();
    SelectTest::TearDown();
  }

  DSelectorPic set;
  DLinePic* second = nullptr;
};

TEST_F(DSelectionClipTest, TwoLinesOfASymbolGoIntoASheet) {
  SelectTwoLines();
  std::string bytes = Block(symbol);
  // 21 is the 8 bytes of mask and version plus the 13 of the final record, so something must lie
  // between them.
  ASSERT_GT(bytes.size(), 21u);
  EXPECT_EQ(IntAt(bytes, 0), static_cast<int32_t>(ocGraph));
  EXPECT_EQ(IntAt(bytes, 4), 11);
  // The last 13 bytes: the selection's record, under the index its first reference gave.
  size_t tail = bytes.size() - 13;
  // The 13 bytes are the type byte at tail and three 4-byte integers: the index at tail + 1 and
  // the reference point at tail + 5 and tail + 9.
  EXPECT_EQ(static_cast<uint8_t>(bytes[tail]), otSelector);
  int32_t index = IntAt(bytes, tail + 1);
  EXPECT_GT(index, 0);
  EXPECT_EQ(IntAt(bytes, tail + 5), 1250);
  EXPECT_EQ(IntAt(bytes, tail + 9), -1250);
  // A reference is the type byte and the index, 5 bytes. The search starts at 8, behind mask and
  // version. Without a match find returns npos, which is not below tail, so the check fails then
  // too.
  std::string reference(1, static_cast<char>(otSelector));
  reference.append(reinterpret_cast<const char*>(&index), 4);
  size_t firstReference = bytes.find(reference, 8);
  EXPECT_LT(firstReference, tail);
  // Unselected graphics carry a null reference.
  EXPECT_NE(bytes.find(std::string(5, '\0'), 8), std::string::npos);

  DSelectionClip clip;
  ASSERT_EQ(Paste(bytes, *sheet, clip), 2);
  std::unique_ptr<DSelectorPic> pasted(clip.TakeSelection());
  std::unique_ptr<DProjectPic> pastedProject(clip.TakeProject());
  EXPECT_EQ(pasted->reserved[0], 1250);
  EXPECT_EQ(pasted->reserved[1], -1250);
  for (int i = 0; i < pasted->Count(); ++i) {
    EXPECT_EQ(pasted->At(i)->GetObjType(), otLine);
    EXPECT_EQ(pasted->At(i)->GetProject(), pastedProject.get());
  }
  // The sum does not depend on which line was restored first: the symbol's line ends at x 300, the
  // added one at 200.
  EXPECT_EQ(pasted->At(0)->GetOverRect().x2 + pasted->At(1)->GetOverRect().x2, 300 + 200);
  // Locals die in reverse order, so pastedProject would go before pasted. The reset drops the
  // selection while its objects still exist.
  pasted.reset();
}

// Another window's selection is named by its objects but never written: the
// copy goes on, and the paste gathers only the copied objects.
TEST_F(DSelectionClipTest, ASelectionOfAnotherWindowDoesNotStopTheCopy) {
  SelectTwoLines();
  DSelectorPic other;
  DLinePic* elsewhere = Line("E", DPoint(0, 0), DPoint(100, 0));
  elsewhere->Select(other);
  std::string bytes;
  ASSERT_NO_THROW(bytes = Block(symbol));
  DSelectionClip clip;
  EXPECT_EQ(Paste(bytes, *sheet, clip), 2);
  other.RemoveAll();
}

// A select mode whose clipboard is a string holding the block.
class ClipSelectMode : public DSelectMode {
 public:
  using DSelectMode::DSelectMode;
  DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy) override {
    return new DNetCopyIterator(target, document, DPoint(dx, dy));
  }
  void CopyClipboard() override {
    NCommon::NMemoryFile file(0, 4096);
    DSelectionClip::Write(file, selection, document);
    clipboard.assign(file.Data(), file.Length());
  }
  // A misfit or a reported failure returns false before copySource and pasteProject are touched;
  // an NError passes on to the caller. On success both are taken out of clip, which is a local, so
  // that they last until the placing click.
  bool PasteClipboard() override {
    NCommon::NMemoryFile file(0, 4096);
    file.Write(clipboard.data(), static_cast<int>(clipboard.size()));
    file.Seek(0, 0);
    DSelectionClip clip;
    if (clip.Read(file, *document) != DSelectionClip::Pasted) return false;
    copySource = clip.TakeSelection();
    pasteProject = clip.TakeProject();
    return true;
  }
  std::string clipboard;
};

TEST_F(DSelectionClipTest, CopyPasteAndClickPlaceTheCopiesUnselected) {
  Line("L", DPoint(1260, -1260), DPoint(2000, -1260));
  Wire("W", "XN5", DPoint(1260, 0), DPoint(2000, 0));
  kovtest::FakeViewer window;
  window.document = sheet;
  window.grid = DPoint(250, 250);
  auto* clipMode = new ClipSelectMode(&window, sheet);
  window.SetSelectMode(clipMode);
  clipMode->SelectAll();
  clipMode->KeyCommand(DK_COPY, context);
  ASSERT_FALSE(clipMode->clipboard.empty());
  // The clipboard is filled once, before the loop, so round 2 pastes the original pair again and
  // not the copies of round 1.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    clipMode->KeyCommand(DK_PASTE, context);
    ASSERT_EQ(clipMode->state, DSelectMode::stPaste);
    // The copied objects start at x 1260 and y -1260, which the grid step of 250 brings to 1250
    // and -1250.
    EXPECT_EQ(clipMode->first, DPoint(1250, -1250));
    clipMode->MovePoint(DPoint(1250, 750), context);
    // In round 2 the last move stands at y 750 but the click at 1500, so the placing must follow
    // the click.
    clipMode->EnterPoint(DPoint(1250, 750 * round), context);
    EXPECT_EQ(clipMode->state, DSelectMode::stNone);
    EXPECT_EQ(clipMode->selection.Count(), 0);
    EXPECT_EQ(clipMode->copySource, nullptr);
    EXPECT_EQ(clipMode->pasteProject, nullptr);
    EXPECT_EQ(sheet->graphics.Count(), 1 + round);
    // The shift is the click minus the reference point. Round 1 gives 750 + 1250 = 2000 and y1 =
    // 740; round 2 gives 1500 + 1250 = 2750 and y1 = 1490.
    EXPECT_EQ(sheet->graphics[round]->GetOverRect().y1, -1260 + 2000 + 750 * (round - 1));
    EXPECT_EQ(sheet->nets.Count(), 1 + round);
  }
  EXPECT_EQ(ActionName(), "Вставка из кармана");
}

TEST_F(DSelectionClipTest, DamagedAndMisfittingBlocksFailCleanly) {
  SelectTwoLines();
  std::string good = Block(symbol);
  size_t tail = good.size() - 13;
  // Patches a copy at the same length, so a case differs from the good block in one integer only.
  auto withInt = [&](size_t at, int32_t v) {
    std::string b = good;
    std::memcpy(&b[at], &v, 4);
    return b;
  };
  // A final record that is a line, not a selection.
  std::string lineLast;
  {
    NCommon::NMemoryFile file(0, 4096);
    int32_t mask = ocGraph;
    file.Write(&mask, 4);
    ClipStream stream(file);
    project->Save(11, stream);
    stream.WriteObject(second);
    lineLast.assign(file.Data(), file.Length());
  }
  // A pin selected, the mask saying graphics only.
  std::string hiddenPin;
  {
    // The set is emptied first so that the pin is selected alone. The sheet accepts ocGraph, so
    // the misfit has to be found on the selected object and not on the mask.
    set.RemoveAll();
    symbol->pins[0]->Select(set);
    hiddenPin = Block(symbol);
    int32_t mask = ocGraph;
    std::memcpy(&hiddenPin[0], &mask, 4);
    set.RemoveAll();
  }
  std::string versionTen = withInt(4, 10);
  // The cut at tail + 7 leaves the type byte, the index and two bytes of the first coordinate. An
  // index that is taken (1) or far out of range (1 << 30) is an error, while -7 is accepted and
  // gives a pasted selection with nothing in it, hence 0.
  struct Case {
    const char* what;
    std::string bytes;
    int result;
  } cases[] = {
      {"empty", "", -2},
      {"the mask cut", good.substr(0, 3), -2},
      {"a mask the sheet refuses", withInt(0, ocSymPin), -1},
      {"a pin hidden by the mask", hiddenPin, -1},
      {"cut inside the project", good.substr(0, good.size() / 2), -2},
      {"cut before the final record", good.substr(0, tail), -2},
      {"cut inside the final record", good.substr(0, tail + 7), -2},
      {"the final record names a filled entry", withInt(tail + 1, 1), -2},
      {"the final record under a far index", withInt(tail + 1, 1 << 30), -2},
      {"the final record with a negative index", withInt(tail + 1, -7), 0},
      {"the final record is a line", lineLast, -2},
      {"an old version", versionTen, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DSelectionClip clip;
    EXPECT_EQ(Paste(c.bytes, *sheet, clip), c.result);
    // Only a successful paste is sure to leave something here; deleting a null pointer does
    // nothing. The selection goes before the project that owns its objects.
    delete clip.TakeSelection();
    delete clip.TakeProject();
  }
  // Every cut of the block fails as an error, never otherwise.
  for (size_t n = 0; n < good.size(); n += 7) {
    DSelectionClip clip;
    ASSERT_EQ(Paste(good.substr(0, n), *sheet, clip), -2) << n;
  }
  // A selection reference that names a document instead.
  size_t at = good.find(std::string(1, static_cast<char>(otSelector)), 8);
  ASSERT_LT(at, tail);
  std::string notASet = good;
  notASet[at] = static_cast<char>(otSymbol);
  DSelectionClip clip;
  EXPECT_EQ(Paste(notASet, *sheet, clip), -2);
  // A load that reported its own failure keeps nothing either.
  struct Refusing : DSelectionClip {
    // Returns false without throwing, which is the way to reach the -3 of Paste.
    bool LoadProject(DProjectPic&, DStream&) override { return false; }
  } refusing;
  EXPECT_EQ(Paste(good, *sheet, refusing), -3);
  EXPECT_EQ(refusing.Selection(), nullptr);
  EXPECT_EQ(refusing.TakeProject(), nullptr);
}

}  // namespace

namespace {

TEST(DSelectionClipPicture, SizeAtTheWindowScaleCappedAtTheLongerSide) {
  // The area is the rectangle grown by 10 on each side, and 10 pixels are added after scaling:
  // (980 + 20) / 10 + 10 = 110. When the longer side would pass 4096 the scale rises: 1000020 /
  // 4086 is about 244.7, and 500020 / 244.7 + 10 gives 2053.
  struct Case {
    DRect rect;
    double scale;
    int width, height;
  } cases[] = {
      {{0, 0, 980, 480}, 10, 110, 60},
      {{-10, -10, -10, -10}, 1, 30, 30},
      {{0, 0, 1000000, 500000}, 1, 4096, 2053},
      {{0, 0, 200, 5000000}, 2, 10, 4096},
      {{-2147483647, -2147483647, 2147483647, 2147483647}, 0.5, 4096, 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rect.x2);
    DSelectionClip::Picture p = DSelectionClip::PictureOf(c.rect, c.scale);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_GE(p.scale, c.scale);
    // -2147483647 - 10 does not fit 32 bits, so the edge stops at the lowest int. That value is
    // spelled as a subtraction because 2147483648 is no int literal.
    EXPECT_EQ(p.area.x1, c.rect.x1 == -2147483647 ? -2147483647 - 1 : c.rect.x1 - 10);
  }
}

}  // namespace

namespace {

// A pin of the symbol and a pad of the package, each pasted into its own
// document and placed; the documents and the project then close.
TEST_F(DSelectionClipTest, PinsPasteIntoTheirSymbolAndPackage) {
  // The count is asked first so that an empty package gives a null pointer, caught by the ASSERT
  // below, and not an access to a missing element.
  DGraphObjectPic* pins[] = {symbol->pins[0], package->pins.Count() ? package->pins[0] : nullptr};
  DOwnerPic* documents[] = {symbol, package};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(pins[i]);
    kovtest::FakeViewer window;
    window.document = documents[i];
    window.grid = DPoint(250, 250);
    auto* clipMode = new ClipSelectMode(&window, documents[i]);
    window.SetSelectMode(clipMode);
    pins[i]->Select(clipMode->selection);
    clipMode->KeyCommand(DK_COPY, context);
    clipMode->KeyCommand(DK_PASTE, context);
    ASSERT_EQ(clipMode->state, DSelectMode::stPaste);
    // No MovePoint comes before this click, so placing must work from the click alone.
    clipMode->EnterPoint(DPoint(1000, 1000), context);
    EXPECT_EQ(clipMode->state, DSelectMode::stNone);
  }
  EXPECT_EQ(symbol->pins.Count(), 3);
  EXPECT_EQ(package->pins.Count(), 3);
}

}  // namespace
