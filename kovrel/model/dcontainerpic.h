// DContainerPic: a named top-level document of a project (symbol, part, alias,
// sheet, board, text document), with its use count and parameter text.
#ifndef KOVREL_DCONTAINERPIC_H
#define KOVREL_DCONTAINERPIC_H

#include <cstdint>

#include "dparam.h"
#include "downerpic.h"

class KOV_EXPORT DContainerPic : public DOwnerPic {
 public:
  enum { nameSize = 32 };

  explicit DContainerPic(DOwnerPic* owner = nullptr);
  DContainerPic(const DContainerPic& other);

  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  void Insert(DBasePic* object) override = 0;
  void Remove(DBasePic* object) override = 0;
  bool ForEach(DBaseIterator<DBasePic>& iterator) override = 0;
  virtual unsigned GetChildClasses() = 0;

  // Renames; a name that the project already holds fails (own name included).
  void SetName(const char* text);
  // Stores the name cut to 31 characters, without checks or notice.
  void StoreName(const char* text);
  const char* GetName() const { return name; }
  // Drops one use; an unpinned container without users destroys itself.
  void UnLock();

  char name[nameSize];
  int32_t useCount;
  uint8_t pinned;
  DParam param;
};

#endif
