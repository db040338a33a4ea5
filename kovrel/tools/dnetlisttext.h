// The prose of a net-list block ("1. Выводы 3 микросхем DD1, DD2 ..."): which
// pins of which parts go to which net, one line a pin, for the block's text.
#ifndef KOVREL_TOOLS_DNETLISTTEXT_H
#define KOVREL_TOOLS_DNETLISTTEXT_H

#include <string>
#include <vector>

#include "kovdef.h"

class DNetListPic;

struct KOV_EXPORT DNetListEntry {
  std::string designator;  // up to 31 characters
  std::string pin;         // up to 7
  std::string net;         // up to 7
};

// The rows of the block with designator, pin and net all given.
KOV_EXPORT std::vector<DNetListEntry> CollectNetListEntries(DNetListPic& block);
// The lines, each ended by CR LF; "" without entries. The entries are sorted
// by net, pin and designator first.
KOV_EXPORT std::string NetListText(std::vector<DNetListEntry> entries);

#endif
