// Property bundles: the editable properties of document objects in small fixed
// groups; one DProp holds them all. -1 in a field means "not set", -2 "mixed".
#ifndef KOVREL_MODEL_DPROP_H
#define KOVREL_MODEL_DPROP_H

#include <cstdint>
#include <type_traits>

#include "NBuffer.h"
#include "NStream.h"
#include "NString.h"
#include "dgeometry.h"
#include "kovdef.h"

static_assert(static_cast<char>(-1) < 0, "font numbers and flags are signed chars");

// T is int, short or char. Byte-aligned so that fields can sit at any offset of a packed group.
template <class T>
struct __attribute__((packed)) DIntProp {
  enum { notSet = -1, mixed = -2 };
  T value;

  DIntProp() : value(0) {}
  DIntProp(int v) : value(static_cast<T>(v)) {}
  DIntProp& operator=(int v) {
    value = static_cast<T>(v);
    return *this;
  }
  operator int() const { return value; }

  bool IsReal() const { return value != notSet && value != mixed; }
  bool IsNotSet() const { return value == notSet; }
  bool IsMixed() const { return value == mixed; }
  // Takes src's value unless src is not set or mixed.
  void Assign(DIntProp src) {
    if (src.IsReal()) value = src.value;
  }
  // Merge rule of a selection: a new real value where none was, -2 where they differ.
  void Append(DIntProp p) {
    if (p.value < 0 || p.value == value) return;
    value = value == notSet ? p.value : static_cast<T>(mixed);
  }
  bool Match(DIntProp o) const { return !IsReal() || !o.IsReal() || value == o.value; }
};

#pragma pack(push, 1)

struct KOV_EXPORT DLineProp {
  DIntProp<int> width;
  DIntProp<char> style;  // 0 solid, 1 dashed, 2 dash-dot
  DIntProp<short> layer;

  DLineProp() {}
  DLineProp(int width, int style, int layer) : width(width), style(style), layer(layer) {}
  DLineProp(const DLineProp&) = default;
  DLineProp& operator=(const DLineProp& src);
  void Append(const DLineProp& p);
  void Clear();
  bool Match(const DLineProp& o) const;
  // Every non-negative field of the filter equals this group's.
  bool operator==(const DLineProp& filter) const;
};
static_assert(sizeof(DLineProp) == 7, "stored group");

struct KOV_EXPORT DTextProp {
  enum { alignLeft = 0, alignCenter = 1, alignRight = 2 };
  enum { alignTop = 0, alignMiddle = 1, alignBottom = 2 };
  DPoint position;  // not a property: only Assign copies it
  DIntProp<int> height;
  DAngle angle;
  DIntProp<short> layer;
  DIntProp<char> font;
  // Signed bit fields: all ones is "not set", ones but the lowest bit "mixed".
  int8_t hAlign : 3;
  int8_t vAlign : 3;
  int8_t mirror : 2;
  int8_t bold : 2;
  int8_t italic : 2;
  int8_t underline : 2;
  int8_t reserved : 2;

  DTextProp();
  DTextProp(const DTextProp&) = default;
  DTextProp& operator=(const DTextProp& src);
  void Assign(const DTextProp& src);
  void Append(const DTextProp& p);
  void Clear();
  bool Match(const DTextProp& o) const;

  void CalcSize(const char* text, DRect* out, int length) const;
  void CalcDimension(const char* text, DRect* out, int length) const;
  void CalcOverRect(const char* text, DRect* out, bool stripMark) const;
};
static_assert(sizeof(DTextProp) == 21, "stored group");

struct KOV_EXPORT DSymPinProp {
  DIntProp<short> layer;
  DIntProp<char> type;  // 0 input .. 9 analog input/output

  DSymPinProp() {}
  DSymPinProp(const DSymPinProp&) = default;
  DSymPinProp& operator=(const DSymPinProp& src);
  void Append(const DSymPinProp& p);
  void Clear();
  bool Match(const DSymPinProp& o) const;
};
static_assert(sizeof(DSymPinProp) == 3, "stored group");

struct KOV_EXPORT DPrtPinProp {
  DIntProp<short> layer;
  DIntProp<int> pad;     // pad stack number in the board's pad table
  DIntProp<char> flags;  // 7 for new pins, kept as it is

  DPrtPinProp() {}
  DPrtPinProp(const DPrtPinProp&) = default;
  DPrtPinProp& operator=(const DPrtPinProp& src);
  void Append(const DPrtPinProp& p);
  void Clear();
  bool Match(const DPrtPinProp& o) const;
};
static_assert(sizeof(DPrtPinProp) == 7, "stored group");

