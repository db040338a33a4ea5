// The object stream: framing bytes, reference indexes, forward references, the
// version-10 remap and a corpus of hostile streams.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dbasepic.h"
#include "dcontainerpic.h"
#include "dlinepic.h"
#include "downerpic.h"
#include "dprojectpic.h"
#include "dselectorpic.h"
#include "dstream.h"
#include "dsymbolpic.h"
#include "dvector.h"
#include "kovtest.h"

using kovtest::Bytes;
using kovtest::Hex;

namespace {

// Builds object streams byte by byte and checks what the reader and writer make of them. A record
// starts with a type byte and a four-byte index; an owned record adds the body, a reference ends
// there. The first mention of an object fixes its index, and a reference read before its owned
// record gives a blank that the record fills later. EndRead closes the reading and refuses blanks
// still unfilled, except of the class the caller allows. Streams of version 10 carry only a
// four-byte type number, which is mapped to the present ones.
Bytes Ref(uint8_t type, int32_t index) {
  Bytes b{type};
  kovtest::PutInt(b, index);
  return b;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

Bytes Int(int32_t v) {
  Bytes b;
  kovtest::PutInt(b, v);
  return b;
}

Bytes Owned(uint8_t type, int32_t index, const Bytes& body) { return Cat({Ref(type, index), body}); }

// The body of a selection: its reference point.
const Bytes kSelectorBody(8, 0);

// The body of a symbol named "U1", as the symbol itself writes it.
Bytes SymbolBody() {
  DSymbolPic symbol;
  symbol.StoreName("U1");
  NCommon::NMemoryFile f(0, 256);
  DStream s(f);
  s.WriteObject(&symbol);
  Bytes all = kovtest::Content(f);
  // Skips the five bytes of frame, so that tests can put the body behind a type and index of their
  // own.
  return Bytes(all.begin() + 5, all.end());
}

// An object whose type number has a zero low byte.
class Odd : public DBasePic {
 public:
  // The frame keeps only one byte of the type. 0x100 would be stored as 0, the type of a null
  // reference, so the writer has to refuse it.
  int GetObjType() override { return 0x100; }
  unsigned GetClass() const override { return 0; }
  DBasePic* Copy() override { return new Odd; }
};

}  // namespace

TEST(DStreamTest, NullReferenceAndNonReferableObject) {
  NCommon::NMemoryFile f(0, 64);
  DStream s(f);
  s.WritePtr(nullptr);
  DLinePic line;
  s.WriteObject(&line);
  Bytes b = kovtest::Content(f);
  ASSERT_GE(b.size(), 10u);
  // Null is five zero bytes. The line is of a kind that cannot be referred to, so its index is -1
  // and it takes no place in the table.
  EXPECT_EQ(Hex(Bytes(b.begin(), b.begin() + 10)), "00 00 00 00 00 01 FF FF FF FF");
  EXPECT_EQ(s.Find(nullptr), 0);
  // Entry 0 stands for null from the start, so real objects are numbered from 1.
  EXPECT_EQ(s.table.Count(), 1);
}

TEST(DStreamTest, FirstMentionFixesTheIndex) {
  NCommon::NMemoryFile f(0, 64);
  DStream s(f);
  DSelectorPic a, b, c;
  s.WritePtr(&a);
  s.WritePtr(&b);
  s.WritePtr(&a);
  s.WriteObject(&a);
  s.WriteObject(&c);
  s.WritePtr(&c);
  // Indexes follow the first mention, whether as reference or as owned record: a gets 1, b gets 2
  // and c gets 3. The owned record of a repeats index 1 from its earlier reference.
  Bytes want =
      Cat({Ref(34, 1), Ref(34, 2), Ref(34, 1), Owned(34, 1, kSelectorBody), Owned(34, 3, kSelectorBody), Ref(34, 3)});
  EXPECT_EQ(Hex(kovtest::Content(f)), Hex(want));
  EXPECT_EQ(s.Find(&b), 2);
}

TEST(DStreamTest, WritingRefusesWhatCannotBeFramed) {
  NCommon::NMemoryFile f(0, 64);
  DStream s(f);
  DLinePic line;
  Odd odd;
  EXPECT_NERROR(s.WritePtr(&line), 0, "DStream::WritePtr");
  EXPECT_NERROR(s.WriteObject(nullptr), 0, "DStream::WriteObject");
  EXPECT_NERROR(s.WriteObject(&odd), 0, "DStream::WriteObject obj id invalid");
  // Each refusal must come before the first byte goes out, or the stream would be left with half a
  // frame.
  EXPECT_EQ(f.Length(), 0);
}

TEST(DStreamTest, ForwardReferenceIsFilledByTheOwnedRecord) {
  NCommon::NMemoryFile f(0, 256);
  kovtest::Fill(f, Cat({Ref(14, 5), Owned(14, 5, SymbolBody()), Ref(14, 5)}));
  DStream s(f);
  DProjectPic project("", false);
  DBasePic* blank = s.ReadPtr();
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->GetObjType(), otSymbol);
  // Index 5 as the first mention stretches the table to six entries; 1 to 4 stay empty until
  // something claims them.
  ASSERT_EQ(s.table.Count(), 6);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(s.table[i], nullptr);
  DBasePic* read = s.ReadObject(&project);
  // The record fills the blank in place, so pointers handed out earlier stay valid.
  EXPECT_EQ(read, blank);
  EXPECT_EQ(read->owner, &project);
  EXPECT_STREQ(dynamic_cast<DContainerPic*>(read)->GetName(), "U1");
  EXPECT_EQ(s.ReadPtr(), read);
  // A write through the same stream names what was read by its index.
  EXPECT_EQ(s.Find(read), 5);
  DSelectorPic fresh;
  // Reading and writing share one table, so a new object gets the next free index after 5, and
  // asking for it does not disturb the others.
  EXPECT_EQ(s.Find(&fresh), 6);
  EXPECT_EQ(s.Find(read), 5);
  s.EndRead();
  // The test frees the symbol itself, so the link to the project is cut first.
  read->owner = nullptr;
  DBasePic::Dispose(read);
}

