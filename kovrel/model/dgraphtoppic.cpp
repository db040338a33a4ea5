/*
 * Destroys, stores and measures a graphic document. Destroy gathers the objects below in a local
 * set, deletes them and then goes on to the base. Write and Read keep the origin behind the
 * container data, in the same order.
 */
#include "dgraphtoppic.h"

#include "KovObj.h"

namespace {

// Collects every graphic object below an owner into a set.
class CollectIterator : public DownIterator {
 public:
  explicit CollectIterator(DSelectorPic& s) : set(s) {}
  bool OnLeaf(DBasePic* object) override {
    if (DGraphObjectPic* g = AsGraphic(object)) set.Insert(g);
    return true;
  }
  DSelectorPic& set;
};

}  // namespace

void DGraphTopPic::Destroy() {
  DDestroyGuard guard;
  {
    DSelectorPic all(false);
    CollectIterator it(all);
    // The walk ends before anything is deleted, so it never steps through a changing tree.
    ForEach(it);
    all.DeleteAll();
  }
  DBasePic::Destroy();
}

void DGraphTopPic::Attach() {}

void DGraphTopPic::Write(DStream& stream) {
  DContainerPic::Write(stream);
  int32_t x = origin.x, y = origin.y;
  stream << x << y << originSet;
}

void DGraphTopPic::Read(DStream& stream) {
  DContainerPic::Read(stream);
  if (stream.version == 10) return;
  int32_t x = 0, y = 0;
  stream >> x >> y >> originSet;
  origin = DPoint(x, y);
}

DRect DGraphTopPic::GetOverRect() {
  DRect rect = DRect::UnionStart();
  GetAllOverRect(rect);
  return rect;
}

DPoint DGraphTopPic::GetOrigin() {
  if (originSet == 1) return origin;
  // With no graphic object below, this gives (1500000, 1500000), the corner of the inverted start.
  return GetOverRect().LeftBottom();
}
