#include "projectdoctor.h"

#include <cstdio>

namespace {

// The part of a pin point that is null or has left its board.
bool Dangling(const DNetPinPoint& point) { return !point.part || !point.part->owner; }

int RepairNet(DPlatePic& board, DPlateNetPic& net) {
  int count = 0;
  int i = 0;
  // A net that loses its last pin point and has no roads leaves its board.
  while (net.owner == &board && i < net.pinPoints.Count()) {
    DNetPinPoint point = net.pinPoints[i];
    if (!Dangling(point)) {
      ++i;
      continue;
    }
    int before = net.pinPoints.Count();
    net.DeletePinPoint(point.part, point.pin);
    // The next pin point has moved into place i.
    if (net.owner == &board && net.pinPoints.Count() == before) net.pinPoints.Delete(i);
    ++count;
  }
  return count;
}

}  // namespace

int ProjectDoctor::Repair(DProjectPic& project) {
  DDestroyGuard guard;
  int count = 0;
  for (int b = 0; b < project.boards.Count(); ++b) {
    DPlatePic* board = project.boards[b];
    for (int n = 0; n < board->nets.Count();) {
      DPlateNetPic* net = board->nets[n];
      count += RepairNet(*board, *net);
      if (n < board->nets.Count() && board->nets[n] == net) ++n;
    }
  }
  if (count > 0) project.modified = 1;
  return count;
}

void ProjectDoctor::Message(int count, char (&text)[messageSize]) {
  if (count == 0)
    std::snprintf(text, sizeof text, "Ошибок не обнаружено.");
  else
    std::snprintf(text, sizeof text, "Удалено %d повисших компонентов.", count);
}
