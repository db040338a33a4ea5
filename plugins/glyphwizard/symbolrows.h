// The symbol wizard's rows: one record per row of a symbol side, the two side
// lists the wizard edits, the kind tables, and the row's text in the list.
#ifndef KOVREL_PLUGIN_SYMBOLROWS_H
#define KOVREL_PLUGIN_SYMBOLROWS_H

#include <cstdint>
#include <string>

#include "NString.h"
#include "NVector.h"

enum RowKind { rowPin = 0, rowSeparator = 1, rowGroupSign = 2, rowEmpty = 3 };
enum PinMark { markNormal = 0, markInverse = 1, markRising = 2, markFalling = 3, markAnalog = 4 };
enum { pinKindCount = 8, groupKindCount = 3, rowKindCount = 4, markCount = 5 };

#pragma pack(push, 1)
struct Pin {
  int32_t rowKind;
  NCommon::NConstString<8> name;
  // Pin rows: the electrical kind; group-sign rows: the group kind.
  int32_t kindIndex;
  int32_t mark;
};
#pragma pack(pop)

// Left side first; they keep their rows while the library is loaded, so a run
// of the wizard starts from the last one's.
extern NCommon::NVector<Pin> symbolRows[2];

extern const char* const pinKindTexts[pinKindCount];
extern const char* const groupKindTexts[groupKindCount];

// The list's text of a row: "+D0:Вход", "Разделитель", "Группа:Тристабильный", "Пусто".
std::string FormatRow(const Pin& row);
// The name with its last run of digits counted up (cut to 7 characters), and the
// row made a pin row; a name without digits stays.
void NextRowName(Pin& row);

#endif
