// DSelectorPic: a selection set of graphic objects. An object is in a set's
// list exactly when its selector names that set.
#ifndef KOVREL_DSELECTORPIC_H
#define KOVREL_DSELECTORPIC_H

#include <cstdint>

#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dbasepic.h"
#include "dgeometry.h"

class DGraphObjectPic;

class KOV_EXPORT DSelectorPic : public DBasePic {
 public:
  enum { step = 30 };

  // Every user builds sets that do not own their objects.
  explicit DSelectorPic(bool owning = false);
  // Takes every object out; an owning set then deletes them.
  ~DSelectorPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;

  void Insert(DGraphObjectPic* object);
  void Remove(DGraphObjectPic* object);
  void RemoveAll();
  // Destroys every object through its Destroy (journaled).
  void DeleteAll();
  unsigned GetObjectClass();
  DRect GetOverRect();

  int Count() const { return objects.Count(); }
  DGraphObjectPic* At(int i) const { return objects[i]; }
  bool IsOwning() const { return owning; }

  int32_t reserved[2];
  NCommon::NPointerVector<DGraphObjectPic> objects;
  bool owning;

 private:
  friend class DGraphObjectPic;
  // Drops an object from the list without any check (its destructor).
  void Forget(DGraphObjectPic* object);
};

#endif
