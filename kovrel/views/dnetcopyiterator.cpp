/*
 * Copies graphic objects one by one into a destination, shifted by an offset, and selects each
 * copy in the target selector. An object that lies in a sheet net goes into a net of the
 * destination sheet instead, which is created under the naming rule when the first object of its
 * source net arrives. The pair of nets is then recorded, so later objects of the same source net
 * join the same new owner. Failures are thrown as NError.
 */
#include "dnetcopyiterator.h"

#include <cstring>

using NCommon::NError;

namespace {

DSheetNetPic* SourceNet(DOwnerPic* source, const char* operation) {
  auto* net = dynamic_cast<DSheetNetPic*>(source);
  if (!net) throw NError(0, operation);
  return net;
}

}  // namespace

DNetCopyIterator::DNetCopyIterator(DSelectorPic& target, DOwnerPic* destination, DPoint offset)
    : target(&target), nets(0, 20), destination(destination), offset(offset), asked(0), rule(defaultNames) {}

// Asked only for objects outside a sheet net. Both ranges include their ends: 18 and 23 are
// refused, while 24 lies between the refused groups and is copied.
bool DNetCopyIterator::IsCopiedType(int type) {
  switch (type) {
    case 7:
    case 10:
    case 11:
    case 12:
    case 14:
    case 15:
    case 25:
    case 26:
    case 27: return false;
    default: return !(type >= 18 && type <= 23) && !(type >= 31 && type <= 34);
  }
}

int DNetCopyIterator::AskNetRule() { return DEnvir::envir->netUnionMode; }

DSheetPic* DNetCopyIterator::DestinationSheet() {
  auto* sheet = dynamic_cast<DSheetPic*>(destination);
  if (!sheet) throw NError(__LINE__, "mwselector");
  return sheet;
}

DSheetNetPic* DNetCopyIterator::Record(DOwnerPic* source, DSheetNetPic* net) {
  // The static_cast relies on the callers having passed the source through SourceNet, which checks
  // its type.
  nets.Add(NetPair{static_cast<DSheetNetPic*>(source), net});
  return net;
}

DSheetNetPic* DNetCopyIterator::Mapped(DOwnerPic* source) const {
  for (int i = 0; i < nets.Count(); ++i)
    if (nets.data[i].source == source) return nets.data[i].destination;
  return nullptr;
}

// The source's name is ignored: the project supplies one that is not in use.
DSheetNetPic* DNetCopyIterator::CreateNewNet(const char*) {
  DProjectPic* project = destination ? destination->GetProject() : nullptr;
  if (!project) throw NError(0, "WinCopyIterator::CreateNewNet");
  NCommon::NConstString<8> name;
  project->GetUnusedNetName(name);
  DDestroyGuard guard;
  auto* net = new DSheetNetPic(name.Text());
  try {
    destination->Insert(net);
  } catch (...) {
    // Disposed only while it has no owner; once the owner is set, the destination may already hold
    // the net and a disposal would leave it a dangling pointer.
    if (!net->owner) DBasePic::Dispose(net);
    throw;
  }
  return net;
}

DSheetNetPic* DNetCopyIterator::OldNames(DOwnerPic* source) {
  DSheetNetPic* net = SourceNet(source, "WinCopyIterator::OldNames");
  return Record(net, DestinationSheet()->CreateNet(net->name.Text()));
}

DSheetNetPic* DNetCopyIterator::DefNames(DOwnerPic* source) {
  DSheetNetPic* net = SourceNet(source, "WinCopyIterator::DefNames");
  // Only names that begin with a capital "XN" are replaced: "XN12" gets a fresh name, "GND" keeps
  // its own.
  if (std::strncmp(net->name.Text(), "XN", 2) != 0) return OldNames(net);
  // Called for its check alone: it throws before a net is created when the destination is no
  // sheet.
  DestinationSheet();
  return Record(net, CreateNewNet(net->name.Text()));
}

DSheetNetPic* DNetCopyIterator::NewNames(DOwnerPic* source) {
  DSheetNetPic* net = SourceNet(source, "WinCopyIterator::NewNames");
  DestinationSheet();
  return Record(net, CreateNewNet(net->name.Text()));
}

DGraphObjectPic* DNetCopyIterator::CopyOf(DGraphObjectPic* object, const char* failure) {
  DBasePic* copy = object->Copy();
  auto* graph = dynamic_cast<DGraphObjectPic*>(copy);
  if (!graph) {
    // A copy that is not a graphic object has no other holder yet, so it is disposed of before the
    // throw.
    if (copy) DBasePic::Dispose(copy);
    throw NError(0, failure);
  }
  graph->Select(*target);
  graph->Move(offset);
  return graph;
}

bool DNetCopyIterator::operator()(DGraphObjectPic* object) {
  DOwnerPic* owner = object->owner;
  DOwnerPic* into = destination;
  const char* failure = "WinCopyIterator::operator (): объект не того типа или не скопировался 2";
  if (!owner || owner->GetObjType() != otSheetNet) {
    // A refused type is skipped, not failed: true lets the walk go on to the next object.
    if (!IsCopiedType(object->GetObjType())) return true;
  } else {
    DSheetNetPic* net = Mapped(owner);
    if (!net) {
      // The rule is asked for at the first net not yet mapped and kept for the rest, so a copy
      // without net objects never asks.
      if (!asked) {
        rule = AskNetRule();
        asked = 1;
      }
      switch (rule) {
        case keepNames: net = OldNames(owner); break;
        case defaultNames: net = DefNames(owner); break;
        case newNames: net = NewNames(owner); break;
        default: throw NError(0, "WinCopyIterator::operator (): нет dest");
      }
    }
    into = net;
    failure = "WinCopyIterator::operator (): объект не того типа или не скопировался";
  }
  if (!into) throw NError(0, failure);
  DDestroyGuard guard;
  DGraphObjectPic* copy = CopyOf(object, failure);
  try {
    into->Insert(copy);
  } catch (...) {
    // The same ownership test as in CreateNewNet: a copy that already has an owner is left to it.
    if (!copy->owner) DBasePic::Dispose(copy);
    throw;
  }
  return true;
}