TEST(DStreamTest, OwnedRecordFirstThenReference) {
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, Cat({Owned(34, 1, kSelectorBody), Ref(34, 1), Ref(0, 0)}));
  DStream s(f);
  DBasePic* set = s.ReadObject(nullptr);
  EXPECT_EQ(s.ReadPtr(), set);
  EXPECT_EQ(s.ReadPtr(), nullptr);
  s.EndRead();
  DBasePic::Dispose(set);
}

TEST(DStreamTest, OwnedTypeNumbersOutsideTheTableFail) {
  // Two kinds of bad type: 7 and 23 lie within the range of numbers but have no class to build,
  // while 0 and 39 lie outside it and are refused by the stream itself.
  struct Case {
    uint8_t type;
    const char* text;
  } cases[] = {
      {7, "DBasePic::Build: Тип объекта не поддерживается."},
      {23, "DBasePic::Build: Тип объекта не поддерживается."},
      {0, "DStream::ReadObject: Неверный id объекта"},
      {39, "DStream::ReadObject: Неверный id объекта"},
  };
  for (const Case& c : cases) {
    NCommon::NMemoryFile f(0, 64);
    kovtest::Fill(f, Owned(c.type, -1, Bytes(16, 0)));
    DStream s(f);
    EXPECT_NERROR(s.ReadObject(nullptr), 0, c.text);
  }
}

