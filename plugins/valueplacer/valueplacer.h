// The value placer: beside every placed symbol of a sheet a free text with its
// value and one with its designator, on the layer "Значения"; the layer's free
// texts of the sheet are regenerated at each run.
#ifndef KOVREL_PLUGIN_VALUEPLACER_H
#define KOVREL_PLUGIN_VALUEPLACER_H

#include "KovObj.h"

class NWindow;
class ViewLink;
struct DSelectResultEx;

extern const char placeValuesCommand[];
extern const char valueLayerName[];

// The next multiple of the 250 grid above v (truncating for negative v).
int ValueGrid(int v);

// Selects every free text on the layer.
class IAccumOnLayer : public DBaseIterator<DGraphObjectPic> {
 public:
  IAccumOnLayer(int layer, DSelectorPic& set) : layer(layer), set(set) {}
  bool operator()(DGraphObjectPic* object) override;

 private:
  int layer;
  DSelectorPic& set;
};

// Places the texts of every placed symbol it meets; other objects pass.
class IPlaceValue : public DBaseIterator<DBasePic> {
 public:
  IPlaceValue(DSheetPic& sheet, int layer) : sheet(sheet), layer(layer) {}
  bool operator()(DBasePic* object) override;
  void PlaceTexts(DSymImpPic& symbol);

 private:
  DSheetPic& sheet;
  int layer;
};

// The layer's free texts deleted, then the texts of every placed symbol inserted.
void PlaceValues(DSheetPic& sheet);

// The command: the result's sheet placed as one undo action, then the view
// redrawn. A null result or an object that is not a sheet fails.
int PlaceValuesCommand(NWindow* parent, DSelectResultEx* result, ViewLink* view);

#endif
