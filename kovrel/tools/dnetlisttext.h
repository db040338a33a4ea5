// What fills a net-list block: the rows Auto Net takes from the symbols, and
// the prose of its text ("1. Выводы 3 микросхем DD1, DD2 ..."): which pins of
// which parts go to which net, one line a pin.
#ifndef KOVREL_TOOLS_DNETLISTTEXT_H
#define KOVREL_TOOLS_DNETLISTTEXT_H

#include <string>
#include <vector>

#include "diterators.h"
#include "dnetlistpic.h"
#include "kovdef.h"

class DPrtImpPic;
class DProjectPic;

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

// The rows the schematic sections of the visited parts give through their
// "ЦЕПИ=" parameters.
class KOV_EXPORT DIAutoNet : public DBaseIterator<DPrtImpPic> {
 public:
  explicit DIAutoNet(NCommon::NVector<DNetListItem>& rows) : rows(rows) {}
  bool operator()(DPrtImpPic* part) override;

  NCommon::NVector<DNetListItem>& rows;
};

// Every row of the block detached and replaced by the rows of the project's
// parts, each row with a part linked to the block.
KOV_EXPORT void AutoNetRows(DNetListPic& block, DProjectPic* project);

#endif
