// DDataBasePic: a parameter base, kept as a text document of its own type.
#ifndef KOVREL_DDATABASEPIC_H
#define KOVREL_DDATABASEPIC_H

#include "dtextdocpic.h"

class KOV_EXPORT DDataBasePic : public DTextDocPic {
 public:
  explicit DDataBasePic(DOwnerPic* owner = nullptr) : DTextDocPic(owner) {}
  DDataBasePic(const char* name, const char* params) : DTextDocPic(name, params) {}

  int GetObjType() override;
  DBasePic* Copy() override;
};

#endif
