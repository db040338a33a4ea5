// The two services of the form text buffer that belong to the platform: which
// bytes are letters (word moves) and who shows the paste's refusals.
#ifndef KOVREL_REPORTS_RPLATFORM_H
#define KOVREL_REPORTS_RPLATFORM_H

class RLetterTest {
 public:
  virtual ~RLetterTest() = default;
  virtual bool IsLetter(unsigned char c) const = 0;
};

// The letters of code page 1251 as Windows' IsCharAlphaA sees them there: the
// portable builds' answer, and the buffer's default.
class RCodePageLetters : public RLetterTest {
 public:
  bool IsLetter(unsigned char c) const override;
  static const RCodePageLetters instance;
};

// The owner of the paste's message boxes; one text, caption "Ошибка!", OK.
class RMessageOwner {
 public:
  virtual ~RMessageOwner() = default;
  virtual void ShowError(const char* text) = 0;
};

#endif
