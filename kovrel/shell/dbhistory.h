// DBHistory: where an object browser has been (its states, its visited paths)
// and where it starts; it outlives the dialogs, so a browser opened again goes on
// where the last one stopped.
#ifndef KOVREL_DBHISTORY_H
#define KOVREL_DBHISTORY_H

#include <cstdint>

#include "NHistory.h"
#include "NString.h"
#include "NVector.h"
#include "kovdef.h"

// One state of a browser: the selection, the scroll position and the path.
struct NHListParam {
  int32_t selected;
  int32_t first;
  NCommon::NString path;
};

class KOV_EXPORT DBHistory : public NCommon::NHistory<NHListParam> {
 public:
  // start: the Home place, kept by the caller (usually a literal).
  DBHistory(int maximum, const char* start, int pathRoom = 20)
      : NCommon::NHistory<NHListParam>(maximum, maximum, maximum), paths(pathRoom, pathRoom), start(start) {}

  NCommon::NVector<NCommon::NConstString<260>> paths;  // visited, each once, shown in the combo box
  const char* start;
};

// The program's shared history: 40 states, start path "\".
extern KOV_EXPORT DBHistory browserHistory;

#endif
