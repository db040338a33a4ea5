// DTextDocPic: a text document; its body is kept whole in a memory file.
#ifndef KOVREL_DTEXTDOCPIC_H
#define KOVREL_DTEXTDOCPIC_H

#include "NStream.h"
#include "dcontainerpic.h"

class KOV_EXPORT DTextDocPic : public DContainerPic {
 public:
  enum { contentStep = 50000 };

  explicit DTextDocPic(DOwnerPic* owner = nullptr);

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  DBasePic* Copy() override;
  // No children.
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  NCommon::NMemoryFile content;
};

#endif
