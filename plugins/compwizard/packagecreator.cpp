/*
 * Adds lines, rectangles, circles and pads to one part, using properties held in a single global
 * creator. Attach has to come first: it sets the part, the layers and the text settings that the
 * Add methods then use. All of those methods go through Insert. AddPin also takes its number and
 * type from pinRows, so the rows must be filled before pads are added.
 */
#include "packagecreator.h"

#include "NDef.h"
#include "dcirclepic.h"
#include "dlayermanager.h"
#include "dlinepic.h"
#include "dprtpic.h"
#include "dprtpinpic.h"
#include "drectpic.h"
#include "pinrows.h"

PackageCreator packageCreator;

namespace {

const char outlineLayer[] = "Изображение корпуса";
const char padLayer[] = "Ножки";
const char numberLayer[] = "Номера ножек";
const char nameLayer[] = "Невидимые объекты";

template <class T>
void NeedLayer(T& layer, const char* name) {
  int i = DLayerManager::man.NeedLayer(name);
  // The results -1 and -2 are not taken as layers; the property then keeps the layer it had.
  if (i != -1 && i != -2) layer = i;
}

// The distances of the pad texts from the pad.
const int numberShift = 625, nameShift = 2500;

}  // namespace

PackageCreator::PackageCreator() : target(nullptr) { padProp.flags = 7; }

void PackageCreator::Attach(DPrtPic* part) {
  if (!part) throw NCommon::NError(__LINE__, "creator");
  target = part;
  lineProp.width = 0;
  lineProp.style = 0;
  NeedLayer(lineProp.layer, outlineLayer);
  NeedLayer(padProp.layer, padLayer);
  padProp.flags = 7;
  textProp.height = 3000;
  NeedLayer(textProp.layer, outlineLayer);
  textProp.font = 0;
  textProp.angle = DAngle();
  textProp.hAlign = DTextProp::alignCenter;
  textProp.vAlign = DTextProp::alignMiddle;
  // The order matters: textProp must be complete before numberProp takes it over, and numberProp
  // must have its height of 1000 before nameProp does the same.
  numberProp.Assign(textProp);
  numberProp.height = 1000;
  NeedLayer(numberProp.layer, numberLayer);
  nameProp.Assign(numberProp);
  NeedLayer(nameProp.layer, nameLayer);
}

void PackageCreator::Insert(DBasePic* object) {
  if (!target) {
    // The caller has already given the object up, so it is freed here before the throw; otherwise
    // it would leak.
    delete object;
    throw NCommon::NError(__LINE__, "creator");
  }
  target->Insert(object);
}

void PackageCreator::AddLine(int x1, int y1, int x2, int y2) {
  Insert(new DLinePic(DPoint(x1, y1), DPoint(x2, y2), lineProp));
}

void PackageCreator::AddRect(int x1, int y1, int x2, int y2) {
  Insert(new DRectPic(DPoint(x1, y1), DPoint(x2, y2), lineProp));
}

void PackageCreator::AddCircle(int x, int y, int radius) { Insert(new DCirclePic(DPoint(x, y), radius, lineProp)); }

void PackageCreator::AddPin(int x, int y, int row, int direction) {
  if (row < 0 || row >= pinRows.Count()) throw NCommon::NError(__LINE__, "creator");
  struct Place {
    int numberAlign, numberDy, nameAlign, nameDx, nameDy;
  };
  // Indexed by direction. The name is moved 2500 towards the body and the number 625 across the
  // lead: with the body to the right of a pad at (0, 0), the number goes to (0, 625) and the name
  // to (2500, 0).
  static const Place places[] = {
      {DTextProp::alignLeft, numberShift, DTextProp::alignLeft, nameShift, 0},
      {DTextProp::alignLeft, numberShift, DTextProp::alignCenter, 0, nameShift},
      {DTextProp::alignRight, numberShift, DTextProp::alignRight, -nameShift, 0},
      {DTextProp::alignLeft, -numberShift, DTextProp::alignCenter, 0, -nameShift},
  };
  if (direction >= 0 && direction < 4) {
    const Place& p = places[direction];
    numberProp.hAlign = static_cast<int8_t>(p.numberAlign);
    numberProp.position = DPoint(x, y + p.numberDy);
    nameProp.hAlign = static_cast<int8_t>(p.nameAlign);
    nameProp.position = DPoint(x + p.nameDx, y + p.nameDy);
  }
  const Pin& pin = pinRows[row];
  // Types -1 and -2 leave padProp.pad alone, so such a pad takes the value set before it.
  if (pin.type >= 0 || pin.type < -2) padProp.pad = pin.type;
  Insert(new DPrtPinPic(DPoint(x, y), padProp, pin.number, numberProp, nameProp));
}
