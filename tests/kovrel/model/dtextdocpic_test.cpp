// Text documents: the stored body, byte copies and the parameter-base kind.
#include <gtest/gtest.h>

#include "KovObj.h"
#include "kovtest.h"
#include "projectwriter.h"

using kovtest::Bytes;
using kovtest::Hex;

// Text documents are checked against expected byte records and through a project that files them
// in its textDocs list. The content is a memory file with its own position, so reading and copying
// must replace the bytes and also leave that position at the start. The parameter base shares this
// behaviour under its own object type.
TEST(DTextDocPicTest, EmptyContentWritesTheContainerAndAZeroLength) {
  DTextDocPic doc("Отчет", "Вид=1");
  NCommon::NMemoryFile f(0, 256);
  DStream s(f);
  s.WriteObject(&doc);
  EXPECT_EQ(Hex(kovtest::Content(f)), Hex(kovtest::Owned(otTextDoc, 1, kovtest::TextDoc11("Отчет", {}, "Вид=1"))));
}

TEST(DTextDocPicTest, ReadReplacesTheContentAndRewinds) {
  DTextDocPic doc;
  // This leaves the position at 11, so the read must both drop the old bytes and rewind.
  doc.content.Write("old content", 11);
  NCommon::NMemoryFile f(0, 256);
  kovtest::Fill(f, kovtest::TextDoc11("Д", {5, 6, 7}));
  DStream s(f);
  doc.Read(s);
  EXPECT_STREQ(doc.GetName(), "Д");
  EXPECT_EQ(doc.content.Length(), 3);
  EXPECT_EQ(doc.content.Pos(), 0);
  EXPECT_EQ(doc.content.Peek(), 5);
}

TEST(DTextDocPicTest, CopyTakesEveryByteOfALongContent) {
  DDataBasePic doc("База", "Поля=3");
  Bytes big(120001);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
  doc.content.Write(big.data(), static_cast<int>(big.size()));
  DBasePic* copy = doc.Copy();
  // The cast shows that Copy keeps the derived type instead of making a plain text document.
  auto* c = dynamic_cast<DDataBasePic*>(copy);
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->GetName(), "База");
  EXPECT_STREQ(c->param.Text(), "Поля=3");
  EXPECT_EQ(c->owner, nullptr);
  EXPECT_EQ(Hex(kovtest::Content(c->content)), Hex(big));
  EXPECT_EQ(c->content.Pos(), 0);
  DBasePic::Dispose(copy);
}

TEST(DTextDocPicTest, ParameterBaseIsATextDocumentOfItsOwnType) {
  DBasePic* base = DBasePic::Build(otDataBase, nullptr);
  EXPECT_EQ(base->GetObjType(), 38);
  EXPECT_EQ(base->GetClass(), 0x2000000u);
  EXPECT_TRUE(base->IsReferable());
  DProjectPic project("", false);
  project.Insert(base);
  ASSERT_EQ(project.textDocs.Count(), 1);
  EXPECT_EQ(project.textDocs[0], base);
}
