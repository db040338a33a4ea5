// The undo journal: a ring of action records.
#include "dundo.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dbasepic.h"
#include "dcontainerpic.h"
#include "dplatepic.h"
#include "dprojectpic.h"
#include "dprtimppic.h"
#include "dsymimppic.h"

using NCommon::NError;

namespace {

void PutInt(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetInt(const uint8_t* p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
  return v;
}

void Encode(uint8_t* b, uint8_t type, int32_t next, int32_t prev, uint32_t object) {
  b[0] = type;
  PutInt(b + 1, static_cast<uint32_t>(next));
  PutInt(b + 5, static_cast<uint32_t>(prev));
  PutInt(b + 9, object);
}

// Sets the flag for its life, then gives back the value it had.
class Busy {
 public:
  explicit Busy(uint8_t& flag) : flag(flag), was(flag) { flag = 1; }
  ~Busy() { flag = was; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  uint8_t& flag;
  uint8_t was;
};

}  // namespace

DUndo::DUndo(DProjectPic* project, int size)
    : project(project), head(0), tail(0), last(0), readPos(0), savedLast(0), savedHead(0), bodyStart(0), openRecord(0),
      actionOpen(0), objectOpen(0), restoring(0), actionStart(0), writing(0), readEnd(0), startPending(0),
      boardNets(0, 16), takenOut(0, 16) {
  std::memset(openHeader, 0, sizeof(openHeader));
  std::memset(defaultName, 0, sizeof(defaultName));
  if (size > 0) ring.Resize(size);
}

DUndo::~DUndo() {
  try {
    Reset();
  } catch (...) {
    // A destructor of a kept object failed; the rest are lost rather than the program.
  }
}

void DUndo::Open(const char*, int) {}
void DUndo::Close() {}
// While a record is restored the journal answers for that record alone: its
// position is 0 and its length the bytes not yet read, so the class library's
// readers (strings, vectors) bound what they read by the record, not by nothing.
int DUndo::Length() { return restoring ? RecordLeft() : 0; }
bool DUndo::Eof() { return restoring && RecordLeft() == 0; }
int DUndo::Pos() { return 0; }
char DUndo::Peek() { return restoring && RecordLeft() > 0 ? ring.data[readPos] : 0; }

int DUndo::RecordLeft() const { return Wrap(static_cast<long long>(readEnd) - readPos + ring.size); }
void DUndo::Seek(int, int) {}

DUndo::Header DUndo::ReadHeader(int pos) const {
  uint8_t b[headerSize];
  for (int i = 0; i < headerSize; ++i) b[i] = static_cast<uint8_t>(ring.data[Wrap(static_cast<long long>(pos) + i)]);
  Header h;
  h.type = b[0];
  h.next = static_cast<int32_t>(GetInt(b + 1));
  h.prev = static_cast<int32_t>(GetInt(b + 5));
  h.object = GetInt(b + 9);
  return h;
}

void DUndo::PokeHeader(int pos, const Header& h) {
  uint8_t b[headerSize];
  Encode(b, h.type, h.next, h.prev, h.object);
  for (int i = 0; i < headerSize; ++i) ring.data[Wrap(static_cast<long long>(pos) + i)] = static_cast<char>(b[i]);
}

void DUndo::FreeKept(uint32_t serial) {
  DBasePic* object = DBasePic::FindBySerial(serial);
  if (!object) return;
  restored.erase(object);
  DBasePic::Dispose(object);
}

// Frees the objects of the deleted-object records from `from` up to `to`.
void DUndo::FreeKeptBetween(int from, int to) {
  int pos = from;
  // Every record is at least a header long: the walk cannot go round forever.
  for (int steps = ring.size / headerSize + 1; pos != to && steps > 0; --steps) {
    Header h = ReadHeader(pos);
    if (h.next < 0 || h.next >= ring.size) break;
    if (h.type == rtDeleted) FreeKept(h.object);
    pos = h.next;
  }
}

bool DUndo::MakeRoom() {
  // Drop the oldest whole action; the open action itself is never dropped.
  for (;;) {
    if (tail == actionStart) return false;
    Header h = ReadHeader(tail);
    if (h.type == rtDeleted) FreeKept(h.object);
    tail = h.next;
    if (h.type == rtEnd) return true;
  }
}

void DUndo::Abandon() {
  // The action does not fit into the whole ring: it is lost, with what it kept.
  FreeKeptBetween(actionStart, writing);
  head = tail = last = actionStart;
  actionOpen = objectOpen = startPending = 0;
}

bool DUndo::Put(const void* buf, int n) {
  const char* b = static_cast<const char*>(buf);
  for (int i = 0; i < n; ++i) {
    ring.data[head] = b[i];
    head = Wrap(static_cast<long long>(head) + 1);
    if (head == tail && !MakeRoom()) {
      Abandon();
      return false;
    }
  }
  return true;
}

bool DUndo::PutRecord(const Header& h, const void* data, int n) {
  writing = head;
  uint8_t b[headerSize];
  Encode(b, h.type, h.next, h.prev, h.object);
  if (!Put(b, headerSize)) return false;
  return n <= 0 || Put(data, n);
}

bool DUndo::EnsureStart() {
  if (!startPending) return actionOpen != 0;
  startPending = 0;
  actionStart = head;
  Header h{rtStart, Wrap(static_cast<long long>(head) + headerSize), last, 0};
  if (!PutRecord(h, nullptr, 0)) return false;
  last = actionStart;
  bodyStart = head;
  return true;
}

void DUndo::BeginAction() {
  if (ring.size == 0) return;
  if (actionOpen || objectOpen) throw NError(0, "DUndo::BeginAction");
  actionOpen = 1;
  startPending = 1;
  savedLast = last;
  savedHead = head;
  defaultName[0] = 0;
}

void DUndo::EndAction(const char* name) {
  if (!actionOpen) {
    if (IsEmpty()) return;
    throw NError(0, "DUndo::EndAction");
  }
  if (objectOpen) throw NError(0, "DUndo::EndAction");
  if (startPending) {
    // Nothing was recorded: the action leaves no trace.
    actionOpen = startPending = 0;
    return;
  }
  const char* text = name ? name : defaultName;
  long long len = static_cast<long long>(std::strlen(text));
  int pos = head;
  Header h{rtEnd, Wrap(head + len + headerSize + 1), last, static_cast<uint32_t>(len + 1)};
  if (!PutRecord(h, text, static_cast<int>(len + 1))) return;
  last = pos;
  actionOpen = 0;
}

void DUndo::AppendAction() {
  if (actionOpen || objectOpen) throw NError(0, "DUndo::AppendAction");
  if (IsEmpty()) {
    BeginAction();
    defaultName[0] = 0;
    return;
  }
  Header end = ReadHeader(last);
  if (end.type != rtEnd) throw NError(0, "DUndo::AppendAction");
  // The reopened action keeps its name unless EndAction gives another.
  uint32_t stored = end.object > 0 ? end.object - 1 : 0;
  int n = stored < static_cast<uint32_t>(nameSize - 1) ? static_cast<int>(stored) : nameSize - 1;
  for (int i = 0; i < n; ++i) defaultName[i] = ring.data[Wrap(static_cast<long long>(last) + headerSize + i)];
  defaultName[n] = 0;
  // Find the action's start record, so that the ring never drops it while it grows.
  int start = end.prev;
  for (int steps = ring.size / headerSize + 1; steps > 0; --steps) {
    Header h = ReadHeader(start);
    if (h.type == rtStart) break;
    start = h.prev;
  }
  savedHead = head;
  savedLast = last;
  head = last;
  last = end.prev;
  actionStart = start;
  bodyStart = -1;
  actionOpen = 1;
  startPending = 0;
}

void DUndo::GetActionName(NCommon::NString& name) const {
  name = "";
  if (IsEmpty() || actionOpen) return;
  Header end = ReadHeader(last);
  if (end.type != rtEnd || end.object == 0) return;
  int n = static_cast<int>(end.object - 1);
  if (n >= ring.size) return;
  char buf[nameSize];
  NCommon::NString text;
  for (int i = 0; i < n; ++i) {
    buf[i % nameSize] = ring.data[Wrap(static_cast<long long>(last) + headerSize + i)];
    if (i % nameSize == nameSize - 1 || i == n - 1) text.Append(buf, i % nameSize + 1);
  }
  name = text;
}

bool DUndo::Recording() {
  if (actionOpen) return true;
  if (!busy && !IsEmpty()) Reset();
  return false;
}

void DUndo::OpenObject() {
  if (!Recording()) return;
  if (objectOpen) throw NError(0, "DUndo::OpenObject");
  if (!EnsureStart()) return;
  objectOpen = 1;
  openRecord = head;
  Header h{rtState, 0, last, 0};
  Encode(openHeader, h.type, h.next, h.prev, h.object);
  PutRecord(h, nullptr, 0);
}

void DUndo::CloseObject(DBasePic* object) {
  if (!actionOpen) return;
  if (!objectOpen) throw NError(0, "DUndo::CloseObject");
  objectOpen = 0;
  Header h{rtState, head, last, object ? object->GetSerial() : 0};
  Encode(openHeader, h.type, h.next, h.prev, h.object);
  PokeHeader(openRecord, h);
  last = openRecord;
}

void DUndo::Write(const void* buf, int n) {
  if (!objectOpen || n <= 0 || !buf) return;
  Put(buf, n);
}

void DUndo::Read(void* buf, int n) {
  if (!restoring || n < 0 || (n > 0 && !buf)) throw NError(0, "DUndo::Read");
  // A reader never gets more than its own record holds.
  if (n > RecordLeft()) throw NError(0, "DUndo::Read");
  char* out = static_cast<char*>(buf);
  for (int i = 0; i < n; ++i) {
    out[i] = ring.data[readPos];
    readPos = Wrap(static_cast<long long>(readPos) + 1);
  }
}

void DUndo::DeleteObject(DBasePic* object) {
  if (!object) return;
  if (Recording() && ring.size > 0) {
    if (objectOpen) throw NError(0, "DUndo::DeleteObject");
    if (EnsureStart()) {
      int pos = head;
      Header h{rtDeleted, Wrap(static_cast<long long>(head) + headerSize), last, object->GetSerial()};
      if (PutRecord(h, nullptr, 0)) {
        last = pos;
        return;
      }
    }
    // The action was dropped before its record was complete: nobody keeps the object.
  }
  restored.erase(object);
  DBasePic::Dispose(object);
}

bool DUndo::IsRestorable(DBasePic* object) const {
  if (restored.count(object)) return true;
  return !project || object->GetProject() == project;
}

void DUndo::Undo() {
  if (actionOpen) throw NError(0, "DUndo::Undo");
  // Outlives the guard: what it frees at its end is part of the undo too.
  Busy replaying(busy);
  DDestroyGuard guard;
  restored.clear();
  boardNets.Flush();
  takenOut.Flush();
  for (int steps = ring.size / headerSize + 1; !IsEmpty() && steps > 0; --steps) {
    Header h = ReadHeader(last);
    readPos = Wrap(static_cast<long long>(last) + headerSize);
    readEnd = h.next;
    head = last;
    last = h.prev;
    if (h.type == rtStart) break;
    if (h.type == rtDeleted) {
      DBasePic* object = DBasePic::FindBySerial(h.object);
      if (object) restored.insert(object);
    } else if (h.type == rtState) {
      DBasePic* object = DBasePic::FindBySerial(h.object);
      if (!object || !IsRestorable(object)) continue;
      restoring = 1;
      try {
        object->Restore(this);
      } catch (...) {
        restoring = 0;
        throw;
      }
      restoring = 0;
    }
  }
  // Records replay one object at a time: a connection remade before its old
  // net came back made a second net of that name. They are joined again.
  JoinBoardNets();
  FreeLeftOut();
}

void DUndo::NoteBoardNet(DBasePic* net) {
  if (restoring && net) boardNets.Add(net->GetSerial());
}

void DUndo::NoteTakenOut(DBasePic* object) {
  if (restoring && object) takenOut.Add(object->GetSerial());
}

// Only a net put on a board during the replay can be a second one of its name
// (the first stands before it) or be left empty; the others stay as they are.
void DUndo::JoinBoardNets() {
  // Each net once, where it was put last: that is its order on its board.
  std::unordered_set<uint32_t> seen;
  std::vector<uint32_t> order;
  for (int i = boardNets.Count() - 1; i >= 0; --i)
    if (seen.insert(boardNets[i]).second) order.push_back(boardNets[i]);
  boardNets.Flush();
  std::reverse(order.begin(), order.end());
  // Boards in the order they were first met, each with its nets.
  std::vector<std::pair<uint32_t, NCommon::NVector<uint32_t>>> boards;
  for (uint32_t serial : order) {
    DBasePic* net = DBasePic::FindBySerial(serial);
    auto* board = net ? dynamic_cast<DPlatePic*>(net->owner) : nullptr;
    if (!board) continue;
    auto at = std::find_if(boards.begin(), boards.end(), [&](const auto& b) { return b.first == board->GetSerial(); });
    if (at == boards.end()) {
      boards.emplace_back(board->GetSerial(), NCommon::NVector<uint32_t>(4, 16));
      at = boards.end() - 1;
    }
    at->second.Add(serial);
  }
  for (auto& [serial, nets] : boards)
    if (auto* board = dynamic_cast<DPlatePic*>(DBasePic::FindBySerial(serial))) board->JoinNets(nets);
}

// An object whose insertion was undone and that no later record put back.
void DUndo::FreeLeftOut() {
  // All are judged before any goes: a child of a freed owner still has its owner.
  std::unordered_set<uint32_t> seen;
  std::vector<DBasePic*> loose;
  for (uint32_t serial : takenOut) {
    DBasePic* object = DBasePic::FindBySerial(serial);
    // Documents and library objects stay: a window or the project tree may still
    // show one, and nothing tells them it left the project.
    if (object && !object->owner && object != project && !dynamic_cast<DContainerPic*>(object) &&
        seen.insert(serial).second)
      loose.push_back(object);
  }
  takenOut.Flush();
  // A placed part left out may still be named by a section on a sheet (a link
  // the journal does not hold): that one goes where its sheet says instead.
  std::unordered_set<DBasePic*> out(loose.begin(), loose.end());
  for (DBasePic* object : loose) {
    auto* part = dynamic_cast<DPrtImpPic*>(object);
    if (!part) continue;
    std::vector<DSymImpPic*> named;
    for (int i = 0; i < part->sectionCount; ++i) {
      DSymImpPic* section = part->sections[i];
      if (section && section->placedPart == part && section->GetSheet() && !out.count(section))
        named.push_back(section);
    }
    for (DSymImpPic* section : named) {
      section->placedPart = nullptr;
      for (DSymImpPin& pin : section->pins) pin.partPin = -1;
      try {
        section->ConnectToComp(nullptr);
      } catch (const NCommon::NError&) {
        // No board to take it: it stays unlinked.
      }
    }
  }
  for (DBasePic* object : loose) {
    restored.erase(object);
    DBasePic::Dispose(object);
  }
}

void DUndo::Reset() {
  if (ring.size == 0) return;
  Busy clearing(busy);
  // An open object record has no valid next yet: the walk stops there.
  FreeKeptBetween(tail, objectOpen ? openRecord : head);
  tail = last = head;
  actionOpen = objectOpen = startPending = 0;
  restored.clear();
}
