// The object stream: framing of owned objects, the reference table and the
// version-10 type remapping.
#include "dstream.h"

#include "dbasepic.h"
#include "downerpic.h"

using NCommon::NError;

namespace {

const char* const kBadId = "DStream::ReadObject: Неверный id объекта";
const char* const kCannotCreate = "DStream::ReadObject: Не могу создать объект";

// Highest old type number the version-10 table knows.
const int kMaxOldType = 31;

DBasePic* BuildOrFail(int type, DOwnerPic* owner) {
  DBasePic* object = DBasePic::Build(type, owner);
  if (!object) throw NError(0, kCannotCreate);
  return object;
}

// Frees an object that no owner lists (a half-read or never-filled object).
void FreeLoose(DBasePic* object) {
  object->owner = nullptr;
  DBasePic::Dispose(object);
}

}  // namespace

DStream::DStream(NCommon::NFile& f)
    : file(&f), table(tableStep, tableStep, false), version(11), blankAllowed(0), states(tableStep, tableStep),
      unwritten(0), depth(0), unindexed(false) {
  table.Add(nullptr);
  states.Add(esDone);
}

DStream::~DStream() { FreeBlanks(); }

void DStream::SetEntry(int index, DBasePic* object, uint8_t state) {
  if (index >= table.size) {
    // A far index grows the table once, not step by step.
    long long want = static_cast<long long>(table.size) * 2;
    if (want < static_cast<long long>(index) + 1) want = static_cast<long long>(index) + 1;
    if (want > 0x7fffffffLL / static_cast<long long>(sizeof(void*))) want = static_cast<long long>(index) + 1;
    table.Resize(static_cast<int>(want));
    states.Resize(static_cast<int>(want));
  }
  while (table.Count() <= index) {
    table.Add(nullptr);
    states.Add(esBlank);
  }
  table.data[index] = object;
  states.data[index] = state;
  // Only writing looks objects up; entries made while reading are indexed when
  // a write first asks.
  if (object) {
    if (state == esDone)
      bySerial.Add(object->GetSerial(), index);
    else
      unindexed = true;
  }
}

void DStream::ClearEntry(int index) {
  DBasePic* object = table[index];
  if (!object) return;
  bySerial.Remove(object->GetSerial(), index);
  table.data[index] = nullptr;
  states.data[index] = esBlank;
}

void DStream::DropEntry(DBasePic* object) {
  int found = bySerial.Find(object->GetSerial());
  if (found > 0 && found < table.Count() && table.data[found] == object) ClearEntry(found);
}

int DStream::MapVersion10(int old, int ownerType) {
  if (old < 0 || old > kMaxOldType) return -1;
  if (old == 8) return ownerType == otPlateNet ? otTrase : otWire;
  if (old == 10) return ownerType == otPlate ? otPlateNet : otSheetNet;
  if (old <= 9) return old;
  if (old <= 18) return old + 2;
  if (old == 19) return otTextDoc;
  if (old <= 30) return old + 2;
  return 36;
}

int DStream::Find(DBasePic* object) {
  if (!object) return 0;
  if (unindexed) {
    unindexed = false;
    for (int i = 1; i < table.Count(); ++i)
      if (DBasePic* entry = table[i]) bySerial.Add(entry->GetSerial(), i);
  }
  int found = bySerial.Find(object->GetSerial());
  if (found > 0 && found < table.Count() && table.data[found] == object) return found;
  int index = table.Count();
  SetEntry(index, object, esDone);
  return index;
}

void DStream::WritePtr(DBasePic* object) {
  if (object && !object->IsReferable()) throw NError(0, "DStream::WritePtr");
  uint8_t type = object ? static_cast<uint8_t>(object->GetObjType()) : 0;
  int before = table.Count();
  int32_t index = Find(object);
  if (table.Count() > before) {
    if (unwrittenAt.size() <= static_cast<size_t>(index)) unwrittenAt.resize(static_cast<size_t>(index) + 1);
    unwrittenAt[static_cast<size_t>(index)] = 1;
    ++unwritten;
  }
  *this << type << index;
}

void DStream::WriteObject(DBasePic* object) {
  if (!object) throw NError(0, "DStream::WriteObject");
  uint8_t type = static_cast<uint8_t>(object->GetObjType());
  if (type == 0) throw NError(0, "DStream::WriteObject obj id invalid");
  int32_t index = object->IsReferable() ? Find(object) : -1;
  if (index > 0 && static_cast<size_t>(index) < unwrittenAt.size() && unwrittenAt[static_cast<size_t>(index)]) {
    unwrittenAt[static_cast<size_t>(index)] = 0;
    --unwritten;
  }
  *this << type << index;
  object->Write(*this);
}