TEST(DStreamTest, Version10Remap) {
  // Old numbers 8 and 10 are ambiguous and depend on the owner, a board or a sheet. Others map by
  // number alone: 11 gives 13 and 30 gives 32. Numbers outside the old range give -1.
  struct Case {
    int old;
    int ownerType;
    int want;
  } cases[] = {
      {0, 0, 0},
      {1, 0, 1},
      {7, 0, 7},
      {9, 0, 9},
      {8, otPlateNet, otTrase},
      {8, otSheetNet, otWire},
      {10, otPlate, otPlateNet},
      {10, otSheet, otSheetNet},
      {11, 0, 13},
      {18, 0, 20},
      {19, 0, otTextDoc},
      {20, 0, 22},
      {30, 0, 32},
      {31, 0, 36},
      {32, 0, -1},
      {-1, 0, -1},
      {1000, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(DStream::MapVersion10(c.old, c.ownerType), c.want) << c.old;

  for (int old : {32, -1, 0x7fffffff}) {
    NCommon::NMemoryFile f(0, 64);
    kovtest::Fill(f, Int(old));
    DStream s(f);
    s.version = 10;
    EXPECT_NERROR(s.ReadObject(nullptr), 0, "DStream::ReadObject: Неверный id объекта");
  }
  // Through ReadObject the owner's type decides: a board net reads a trace, a
  // sheet net a wire. The padding stands for old bodies.
  for (int ownerType : {otPlateNet, otSheetNet}) {
    DBasePic* built = DBasePic::Build(ownerType, nullptr);
    DOwnerPic* owner = dynamic_cast<DOwnerPic*>(built);
    ASSERT_NE(owner, nullptr);
    NCommon::NMemoryFile g(0, 512);
    // An old record has no index: the body follows the type number at once.
    kovtest::Fill(g, Cat({Int(8), Bytes(256, 0)}));
    DStream old(g);
    old.version = 10;
    DBasePic* read = old.ReadObject(owner);
    EXPECT_EQ(read->GetObjType(), ownerType == otPlateNet ? otTrase : otWire);
    EXPECT_EQ(read->owner, owner);
    read->owner = nullptr;
    DBasePic::Dispose(read);
    DBasePic::Dispose(built);
  }
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, Int(31));
  DStream s(f);
  s.version = 10;
  // 31 maps to the valid number 36, so it passes the stream's range check and fails only where the
  // object is built.
  EXPECT_NERROR(s.ReadObject(nullptr), 0, "DBasePic::Build: Тип объекта не поддерживается.");
}

TEST(DStreamTest, BlankSelectionsMayStayWhenTheCallerAllowsThem) {
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, Ref(34, 1));
  DStream s(f);
  ASSERT_NE(s.ReadPtr(), nullptr);
  // The blank selection was never filled. Naming its class lets it pass; for a blank of another
  // class EndRead would fail.
  s.EndRead(ocSelector);
  // The stream frees the blank when it ends.
}

// Hostile streams: `refs` leading references, a vector of objects, trailing
// references to the end, then EndRead. Each must fail with an NError, free
// everything it built (the leak checker watches) and never read out of bounds.
TEST(DStreamTest, HostileStreamsFailCleanly) {
  const char* badId = "DStream::ReadObject: Неверный id объекта";
  const char* cannot = "DStream::ReadObject: Не могу создать объект";
  Bytes sym = SymbolBody();
  // Three bytes short, so reading breaks off when the blank symbol is already partly filled.
  Bytes cut(sym.begin(), sym.end() - 3);
  // The expected text tells where a stream is stopped. After index 1, a trailing reference to 2 is
  // accepted as a blank and fails only in EndRead, while one to 3 is refused at once.
  struct Case {
    const char* what;
    int refs;
    Bytes bytes;
    const char* text;  // null: any NError
  } cases[] = {
      {"huge reference index", 1, Cat({Ref(34, 0x7fffffff), Int(0)}), badId},
      {"huge owned index", 0, Cat({Int(1), Owned(34, 0x7ffffff0, kSelectorBody)}), badId},
      {"negative reference index", 1, Cat({Ref(34, -5), Int(0)}), badId},
      {"duplicate owned index", 0, Cat({Int(2), Owned(34, 1, kSelectorBody), Owned(34, 1, kSelectorBody)}), badId},
      {"owned record of another class", 1, Cat({Ref(34, 1), Int(1), Owned(14, 1, sym)}), badId},
      {"owned index 0", 0, Cat({Int(1), Owned(34, 0, kSelectorBody)}), cannot},
      {"truncated selection body", 0, Cat({Int(1), Owned(34, 1, Bytes(4, 0))}), nullptr},
      {"truncated symbol filling a blank", 2, Cat({Ref(14, 1), Ref(18, 2), Int(1), Owned(14, 1, cut)}), nullptr},
      {"unfilled forward reference", 1, Cat({Ref(14, 1), Int(1), Owned(34, 2, kSelectorBody)}), cannot},
      {"unfilled trailing reference", 0, Cat({Int(1), Owned(34, 1, kSelectorBody), Ref(18, 2)}), cannot},
      {"trailing reference skipping past the end", 0, Cat({Int(1), Owned(34, 1, kSelectorBody), Ref(18, 3)}), badId},
      {"reference to a type without class", 1, Cat({Ref(7, 1), Int(0)}),
       "DBasePic::Build: Тип объекта не поддерживается."},
      {"vector count beyond the bytes", 0, Cat({Int(1000), Owned(34, 1, kSelectorBody)}), nullptr},
  };
  for (const Case& c : cases) {
    NCommon::NMemoryFile f(0, 64);
    kovtest::Fill(f, c.bytes);
    DStream s(f);
    DVector<DBasePic> read;
    bool thrown = false;
    try {
      for (int i = 0; i < c.refs; ++i) s.ReadPtr();
      read.Read(s, nullptr);
      while (s.BytesLeft() >= 5) s.ReadPtr();
      // Some cases read through to this point without an error; only the closing check notices the
      // reference that was never filled.
      s.EndRead();
    } catch (const NCommon::NError& e) {
      thrown = true;
      if (c.text) {
        EXPECT_STREQ(e.text, c.text) << c.what;
      }
    }
    // Guards against a bad stream that is read without complaint, which the catch block alone
    // would let pass.
    EXPECT_TRUE(thrown) << c.what;
  }
}

