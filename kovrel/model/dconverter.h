// Converters of a drawing context: each maps points, lengths, angles, mirror
// flags and layer numbers on the way to the device; a context holds a stack of them.
#ifndef KOVREL_MODEL_DCONVERTER_H
#define KOVREL_MODEL_DCONVERTER_H

#include <cstdint>

#include "dgeometry.h"
#include "dprop.h"
#include "kovdef.h"

class DContext;

class KOV_EXPORT DConverter {
 public:
  DConverter() : context(nullptr), next(nullptr) {}
  DConverter(const DConverter&) = delete;
  DConverter& operator=(const DConverter&) = delete;

  // Each converts its argument in place; the defaults keep it.
  virtual void ConvertPoint(DPoint& p);
  virtual void ConvertCoord(int& length);
  virtual void ConvertAngle(DAngle& angle);
  virtual void ConvertMirror(int& mirror);
  virtual void ConvertLayerId(int& layer);
  // Leaves the stack it is on.
  virtual ~DConverter();

  // Forgets the old context (unlinking from it) and names the new one, without pushing.
  void Link(DContext* newContext);
  // Pops itself from the named context (which fails unless it is the newest).
  void UnLink();

  DContext* context;
  DConverter* next;
};

// Draws the contents of a library element as placed: its point `position`
// lands on `place`, turned by `angle`, mirrored, and on the bottom side (side 2)
// with every paired layer swapped for its partner.
class KOV_EXPORT DImplementConverter : public DConverter {
 public:
  // Pushes itself on the context at once.
  DImplementConverter(DContext& context, DPoint position, DPoint place, DAngle angle, DIntProp<char> mirror,
                      DIntProp<char> side);

  void ConvertPoint(DPoint& p) override;
  void ConvertAngle(DAngle& a) override;
  void ConvertLayerId(int& layer) override;

  DPoint position;
  DPoint place;
  DAngle angle;
  DIntProp<char> mirror;
  DIntProp<char> side;
  bool mirrored;  // (mirror is 1) xor (side is 2)
};

// Carries the vector font's strokes (in eighths of the height) to a text's place.
class KOV_EXPORT DTextConverter : public DConverter {
 public:
  // Not pushed: the context's text drawing pushes and pops it.
  DTextConverter(DPoint origin, DAngle angle, uint8_t flags, int height)
      : origin(origin), angle(angle), flags(flags), height(height) {}

  void ConvertPoint(DPoint& p) override;

  DPoint origin;
  DAngle angle;
  uint8_t flags;  // the text's mirror bits, not used by the conversion
  int32_t height;
};

// Turns every layer into one layer (the objects of another selection set, the
// monochrome print, the copies of the select mode).
class KOV_EXPORT DLayerConverter : public DConverter {
 public:
  explicit DLayerConverter(int layer) : layer(layer) {}
  // Pushes itself on the context at once.
  DLayerConverter(DContext& context, int layer);

  void ConvertLayerId(int& l) override;

  int32_t layer;
};

#endif
