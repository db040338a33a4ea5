/*
 * Edits a board's pad table while keeping the parts' use counts right. SetPad, ChoosePad, Remove
 * and TakeFrom change a pad through Store, which takes the new use and returns the old one.
 */
#include "dpadtableedit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using NCommon::NError;

namespace {
DPlatePic* Checked(DPlatePic* board) {
  if (!board) throw NError(98, "wdpadstack");
  return board;
}
}  // namespace

// board is declared before table, so the null check runs before the table reference is bound.
DPadTableEdit::DPadTableEdit(DPlatePic* board) : board(Checked(board)), table(board->padTable) {}

void DPadTableEdit::Store(DPadAssotiation& entry, DPrtPic* pad) {
  // Storing the same pad again must leave its count alone.
  if (entry.pad == pad) return;
  DPrtPic* old = entry.pad;
  // The new use first: releasing the old one may destroy an unused part.
  if (pad) ++pad->useCount;
  entry.pad = pad;
  if (old) old->UnLock();
}

DPadTableEdit::Result DPadTableEdit::SetType(int entry, const char* text) {
  // Null or text without a leading number reads as 0.
  int type = static_cast<int>(std::strtol(text ? text : "", nullptr, 10));
  if (table.Find(type) >= 0) return duplicateType;
  if (type != -1 && type != -2) table[entry].pinType = type;
  return stored;
}

DPadTableEdit::Result DPadTableEdit::SetPad(int entry, const char* name) {
  if (!name || !*name) {
    Store(table[entry], nullptr);
    return stored;
  }
  DProjectPic* project = board->GetProject();
  if (!project) throw NError(71, "wdpadstack");
  // An object of that name that is not a pad part counts as not found, and the entry keeps its
  // pad.
  auto* pad = dynamic_cast<DPrtPic*>(project->FindObject(name));
  if (!pad) return padNotFound;
  Store(table[entry], pad);
  return stored;
}

void DPadTableEdit::ChoosePad(int entry, DPrtPic* part) {
  if (!part || part == table[entry].pad) return;
  DProjectPic* project = board->GetProject();
  if (!project) throw NError(198, "wdpadstack");
  Store(table[entry], NCHECKCAST(DPrtPic, project->CheckPresent(part)));
}

void DPadTableEdit::Append() { table.Add(DPadAssotiation()); }

void DPadTableEdit::Remove(int entry) {
  // The use is given back before the entry that records it disappears.
  Store(table[entry], nullptr);
  table.Delete(entry);
}

// Entries are copied directly, not through Store: sorting just reorders them, so the pads in use
// stay the same. Entries of equal pin type keep their order.
void DPadTableEdit::Sort() {
  std::vector<DPadAssotiation> entries;
  for (int i = 0; i < table.Count(); ++i) entries.push_back(table[i]);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const DPadAssotiation& a, const DPadAssotiation& b) { return a.pinType < b.pinType; });
  for (int i = 0; i < table.Count(); ++i) table[i] = entries[static_cast<size_t>(i)];
}

void DPadTableEdit::AccumUsed() { board->AccumUsedPads(table); }

void DPadTableEdit::TakeFrom(DPlatePic& other) {
  DProjectPic* project = board->GetProject();
  for (int i = 0; i < table.Count(); ++i) {
    int found = other.padTable.Find(table[i].pinType);
    // Pin types the other table lacks, and those it has without a pad, leave the entry as it is.
    if (found < 0) continue;
    DPrtPic* pad = other.padTable[found].pad;
    if (!pad || pad == table[i].pad) continue;
    // The project is needed just when a pad has to be brought in, so a board without one fails
    // here and not earlier.
    if (!project) throw NError(198, "wdpadstack");
    Store(table[i], NCHECKCAST(DPrtPic, project->CheckPresent(pad)));
  }
}
