// DDataBasePic: a parameter base, kept as a text document.
#ifndef KOVREL_DDATABASEPIC_H
#define KOVREL_DDATABASEPIC_H

#include "dtextdocpic.h"

class KOV_EXPORT DDataBasePic : public DTextDocPic {
 public:
  explicit DDataBasePic(DOwnerPic* owner = nullptr) : DTextDocPic(owner) {}

  int GetObjType() override;
  DBasePic* Copy() override;
};

#endif
