// The services of the form text buffer that belong to the platform: which
// bytes are letters (word moves), how wide a text is and who shows the paste's
// refusals.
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

// The layout's measuring device: the win32 build measures with a font selected
// into a device context, the portable tests with fixed metrics.
class RMeasurer {
 public:
  RMeasurer() : id(NextId()) {}
  virtual ~RMeasurer() = default;
  // Names the measurer and its fonts: a font cached for another id (another
  // measurer, or this one on an earlier device) is made again.
  unsigned Id() const { return id; }
  // Makes and selects the font of a character attribute (size byte and bits
  // 8-12); height is the cell height in device pixels.
  virtual void MakeFont(unsigned short attr, int height) = 0;
  // The width in device pixels of count characters in the selected font.
  virtual int TextWidth(const char* text, int count) = 0;

 protected:
  // A new device: the fonts made so far are gone.
  void Renew() { id = NextId(); }

 private:
  static unsigned NextId();
  unsigned id;
};

// The owner of the paste's message boxes; one text, caption "Ошибка!", OK.
class RMessageOwner {
 public:
  virtual ~RMessageOwner() = default;
  virtual void ShowError(const char* text) = 0;
};

#endif
