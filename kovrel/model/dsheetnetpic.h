// DSheetNetPic: a named net of a sheet, owning its wires and net-name labels.
// A net left without children destroys itself; nets meet only by renaming.
#ifndef KOVREL_DSHEETNETPIC_H
#define KOVREL_DSHEETNETPIC_H

#include "NString.h"
#include "dgeometry.h"
#include "downerpic.h"
#include "dvector.h"

class DGraphObjectPic;
class DSelectorPic;
class DSheetPic;
class DWirePic;

class KOV_EXPORT DSheetNetPic : public DOwnerPic {
 public:
  explicit DSheetNetPic(DOwnerPic* owner = nullptr);
  // The name is cut to 7 characters.
  explicit DSheetNetPic(const char* name);
  ~DSheetNetPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  // Every child, the last first; the removal of the last destroys the net.
  void Destroy() override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  // A new net of the same name without children.
  DBasePic* Copy() override;
  // Wires and labels only; pins on an inserted wire connect.
  void Insert(DBasePic* object) override;
  // Pins on a removed wire disconnect; a net left without children destroys
  // itself, so this may be the net's last call.
  void Remove(DBasePic* object) override;
  // An undone removal puts the object back where it stood.
  void Restore(DUndo* undo) override;
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;

  DSheetPic* GetSheet();
  // Hands every child to the sheet's net of that name; this net then destroys itself.
  void Rename(const char* name);
  void NetWirePlace(DPoint a, DPoint b);
  // The net name of a property bundle for a child: another name moves the child
  // to the sheet's net of that name (made when missing); "" and "*" keep it.
  // The call may destroy this net.
  void TakeNetName(DGraphObjectPic* child, const NCommon::NConstString<8>& wanted);
  // Merges this net's name into a bundle's field: the name, or "*" where they differ.
  void AppendNetName(NCommon::NConstString<8>& field) const;
  void AccumLinked(DPoint a, DPoint b, DSelectorPic& set);

  // Whether w's end p needs a junction dot.
  bool GetNeedDot(DPoint p, DWirePic* w);
  // The end of another wire on a-b nearest to a; b when there is none.
  DPoint GetFixPoint(DPoint a, DPoint b);
  // Every other wire joins into w where it can.
  void Union(DWirePic* w);
  // Tidies the net: zero-length wires go, touching pieces join, dots are recomputed.
  void Utilise();

  // Wires and labels.
  static bool IsChildType(int type);

  NCommon::NConstString<8> name;
  DVector<DGraphObjectPic> children;

 private:
  // The wires of the net as they are now, so a pass survives changes of the list.
  void SnapshotWires(NCommon::NPointerVector<DWirePic>& wires);
};

// Reads a stored vector of graphic children, refusing every type that the
// owner's Insert would refuse.
KOV_EXPORT void DReadGraphChildren(DStream& stream, DOwnerPic* owner, DVector<DGraphObjectPic>& list,
                                   bool (*accepts)(int type));

#endif
