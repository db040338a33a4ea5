#include "dlinkrepair.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "KovObj.h"

using NCommon::NError;

namespace {

const char* const kUnsound = "DProjectPic::Load: связи объектов нарушены";

bool Lists(DPrtImpPic* part, DSymImpPic* section, int& at) {
  for (int i = 0; i < part->sectionCount; ++i)
    if (part->sections[i] == section) {
      at = i;
      return true;
    }
  return false;
}

// Whether the part lies on one of the project's boards; the last board found is
// remembered (a sheet's sections mostly lie on one board).
bool OnBoard(DProjectPic& project, DPrtImpPic* part, DOwnerPic*& known) {
  if (part->owner && part->owner == known) return true;
  auto* board = dynamic_cast<DPlatePic*>(part->owner);
  if (!board || project.boards.IndexOf(board) < 0) return false;
  known = board;
  return true;
}

long long Key(DPrtImpPic* part, int pin) {
  return static_cast<long long>(part->GetSerial()) << 32 | static_cast<uint32_t>(pin);
}

struct PinPoint {
  long long key;
  const DPlateNetPic* net;
};

bool ByKey(const PinPoint& a, const PinPoint& b) { return a.key < b.key; }

// Sections: the part that holds one lists it where its index says.
int MendSections(DProjectPic& project) {
  int count = 0;
  DOwnerPic* board = nullptr;
  for (DSheetPic* sheet : project.sheets)
    for (DSymImpPic* placed : sheet->symbols) {
      DPrtImpPic* part = placed->placedPart;
      if (!part) continue;
      int at = -1;
      if (!OnBoard(project, part, board) || !Lists(part, placed, at)) {
        for (DSymImpPin& pin : placed->pins) pin.partPin = -1;
        placed->placedPart = nullptr;
        ++count;
        continue;
      }
      if (placed->sectionIndex != at) {
        placed->sectionIndex = at;
        ++count;
      }
      for (DSymImpPin& pin : placed->pins)
        if (pin.partPin >= part->pins.Count() || pin.partPin < -1) {
          pin.partPin = -1;
          ++count;
        }
    }
  for (DPlatePic* board : project.boards)
    for (DPrtImpPic* part : board->parts)
      for (int i = 0; i < part->sectionCount;) {
        DSymImpPic* section = part->sections[i];
        if (section && section->placedPart == part && section->GetSheet()) {
          ++i;
          continue;
        }
        for (int k = i; k + 1 < part->sectionCount; ++k) part->sections[k] = part->sections[k + 1];
        part->sections[--part->sectionCount] = nullptr;
        ++count;
      }
  return count;
}

// Pins: what a connected section pin drives is connected, and every connected
// part pin has its pin point in the net of its name.
int MendPins(DProjectPic& project) {
  int count = 0;
  for (DPlatePic* board : project.boards) {
    // The pin points of the board with their nets, looked up by part and pin
    // (sorted: one block, not a node per point; a net of many pins is not
    // searched once per pin).
    std::vector<PinPoint> points;
    for (DPlateNetPic* net : board->nets)
      for (const DNetPinPoint& point : net->pinPoints)
        if (point.part) points.push_back(PinPoint{Key(point.part, point.pin), net});
    std::sort(points.begin(), points.end(), ByKey);
    std::vector<const DSymImpPin*> last;
    for (DPrtImpPic* part : board->parts) {
      // The last connected section pin of a part pin names its net, as when the
      // sections were connected one after another.
      last.assign(static_cast<size_t>(part->pins.Count()), nullptr);
      for (int i = 0; i < part->sectionCount; ++i)
        for (const DSymImpPin& pin : part->sections[i]->pins)
          if (pin.connected && pin.IsLinked(part)) last[static_cast<size_t>(pin.partPin)] = &pin;
      for (int i = 0; i < part->pins.Count(); ++i) {
        const DSymImpPin* pin = last[static_cast<size_t>(i)];
        if (!pin) continue;
        const DPrtImpPin& own = part->pins[i];
        if (own.connected && std::strncmp(own.net, pin->net.Text(), sizeof own.net) == 0) continue;
        part->PinConnect(i, pin->net.Text());
        ++count;
      }
      for (int i = 0; i < part->pins.Count(); ++i) {
        DPrtImpPin& pin = part->pins[i];
        if (!pin.connected) continue;
        auto [from, to] = std::equal_range(points.begin(), points.end(), PinPoint{Key(part, i), nullptr}, ByKey);
        if (from != to) {
          // The net's list as it was before this part's mends, else as it is now.
          DPlateNetPic* net = board->GetNet(pin.net);
          bool listed = false;
          for (auto at = from; at != to && !listed; ++at) listed = at->net == net;
          if (net && (listed || net->FindPinPoint(part, i) >= 0)) continue;
        }
        // A pin whose net has no name can be on no board's net.
        if (!pin.net[0]) {
          pin.connected = 0;
        } else {
          part->EnterNets();
        }
        ++count;
      }
    }
  }
  return count;
}

// Nets: a board net with neither conductors nor pin points (its pins were
// dropped as unconfirmed) leaves its board, as an emptied net does.
int MendNets(DProjectPic& project) {
  int count = 0;
  for (DPlatePic* board : project.boards)
    for (int i = board->nets.Count() - 1; i >= 0; --i) {
      DPlateNetPic* net = board->nets[i];
      if (net->roads.Count() > 0 || net->pinPoints.Count() > 0) continue;
      net->Destroy();
      ++count;
    }
  return count;
}

}  // namespace

int DLinkRepair::Repair(DProjectPic& project) {
  DDestroyGuard guard;
  // Each round looks at every link once; only a file that needed mending is
  // walked in full (a sound file loads at the speed of its reading).
  int count = 0;
  for (int round = 0; round < 3; ++round) {
    int mended = MendSections(project) + MendPins(project);
    mended += MendNets(project);
    if (mended == 0) break;
    count += mended;
  }
  if (count == 0) return 0;
  if (!DConsistencyWalk(project).IsSound()) throw NError(0, kUnsound);
  project.modified = 1;
  return count;
}
