// The clipboard fragment paste: each refusal, whole rows, loose text.
#include <gtest/gtest.h>

#include <memory>

#include "formfixture.h"

using namespace formtest;
using kovtest::FormText;

namespace {

// Adds a row with the same four fields as the fixture's body rows, so that it can be pasted there.
// The text built so far goes in and the longer one comes back, so calls nest with the innermost
// row first.
FormText FourFieldRow(FormText t, const char* a, const char* b) {
  return t.Chars(a).Field(20, 'c').Chars(b).Field(110).Chars("1").Field(10, 'c').Chars("X").Field(45).Row();
}

// Pastes into the fixture with the cursor at anchor; answers the messages.
std::vector<std::string> Paste(RBuffer& b, const std::string& anchor, const std::string& fragment) {
  Load(b, Fixture());
  size_t at = Shape(b).find(anchor);
  EXPECT_NE(at, std::string::npos) << anchor;
  b.MoveCursor(static_cast<int>(at) - b.Cursor(), false);
  Recorder owner;
  std::unique_ptr<NCommon::NMemoryFile> f(FileOf(fragment));
  b.PasteFragment(owner, *f, false);
  // A paste may report one problem at most; an empty answer means that it was accepted.
  EXPECT_LE(owner.shown.size(), 1u);
  return owner.shown;
}

}  // namespace

TEST(RBufferPaste, EachRefusalInsertsNothing) {
  // These rows are sound in themselves; only the cursor standing in a stamp row makes them
  // refused.
  FormText twoRows = FourFieldRow(FourFieldRow(FormText(), "8", "Дроссель"), "9", "Реле");
  FormText threeFields;
  // A well-formed row too, but with three fields against the four of the current row.
  threeFields.Chars("a").Field(5).Chars("b").Field(5).Chars("c").Field(5).Row().FragmentEnd();
  struct Case {
    const char* message;
    const char* anchor;
    std::string fragment;
  } cases[] = {
      {"Неверная конфигурация фрагмента", "Диод", "a<c5lt><r>b<c5lt>c<c5lt><r><f>"},
      {"Недопустимый символ во фрагменте", "Диод", "a<c5lt><s><f>"},
      {"Недопустимый символ во фрагменте", "Диод", "a\x05<f>"},
      {"Вставляйте только полные строки", "Диод", "a<c5lt><r>b<c5lt><f>"},
      {"Нельзя вставлять строки в форму", "Масса", twoRows.Text() + "<f>"},
      {"Различные конфигурации текущего документа и вставляемого фрагмента", "Диод", threeFields.Text()},
  };
  for (const Case& c : cases) {
    RBuffer b(nullptr, 1000, 1000);
    EXPECT_EQ(Paste(b, c.anchor, c.fragment), std::vector<std::string>{c.message}) << c.fragment;
    // The whole text is compared, so a fragment refused for a late fault, such as the loose field
    // after a row end, must not leave its earlier cells behind.
    EXPECT_EQ(Written(b, own), Fixture()) << c.message;
  }
}

TEST(RBufferPaste, WholeRowsGoAfterTheCurrentRow) {
  FormText rows = FourFieldRow(FourFieldRow(FormText(), "8", "Дроссель"), "9", "Реле");
  RBuffer b(nullptr, 1000, 1000);
  EXPECT_TRUE(Paste(b, "Конденсатор", rows.Text() + "<f>").empty());
  // FragmentEnd is added only after the paste has taken its text, which is why the paste above
  // appends "<f>" itself.
  kovtest::WriteSeed("rows", kovtest::FormBody(0, rows.FragmentEnd()));
  auto want = Rows();
  // "Конденсатор" is in the second row, so the new rows go in at index 2, in the fragment's order.
  want.insert(want.begin() + 2, {{"8", "Дроссель", "1", "X"}, {"9", "Реле", "1", "X"}});
  EXPECT_EQ(Written(b, own), kovtest::StampedForm(Stamps(), want).Text());
}

// The closing mark, <f> or <p>, must not be inserted: a text end in the middle of the form would
// show in the written text. The cursor stands before "Диод", so "xy" lands in front of it.
TEST(RBufferPaste, LooseTextGoesAtTheCursorWithoutATextEnd) {
  for (const char* fragment : {"<a5>xy<f>", "<a5>xy<p>"}) {
    RBuffer b(nullptr, 1000, 1000);
    EXPECT_TRUE(Paste(b, "Диод", fragment).empty());
    auto want = Rows();
    want[2][1] = "xyДиод";
    EXPECT_EQ(Written(b, own), kovtest::StampedForm(Stamps(), want).Text()) << fragment;
  }
}
