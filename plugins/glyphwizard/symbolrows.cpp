/*
 * Defines the row lists that the dialogs, the commands and BuildSymbol share, along with the texts
 * of the kinds. FormatRow and NextRowName each work on a single row and leave the lists alone.
 * Marks and kinds are stored in rows as plain numbers that index the tables here, so the order of
 * a table is part of the data's meaning.
 */
#include "symbolrows.h"

#include <cstdio>
#include <cstring>

NCommon::NVector<Pin> symbolRows[2] = {NCommon::NVector<Pin>(40, 40), NCommon::NVector<Pin>(40, 40)};

// Indexed by a pin row's kindIndex, the number AddPin also stores as the pin's type; reordering
// the texts would mislabel the pins.
const char* const pinKindTexts[pinKindCount] = {"Вход",
                                                "Выход",
                                                "Вход/выход",
                                                "С открытым коллектором",
                                                "С открытым эмиттером",
                                                "Тристабильный выход",
                                                "Тристабильный вход/выход",
                                                "Аналоговый"};
const char* const groupKindTexts[groupKindCount] = {"С открытым коллектором", "С открытым эмиттером", "Тристабильный"};

namespace {

// A number outside the table gives an empty text, so such a pin row reads "+D0:".
const char* KindText(const char* const* table, int count, int i) { return i >= 0 && i < count ? table[i] : ""; }

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FormatRow(const Pin& row) {
  switch (row.rowKind) {
    case rowPin: {
      // In the order of PinMark, plus the final NUL. An inverse pin "CS" of kind 0 reads
      // "-CS:Вход"; an unknown mark shows as "+".
      static const char marks[markCount + 1] = "+-/\\x";
      const char mark = row.mark >= 0 && row.mark < markCount ? marks[row.mark] : '+';
      return std::string(1, mark) + row.name.Text() + ":" + KindText(pinKindTexts, pinKindCount, row.kindIndex);
    }
    case rowSeparator: return "Разделитель";
    case rowGroupSign: return std::string("Группа:") + KindText(groupKindTexts, groupKindCount, row.kindIndex);
    default: return "Пусто";
  }
}

void NextRowName(Pin& row) {
  row.rowKind = rowPin;
  const char* name = row.name.Text();
  // end comes to stand just after the last digit and begin on the first digit of that run. "D15A"
  // gives 1 and 3, and the result is "D16A".
  int end = static_cast<int>(std::strlen(name));
  while (end > 0 && !Digit(name[end - 1])) --end;
  if (end == 0) return;
  int begin = end;
  while (begin > 0 && Digit(name[begin - 1])) --begin;
  // A name holds at most 7 characters, so n cannot overflow. Leading zeros are not kept: "A07"
  // becomes "A8".
  long long n = 0;
  for (int i = begin; i < end; ++i) n = n * 10 + (name[i] - '0');
  char number[24];
  std::snprintf(number, sizeof number, "%lld", n + 1);
  // Built in full before the assignment, because name points to the row's own text. "A999999"
  // grows to "A1000000" and is stored as "A100000".
  const std::string next = std::string(name, begin) + number + (name + end);
  row.name = next.c_str();
}