// The counterpart of the failing cases: the same sequence of calls on a valid stream. Reference 1
// is filled by the second owned record, and the trailing reference finds the first.
TEST(DStreamTest, WellFormedStreamThroughTheSameRoad) {
  Bytes sym = SymbolBody();
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, Cat({Ref(14, 1), Int(2), Owned(34, 2, kSelectorBody), Owned(14, 1, sym), Ref(34, 2)}));
  DStream s(f);
  DBasePic* first = s.ReadPtr();
  DVector<DBasePic> read;
  read.Read(s, nullptr);
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read[1], first);
  EXPECT_EQ(s.ReadPtr(), read[0]);
  s.EndRead();
}

TEST(DStreamTest, DocumentsRoundTripByteForByte) {
  DProjectPic from("", false);
  for (const char* name : {"U1", "DD2"}) {
    DSymbolPic* symbol = new DSymbolPic;
    symbol->StoreName(name);
    symbol->param.SetPhis("R", "Ом", 4700);
    from.Insert(symbol);
  }
  NCommon::NMemoryFile f(0, 256);
  DStream out(f);
  // The second symbol is mentioned before the list is written, so it gets index 1 and reading
  // starts with a forward reference. The reference after the list points backwards.
  out.WritePtr(from.symbols[1]);
  from.symbols.Write(out);
  out.WritePtr(from.symbols[0]);
  Bytes written = kovtest::Content(f);

  f.Seek(0, 0);
  // A new stream starts with an empty table, so nothing remembered from writing can help the
  // reading.
  DStream in(f);
  DProjectPic to("", false);
  DBasePic* ahead = in.ReadPtr();
  to.symbols.Read(in, &to);
  DBasePic* behind = in.ReadPtr();
  in.EndRead();
  ASSERT_EQ(to.symbols.Count(), 2);
  EXPECT_EQ(ahead, to.symbols[1]);
  EXPECT_EQ(behind, to.symbols[0]);
  EXPECT_STREQ(to.symbols[1]->GetName(), "DD2");
  EXPECT_EQ(to.symbols[0]->owner, &to);
  NCommon::NString value;
  EXPECT_TRUE(to.symbols[0]->param.GetString("R", value));

  NCommon::NMemoryFile g(0, 256);
  DStream again(g);
  // The order of calls has to match the first writing, since indexes follow the first mention;
  // another order would change the bytes although the documents are equal.
  again.WritePtr(to.symbols[1]);
  to.symbols.Write(again);
  again.WritePtr(to.symbols[0]);
  EXPECT_EQ(Hex(kovtest::Content(g)), Hex(written));
}