void DStream::CheckIndex(int index) {
  if (index < 0) throw NError(0, kBadId);
  // Every entry beyond the table must still be announced by the bytes left, so a
  // hostile index cannot make the table allocate more than the input is worth.
  if (index >= table.Count() && static_cast<long long>(index) - table.Count() >= BytesLeft() + 1LL)
    throw NError(0, kBadId);
}

DBasePic* DStream::GetFromTable(uint8_t type, int index, DOwnerPic* owner) {
  if (type == 0 || index == 0) return nullptr;
  CheckIndex(index);
  if (index < table.Count() && table[index]) return table[index];
  DBasePic* object = BuildOrFail(type, owner);
  SetEntry(index, object, esBlank);
  return object;
}

DBasePic* DStream::ReadPtr() {
  uint8_t type = 0;
  int32_t index = 0;
  *this >> type >> index;
  return GetFromTable(type, index, nullptr);
}

DBasePic* DStream::ReadObject(DOwnerPic* owner) {
  ++depth;
  try {
    // Documents nest a few levels deep; a hostile stream must not exhaust the stack.
    if (depth > maxDepth) throw NError(0, kBadId);
    DBasePic* object = version == 10 ? ReadObject10(owner) : ReadObject11(owner);
    --depth;
    return object;
  } catch (...) {
    // The outermost read failed: the load is lost, and the blank objects that
    // only references name belong to nobody. The tree read so far is still alive.
    if (--depth == 0) FreeBlanks();
    throw;
  }
}

DBasePic* DStream::ReadObject11(DOwnerPic* owner) {
  uint8_t type = 0;
  int32_t index = 0;
  *this >> type;
  if (type == 0 || type > maxType) throw NError(0, kBadId);
  *this >> index;

  DBasePic* object = nullptr;
  if (index < 0) {
    object = BuildOrFail(type, owner);
  } else {
    if (index == 0) throw NError(0, kCannotCreate);
    CheckIndex(index);
    if (index < table.Count() && table[index]) {
      object = table[index];
      // One owned record per entry, and of the type its references announced.
      if (states[index] != esBlank || object->GetObjType() != type) throw NError(0, kBadId);
    } else {
      object = BuildOrFail(type, owner);
      SetEntry(index, object, esBlank);
    }
    states.data[index] = esReading;
  }

  try {
    object->Read(*this);
  } catch (...) {
    // A half-read object is listed by no owner: free it with what it holds.
    if (index > 0) ClearEntry(index);
    FreeLoose(object);
    throw;
  }
  object->owner = owner;
  if (index > 0) states.data[index] = esDone;
  return object;
}

DBasePic* DStream::ReadObject10(DOwnerPic* owner) {
  int32_t old = 0;
  *this >> old;
  // Numbers outside the old table are refused before anything is built.
  int type = MapVersion10(old, owner ? owner->GetObjType() : 0);
  if (type < 0) throw NError(0, kBadId);
  DBasePic* object = BuildOrFail(type, owner);
  // Old readers look up referenced documents by name through their project.
  object->owner = owner;
  try {
    object->Read(*this);
  } catch (...) {
    FreeLoose(object);
    throw;
  }
  return object;
}

void DStream::EndRead(unsigned allowedBlank) {
  allowedBlank |= blankAllowed;
  for (int i = 1; i < table.Count(); ++i)
    if (table[i] && states[i] == esBlank && !(table[i]->GetClass() & allowedBlank)) {
      FreeBlanks();
      throw NError(0, kCannotCreate);
    }
}

void DStream::EndWrite() {
  if (unwritten != 0) throw NError(0, "DStream::EndWrite: ссылка на незаписанный объект");
}

bool DStream::UnwrittenAmong(unsigned classes) {
  if (unwritten == 0) return true;
  for (size_t at = 0; at < unwrittenAt.size(); ++at) {
    if (!unwrittenAt[at]) continue;
    int index = static_cast<int>(at);
    if (index <= 0 || index >= table.Count() || !table[index] || !(table[index]->GetClass() & classes)) return false;
  }
  return true;
}

void DStream::FreeBlanks() {
  // Collected first: freeing one object must not meet the table half changed.
  NCommon::NPointerVector<DBasePic> loose(0, 16, false);
  for (int i = 1; i < table.Count(); ++i)
    if (table[i] && states[i] != esDone) {
      loose.Add(table[i]);
      ClearEntry(i);
    }
  for (DBasePic* object : loose) FreeLoose(object);
}