struct KOV_EXPORT DSymImpProp {
  DAngle angle;
  DIntProp<char> mirror;

  DSymImpProp() {}
  DSymImpProp(const DSymImpProp&) = default;
  DSymImpProp& operator=(const DSymImpProp& src);
  void Append(const DSymImpProp& p);
  void Clear();
  bool Match(const DSymImpProp& o) const;
};
static_assert(sizeof(DSymImpProp) == 5, "stored group");

struct KOV_EXPORT DPrtImpProp {
  DAngle angle;
  DIntProp<char> mirror;
  DIntProp<char> side;  // 1 top, anything else bottom

  DPrtImpProp() {}
  DPrtImpProp(const DPrtImpProp&) = default;
  DPrtImpProp& operator=(const DPrtImpProp& src);
  void Append(const DPrtImpProp& p);
  void Clear();
  bool Match(const DPrtImpProp& o) const;
};
static_assert(sizeof(DPrtImpProp) == 6, "stored group");

struct KOV_EXPORT DRoadProp {
  DIntProp<int> width;
  DIntProp<short> layer;

  DRoadProp() {}
  DRoadProp(int width, int layer) : width(width), layer(layer) {}
  DRoadProp(const DRoadProp&) = default;
  DRoadProp& operator=(const DRoadProp& src);
  void Append(const DRoadProp& p);
  void Clear();
  bool Match(const DRoadProp& o) const;
  bool operator==(const DRoadProp& filter) const;
};
static_assert(sizeof(DRoadProp) == 6, "stored group");

struct KOV_EXPORT DViaProp {
  DIntProp<int> type;  // pad number of the via's pad stack

  DViaProp() {}
  DViaProp(const DViaProp&) = default;
  DViaProp& operator=(const DViaProp& src);
  void Append(const DViaProp& p);
  void Clear();
  bool Match(const DViaProp& o) const;
};
static_assert(sizeof(DViaProp) == 4, "stored group");

// All groups; stored raw (216 bytes) in the user profile as the defaults of new objects.
struct KOV_EXPORT DProp {
  enum { modeOrtho = 0, modeDiagonal = 1, modeFree = 2 };
  DLineProp lineProp;                // 0: lines, rectangles, circles, arcs, regions, dimensions, areas
  DTextProp textProp;                // 7: free texts, identifiers, net-list tables
  DLineProp wireProp;                // 28: wires and buses
  DTextProp wireNameProp;            // 35: net-name labels
  DSymPinProp symPinProp;            // 56
  DPrtPinProp prtPinProp;            // 59
  DTextProp pinNameProp;             // 66
  DTextProp pinNumberProp;           // 87
  DSymImpProp symImpProp;            // 108
  DPrtImpProp prtImpProp;            // 113
  DTextProp symIdentProp;            // 119: designators of placed symbols
  DTextProp prtIdentProp;            // 140: designators of placed parts
  DRoadProp roadProp;                // 161: traces
  DViaProp viaProp;                  // 167
  DTextProp spareTextProp;           // 171: never read
  int32_t lineMode;                  // 192: direction setting of the line modes
  int32_t wireMode;                  // 196: of the wire, bus and trace modes
  NCommon::NConstString<8> netName;  // 200: given to new wires and traces
  uint8_t reserved[3];               // 208
  int32_t spare;                     // 211: never read
  int8_t sideFilter;                 // 215: side filter of part placement, 3 both

  DProp();
  DProp(const DProp& o);
  // A bundle copy is whole, unlike the selective group assignments.
  DProp& operator=(const DProp& o);
  void Clear();
};
static_assert(sizeof(DProp) == 216, "stored raw in the user profile");

#pragma pack(pop)

// The groups hold no pointers: vectors may move them bytewise, and streams store
// them raw, although their selective assignment makes them non-trivial.
namespace NCommon {
#define KOV_PLAIN_GROUP(G)                       \
  template <>                                    \
  struct NBitwiseMovable<G> : std::true_type {}; \
  template <>                                    \
  struct NStorable<G> : std::true_type {};
KOV_PLAIN_GROUP(DLineProp)
KOV_PLAIN_GROUP(DTextProp)
KOV_PLAIN_GROUP(DSymPinProp)
KOV_PLAIN_GROUP(DPrtPinProp)
KOV_PLAIN_GROUP(DSymImpProp)
KOV_PLAIN_GROUP(DPrtImpProp)
KOV_PLAIN_GROUP(DRoadProp)
KOV_PLAIN_GROUP(DViaProp)
KOV_PLAIN_GROUP(DProp)
#undef KOV_PLAIN_GROUP
}  // namespace NCommon

#endif
