// NReport: the merge of an RTF template with repeat blocks and keys.
#include "NReport.h"

#include <cstdio>

namespace NCommon {

namespace {

// Builds a report by inserting a template into an edit buffer with the block bodies taken out and
// only their _dN_ anchors left. AddBlock puts a further copy of a body in front of its anchor, so
// copies appear in call order, and Replace fills keys, looking in the newest copy first.
// lastBlockStart ties the two together by holding where that copy begins. ClearMarks comes last,
// because it deletes the anchors and keys the other calls search for.
const char* kSource = "nreport";

// The first n-character pattern lying wholly in [from, to), or null.
const char* Search(const char* from, const char* to, const char* pat, int n) {
  for (const char* p = from; p + n <= to; ++p)
    if (*p == *pat && std::memcmp(p, pat, n) == 0) return p;
  return nullptr;
}

// A block mark _dN_ (or _uN_) wholly inside the range.
bool IsMark(const char* p, const char* to, char letter) {
  return p + 4 <= to && p[0] == '_' && p[1] == letter && p[3] == '_';
}

// The end mark that belongs to the block mark at p, or null.
const char* EndMark(const char* p, const char* to) {
  // The end mark repeats the block's own character, so in _d1_ _d2_ _u2_ _u1_ the search from _d1_
  // passes over _u2_.
  const char end[4] = {'_', 'u', p[2], '_'};
  return Search(p, to, end, 4);
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

NReport::NReport(const char* t)
    : NEditBuffer<char>(growStep), templateText(nullptr), templateEnd(nullptr), lastBlockStart(0) {
  if (!t) throw NError(errTemplate, kSource);
  size_t len = std::strlen(t);
  // This bound keeps both n + 1 and 3 * n below within int.
  if (len > 0x7fffffffu / 3 - 1) throw NError(NBuffer<char>::errAlloc, "NBuffer");
  int n = static_cast<int>(len);
  own.Resize(n + 1);
  std::memcpy(own.data, t, len + 1);
  // Both pointers lead into own, so own must not be resized while they are in use.
  templateText = own.data;
  templateEnd = own.data + n;
  Allocate(3 * n);
  InsertTemplate(templateText, templateEnd);
}

// Checks by parity: outside blocks, underscores must pair up, so "_name_ _x" counts three and
// throws. Text inside a block is skipped here and checked when AddBlock inserts that body.
void NReport::CheckRange(const char* from, const char* to) const {
  int underscores = 0;
  for (const char* p = from; p < to;) {
    if (IsMark(p, to, 'd')) {
      const char* end = EndMark(p, to);
      if (!end) throw NError(errTemplate, kSource);  // a block that never ends
      underscores += 2;
      p = end + 4;
      continue;
    }
    if (*p == '_') ++underscores;
    ++p;
  }
  if (underscores % 2) throw NError(errTemplate, kSource);  // a mark that never ends
}

void NReport::InsertTemplate(const char* from, const char* to) {
  CheckRange(from, to);  // nothing is inserted from a bad range
  // Taken before the first Insert moves the cursor, so it marks the start of this copy.
  lastBlockStart = cursor;
  const char* run = from;
  for (const char* p = from; p < to;) {
    if (IsMark(p, to, 'd')) {
      // Cannot be null, since CheckRange has already thrown for a block without an end. For
      // "A_d1_B_u1_C" the inserts are "A_d1_" and then "C".
      const char* end = EndMark(p, to);
      Insert(run, static_cast<int>(p + 4 - run));  // the text so far and the anchor
      p = run = end + 4;
      continue;
    }
    ++p;
  }
  Insert(run, static_cast<int>(to - run));
}

// Searches the stored template, not the report, so earlier insertions and replaced keys do not
// affect the body.
bool NReport::FindBody(char n, const char** anchor, const char** body, const char** end) const {
  const char dMark[4] = {'_', 'd', n, '_'};
  const char uMark[4] = {'_', 'u', n, '_'};
  const char* d = Search(templateText, templateEnd, dMark, 4);
  const char* u = Search(templateText, templateEnd, uMark, 4);
  if (!d || !u) return false;
  // The body starts behind the paragraph end that follows the anchor, or right behind the anchor
  // if there is none. If that start is not before the end mark, the block counts as not found.
  const char* par = Search(d + 4, templateEnd, "\\par", 4);
  const char* b = par ? par + 4 : d + 4;
  if (b >= u) return false;
  *anchor = d;
  *body = b;
  *end = u;
  return true;
}

bool NReport::AddBlock(int n) {
  char N = static_cast<char>('0' + n);
  const char *anchor, *body, *end;
  if (!FindBody(N, &anchor, &body, &end)) return false;
  // Checking first makes a bad body throw before FindKey moves the cursor.
  CheckRange(body, end);
  // Looking from the newest copy on makes a nested block land in the latest outer copy: with two
  // copies of block 1 that each hold _d2_, block 2 goes into the second.
  if (!FindKey(anchor, 4, lastBlockStart) && !FindKey(anchor, 4, 0)) return false;
  InsertTemplate(body, end);
  return true;
}

bool NReport::Find(const char* key, int from) {
  if (!key || !*key) return false;
  return FindKey(key, static_cast<int>(std::strlen(key)), from);
}

// Compares through At, by text position, and moves the cursor to the start of the match only on
// success.
bool NReport::FindKey(const char* key, int n, int from) {
  if (from < 0) from = 0;
  for (int i = from; i + n <= length; ++i) {
    if (At(i) != key[0]) continue;
    int k = 1;
    while (k < n && At(i + k) == key[k]) ++k;
    if (k == n) {
      MoveTo(i);
      return true;
    }
  }
  return false;
}

int NReport::EscapeText(const char* text, NBuffer<char>& out) {
  static const char hex[] = "0123456789abcdef";
  int len = text ? static_cast<int>(std::strlen(text)) : 0;
  if (len > 0x7fffffff / 4 - 1) throw NError(NBuffer<char>::errAlloc, "NBuffer");
  // The worst case is four characters per byte, plus the terminator. A null text gives an empty
  // value.
  if (out.size < 4 * len + 1) out.Resize(4 * len + 1);
  int n = 0;
  for (int i = 0; i < len; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\' || c == '{' || c == '}') {
      out.data[n++] = '\\';
      out.data[n++] = static_cast<char>(c);
    } else if (c == '_' || c < 0x20 || c >= 0x7f) {
      out.data[n++] = '\\';
      out.data[n++] = '\'';
      out.data[n++] = hex[c >> 4];
      out.data[n++] = hex[c & 15];
    } else {
      out.data[n++] = static_cast<char>(c);
    }
  }
  out.data[n] = 0;
  return n;
}

// Walks back from the cursor over digits, a minus and letters to a backslash. Answers 1 for a word
// such as \b, 2 for one with a number such as \fs24, and 0 otherwise.
int NReport::ControlWordBefore() const {
  int i = cursor - 1;
  int digits = 0;
  while (i >= 0 && digits <= 10 && IsAsciiDigit(At(i))) --i, ++digits;
  if (i >= 0 && At(i) == '-') --i, ++digits;
  int letters = 0;
  while (i >= 0 && letters <= 32 && IsAsciiLetter(At(i))) --i, ++letters;
  if (letters == 0 || i < 0 || At(i) != '\\') return 0;
  // The backslash starts a control word unless it is itself escaped.
  int slashes = 0;
  while (i >= 0 && At(i) == '\\') --i, ++slashes;
  // An even run of backslashes is made of escaped pairs, so the letters after it are plain text.
  if (slashes % 2 == 0) return 0;
  return digits ? 2 : 1;
}

bool NReport::Replace(const char* key, const char* text) {
  if (!key || !*key) return false;
  int klen = static_cast<int>(std::strlen(key));
  if (!FindKey(key, klen, lastBlockStart) && !FindKey(key, klen, 0)) return false;
  NBuffer<char> value;
  int n = EscapeText(text, value);
  int pos = cursor;
  Delete(klen);
  if (n > 0) {
    // A value must not run on into a control word that ends right before it.
    int word = ControlWordBefore();
    char first = value.data[0];
    // Without a separator, "5" after \fs24 would read as \fs245, and a leading space would be
    // swallowed as the word's delimiter. A letter after a number cannot join.
    bool joins = (word == 1 && (IsAsciiLetter(first) || IsAsciiDigit(first) || first == '-' || first == ' ')) ||
                 (word == 2 && (IsAsciiDigit(first) || first == ' '));
    if (joins) Insert(" ", 1);
    Insert(value.data, n);
    // The shift below must count the added space too.
    if (joins) ++n;
  }
  // Keep the start of the last copy on the same text.
  if (pos + klen <= lastBlockStart)
    lastBlockStart += n - klen;
  else if (pos < lastBlockStart)
    lastBlockStart = pos;
  return true;
}

bool NReport::ReplaceInt(const char* key, int value) {
  // Twelve characters just hold "-2147483648" and its terminator.
  char text[12];
  std::snprintf(text, sizeof text, "%d", value);
  return Replace(key, text);
}

void NReport::ClearMarks() {
  MoveTo(0);
  while (cursor < length) {
    if (At(cursor) != '_') {
      int j = cursor + 1;
      while (j < length && At(j) != '_') ++j;
      MoveGap(j - cursor);
      continue;
    }
    int j = cursor + 1;
    while (j < length && At(j) != '_') ++j;
    // Deletes both underscores and what lies between them; an underscore without a partner takes
    // the rest of the text with it.
    Delete(j < length ? j - cursor + 1 : length - cursor);
  }
}

}  // namespace NCommon
