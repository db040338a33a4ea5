/*
 * Fills a net-list block from the project's boards and turns its rows into prose. AutoNetRows
 * collects the rows through DIAutoNet and links their parts back to the block;
 * CollectNetListEntries extracts the complete rows, and NetListText sorts and words them.
 */
#include "dnetlisttext.h"

#include <algorithm>
#include <tuple>

#include "KovObj.h"

std::vector<DNetListEntry> CollectNetListEntries(DNetListPic& block) {
  std::vector<DNetListEntry> entries;
  NCommon::NString ident, pin, net;
  for (int i = 0; i < block.rows.Count(); ++i) {
    DNetListItem& row = block.rows[i];
    ident = "";
    row.GetIdent(ident);
    row.GetPin(pin);
    row.GetNet(net);
    if (!*ident.Text() || !*pin.Text() || !*net.Text()) continue;
    entries.push_back({std::string(ident.Text()).substr(0, 31), std::string(pin.Text()).substr(0, 7),
                       std::string(net.Text()).substr(0, 7)});
  }
  return entries;
}

// Sorting brings equal nets, and equal pins within a net, together, which the grouping below
// relies on. Pins compare as text, so "10" comes before "2". Pin 3 of DD1 and DD2 and pin 7 of DD1
// on GND give one numbered item of two lines, and the second line ends with the net name.
std::string NetListText(std::vector<DNetListEntry> entries) {
  std::sort(entries.begin(), entries.end(), [](const DNetListEntry& a, const DNetListEntry& b) {
    return std::tie(a.net, a.pin, a.designator) < std::tie(b.net, b.pin, b.designator);
  });
  std::string text;
  size_t head = 0;
  int netNumber = 0;
  size_t count = entries.size();
  for (size_t i = 0; i < count;) {
    const DNetListEntry& entry = entries[i];
    if (i == 0 || entries[i - 1].net != entry.net) {
      size_t start = text.size();
      text += std::to_string(++netNumber);
      text += i + 1 < count && entries[i + 1].net == entry.net ? ". Выводы " : ". Вывод ";
      // The length of the item's heading; further pins of the same net start with that many spaces
      // instead.
      head = text.size() - start;
    } else {
      text.append(head, ' ');
    }
    text += entry.pin;
    // The run from i to end shares net and pin, so its designators go on one line.
    size_t end = i + 1;
    while (end < count && entries[end].net == entry.net && entries[end].pin == entry.pin) ++end;
    text += end - i == 1 ? " микросхемы " : " микросхем ";
    for (size_t k = i; k < end; ++k) {
      if (k > i) text += ", ";
      text += entries[k].designator;
    }
    if (end < count && entries[end].net == entry.net) {
      text += "\r\n";
    } else {
      text += " подключить к цепи ";
      text += entry.net;
      text += "\r\n";
    }
    i = end;
  }
  return text;
}

// Parts without a schematic section add no rows, and the walk goes on.
bool DIAutoNet::operator()(DPrtImpPic* part) {
  if (DSymImpPic* section = part->GetLowerSection()) section->AutoNet(rows);
  return true;
}

void AutoNetRows(DNetListPic& block, DProjectPic* project) {
  // Detaching comes first, while the old rows still exist. Without a project the block is left
  // empty.
  block.DetachAll();
  block.rows.Flush();
  if (!project) return;
  DIAutoNet autoNet(block.rows);
  for (DPlatePic* board : project->boards) board->parts.ForEach(autoNet);
  for (int i = 0; i < block.rows.Count(); ++i)
    if (DPrtImpPic* part = block.rows[i].GetPart()) part->LinkNetList(&block);
}
