// Small walks of the object tree: drawing, hit tests, renumbering of layers and
// fonts, rectangles, searches and select-all.
#ifndef KOVREL_MODEL_DITERATORS_H
#define KOVREL_MODEL_DITERATORS_H

#include "dbasepic.h"
#include "dgeometry.h"
#include "downerpic.h"
#include "kovdef.h"

class DContext;
class DContainerPic;
class DGraphObjectPic;
class DPlateNetPic;
class DSelectorPic;

// The selection masks of the environment block: false when the user's mask
// hides the object's class. A null object fails with {99, "diterators"}.
KOV_EXPORT bool IsObjectUnmasked(DBasePic* object);

// Draws a document in tree order; objects of the excluded set are left to the
// caller, those of other sets drawn in the other-selection colour.
class KOV_EXPORT DrawIterator : public DownIterator {
 public:
  DrawIterator(DContext& context, DSelectorPic* excluded = nullptr, bool ratNets = false)
      : excluded(excluded), context(&context), ratNets(ratNets) {}
  bool operator()(DBasePic* object) override;
  bool OnLeaf(DBasePic* object) override;

  DSelectorPic* excluded;
  DContext* context;
  bool ratNets;
};

class KOV_EXPORT DrawGraphIterator : public DBaseIterator<DGraphObjectPic> {
 public:
  explicit DrawGraphIterator(DContext& context) : context(&context) {}
  bool operator()(DGraphObjectPic* object) override;

  DContext* context;
};

// Draws the rat nest of every board net marked with the set.
class KOV_EXPORT DrawRatNetIterator : public DBaseIterator<DPlateNetPic> {
 public:
  DrawRatNetIterator(DSelectorPic* set, DContext& context) : set(set), context(&context) {}
  bool operator()(DPlateNetPic* net) override;

  DSelectorPic* set;
  DContext* context;
};

// ORs the BehindCursor answers of the unmasked objects; the last one hit wins.
class KOV_EXPORT CheckIterator : public DownIterator {
 public:
  explicit CheckIterator(DPoint point) : point(point), hits(0), last(nullptr) {}
  bool OnLeaf(DBasePic* object) override;

  DPoint point;
  int hits;
  DGraphObjectPic* last;
};

// Renumbers layers and fonts after a merge or deletion; every project met has
// its undo journal cleared first.
class KOV_EXPORT CorrectLayersFontsIterator : public DownIterator {
 public:
  CorrectLayersFontsIterator(bool layers, bool fonts) : layers(layers), fonts(fonts) {}
  bool operator()(DBasePic* object) override;
  bool OnLeaf(DBasePic* object) override;

  bool layers;
  bool fonts;
};

class KOV_EXPORT GetOverRectIterator : public DownIterator {
 public:
  GetOverRectIterator() : rect(DRect::UnionStart()) {}
  explicit GetOverRectIterator(const DRect& start) : rect(start) {}
  bool OnLeaf(DBasePic* object) override;

  DRect rect;
};

// Stops the walk at the sought object, owner or leaf.
class KOV_EXPORT ITestBasePtr : public DownIterator {
 public:
  explicit ITestBasePtr(DBasePic* sought) : sought(sought) {}
  bool operator()(DBasePic* object) override;
  bool OnLeaf(DBasePic* object) override;

  DBasePic* sought;
};

// Stops at the first document of exactly that name (cut to 31 characters).
class KOV_EXPORT FindIterator : public DBaseIterator<DContainerPic> {
 public:
  explicit FindIterator(const char* name);
  bool operator()(DContainerPic* object) override;

  char name[32];
  DContainerPic* result;
};

// Puts every graphic object below the walked owner into the set.
class KOV_EXPORT SelectAllIterator : public DownIterator {
 public:
  explicit SelectAllIterator(DSelectorPic& set) : set(&set) {}
  bool OnLeaf(DBasePic* object) override;

  DSelectorPic* set;
};

#endif
