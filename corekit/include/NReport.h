// Report templates: NEditBuffer, a gap buffer, and NReport, which fills an RTF
// template with data. Template marks:
//   _dN_ ... \par body _uN_   repeat block N (N one character): the body is the
//                             text after the first \par behind _dN_; the output
//                             holds only the anchor _dN_, copies go in front of it
//   _key_                     a key, replaced by a value
// Every underscore left at the end starts a mark that ClearMarks removes.
#ifndef KOVREL_NREPORT_H
#define KOVREL_NREPORT_H

#include <cstring>

#include "NBuffer.h"
#include "NDef.h"
#include "NStream.h"

namespace NCommon {

// Text with a movable gap at the cursor: edits near one place cost no moves.
template <class T>
class NEditBuffer {
 public:
  explicit NEditBuffer(int growStep) : cursor(0), gap(0), length(0), modified(false), step(growStep) {
    if (step <= 0) step = 1;
  }
  NEditBuffer(const NEditBuffer&) = delete;
  NEditBuffer& operator=(const NEditBuffer&) = delete;

  int Length() const { return length; }
  int Cursor() const { return cursor; }
  bool Modified() const { return modified; }
  int Capacity() const { return storage.size; }
  // The element at logical position i (0 <= i < Length()).
  T At(int i) const { return storage.data[i < cursor ? i : i + gap]; }

  // Moves the cursor by a signed distance, clamped to the text.
  void MoveGap(int d) {
    if (d <= 0) {
      int n = -d < cursor ? -d : cursor;
      if (n > 0) std::memmove(storage.data + cursor - n + gap, storage.data + cursor - n, n * sizeof(T));
      cursor -= n;
    } else {
      int n = d < length - cursor ? d : length - cursor;
      if (n > 0) std::memmove(storage.data + cursor, storage.data + cursor + gap, n * sizeof(T));
      cursor += n;
    }
  }
  void MoveTo(int pos) { MoveGap(pos - cursor); }

  // Deletes n elements after the cursor (clamped to the end).
  void Delete(int n) {
    if (n <= 0) return;
    if (n > length - cursor) n = length - cursor;
    gap += n;
    length -= n;
    modified = true;
  }

  // Inserts n elements at the cursor and moves the cursor behind them.
  void Insert(const void* src, int n) {
    if (!src || n <= 0) return;
    if (n >= gap) {
      if (n > 0x7fffffff - length) throw NError(NBuffer<T>::errAlloc, "NBuffer");
      Reserve(n + length);
    }
    std::memcpy(storage.data + cursor, src, n * sizeof(T));
    cursor += n;
    length += n;
    gap -= n;
    modified = true;
  }

  // Makes the capacity larger than n, in whole growth steps; the gap widens.
  void Reserve(int n) {
    if (n < storage.size) return;
    long long want = (static_cast<long long>(n) / step + 1) * step;
    if (want > 0x7fffffff) throw NError(NBuffer<T>::errAlloc, "NBuffer");
    int oldSize = storage.size;
    int newSize = static_cast<int>(want);
    int tail = length - cursor;
    storage.Resize(newSize);
    if (tail > 0) std::memmove(storage.data + newSize - tail, storage.data + oldSize - tail, tail * sizeof(T));
    gap += newSize - oldSize;
  }

  // Writes the text: the part before the gap, then the part after it.
  void Write(NFile& file) {
    if (cursor > 0) file.Write(storage.data, cursor * static_cast<int>(sizeof(T)));
    int tail = length - cursor;
    if (tail > 0) file.Write(storage.data + cursor + gap, tail * static_cast<int>(sizeof(T)));
    modified = false;
  }

 protected:
  // A fresh buffer of n elements, all of it gap.
  void Allocate(int n) {
    storage.Resize(n);
    gap = n;
    cursor = length = 0;
  }

  NBuffer<T> storage;
  int cursor;
  int gap;
  int length;
  bool modified;
  int step;
};

class NReport : public NEditBuffer<char> {
 public:
  // Every fault of a template (none, a block without its end, a mark without
  // its closing underscore) is this error.
  enum { errTemplate = 15, growStep = 50000 };

  // The template is copied; the constructed text holds every repeat block as
  // its anchor only.
  explicit NReport(const char* templateText);

  // One more copy of repeat block n ('0' + n), in front of its anchor.
  bool AddBlock(int n);
  // Replaces one occurrence of key, first in the copy added last, else the first
  // in the text. The text is user data: it comes out in RTF exactly as written.
  bool Replace(const char* key, const char* text);
  bool ReplaceInt(const char* key, int value);
  // Removes every remaining underscore-delimited mark.
  void ClearMarks();
  void Save(NFile& file) { Write(file); }

  // Moves the cursor to the first occurrence of key at or after from.
  bool Find(const char* key, int from);
  // Inserts template text [from, to) at the cursor, each repeat block as its anchor.
  void InsertTemplate(const char* from, const char* to);

  // The RTF form of a user text: \ { } as control symbols, underscores and
  // bytes outside printable ASCII as \'xx. Answers the length put into out.
  static int EscapeText(const char* text, NBuffer<char>& out);

 protected:
  // Where repeat block n's body lies in the template; false when it has none.
  bool FindBody(char n, const char** anchor, const char** body, const char** end) const;
  // Throws when the text that [from, to) inserts holds a block without its end
  // mark or an underscore without its partner.
  void CheckRange(const char* from, const char* to) const;
  bool FindKey(const char* key, int n, int from);
  // 0, or the kind of control word that ends right before the cursor: 1 its
  // name ends there, 2 its numeric parameter does.
  int ControlWordBefore() const;

  NBuffer<char> own;  // the copy of the template
  const char* templateText;
  const char* templateEnd;
  int lastBlockStart;
};

}  // namespace NCommon

#endif
