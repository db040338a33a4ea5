// DNetCopyIterator: the copy iterator of the graphic windows. Each visit
// inserts a moved copy into the destination document and selects it there;
// wires and net labels go into a destination net chosen once per source net
// and run by the net rule; what cannot be copied on its own (nets, traces,
// vias, polygons, board areas, library objects, documents) is skipped. The
// window's subclass asks the net rule through its dialog.
#ifndef KOVREL_VIEWS_DNETCOPYITERATOR_H
#define KOVREL_VIEWS_DNETCOPYITERATOR_H

#include <cstdint>

#include "mselect.h"

class KOV_EXPORT DNetCopyIterator : public DCopyIterator {
 public:
  // The net rules: keep the names, new names only for default names ("XN"),
  // new names for all.
  enum { keepNames = 0, defaultNames = 1, newNames = 2 };
  struct NetPair {
    DSheetNetPic* source;
    DSheetNetPic* destination;
  };

  DNetCopyIterator(DSelectorPic& target, DOwnerPic* destination, DPoint offset);

  bool operator()(DGraphObjectPic* object) override;

  // The stored rule, once per run; the window asks the user first.
  virtual int AskNetRule();

  DSheetNetPic* CreateNewNet(const char* name);
  DSheetNetPic* OldNames(DOwnerPic* source);
  DSheetNetPic* DefNames(DOwnerPic* source);
  DSheetNetPic* NewNames(DOwnerPic* source);
  // The destination net a source net maps to in this run; null when none yet.
  DSheetNetPic* Mapped(DOwnerPic* source) const;

  // Whether an object of the type is copied when it is not in a sheet net.
  static bool IsCopiedType(int type);

  DSelectorPic* target;
  NCommon::NBaseVector<NetPair> nets;
  DOwnerPic* destination;
  DPoint offset;
  uint8_t asked;
  int32_t rule;

 private:
  DSheetNetPic* Record(DOwnerPic* source, DSheetNetPic* net);
  DSheetPic* DestinationSheet();
  DGraphObjectPic* CopyOf(DGraphObjectPic* object, const char* failure);
};

#endif
