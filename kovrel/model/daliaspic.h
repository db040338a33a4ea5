// DAliasPic: a component page pairing a symbol with a part package; it holds
// one use of each, which keeps an unpinned library document alive.
#ifndef KOVREL_DALIASPIC_H
#define KOVREL_DALIASPIC_H

#include "NString.h"
#include "dcontainerpic.h"

class DSymbolPic;
class DPrtPic;

class KOV_EXPORT DAliasPic : public DContainerPic {
 public:
  explicit DAliasPic(DOwnerPic* owner = nullptr);
  // A free alias; the use counts are taken when it is attached.
  DAliasPic(const char* name, DSymbolPic* symbol, DPrtPic* prt, const char* params);

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  // Releases the symbol and the part, then destroys itself.
  void Destroy() override;
  // In a project: brings the symbol and part in and takes a use of each.
  void Attach() override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  // No children.
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  // Releases the old one; a new one is only taken inside a project.
  void SetSymbol(DSymbolPic* s);
  void SetPrt(DPrtPic* p);

  // The middle of a and b rounded toward zero to the grid step (a step below 1 is 1).
  static int MiddleOnGrid(int a, int b, int step);

  // A use of each is held; null when not set.
  DSymbolPic* symbol;
  DPrtPic* prt;
  // Whether the uses of symbol and prt are counted in them: set by Attach and
  // Read, clear in a free alias built or copied with them.
  bool usesHeld;

 private:
  template <class T, class U>
  void Replace(T*& slot, T* next, U*& other);
};

// The next name of a numbered name: the last run of digits plus one, cut to 7
// characters; a name without digits comes back unchanged.
KOV_EXPORT NCommon::NConstString<8> IncrementName(const char* name);

#endif
