#include "daliaspic.h"

#include <cstring>
#include <new>
#include <string>

#include "KovObj.h"

using NCommon::NError;

namespace {

// The document the project holds for a library document, with one more use.
template <class T>
T* TakeUse(DProjectPic* project, T* document) {
  T* used = dynamic_cast<T*>(project->CheckPresent(document));
  if (used) ++used->useCount;
  return used;
}

// A stored name of version 10 looked up in the alias's project: a document of
// the right class gains one use, anything else gives null.
template <class T>
T* FindStored(DAliasPic& alias, const char (&stored)[DContainerPic::nameSize]) {
  DProjectPic* project = alias.GetProject();
  if (!project) return nullptr;
  char text[DContainerPic::nameSize];
  std::memcpy(text, stored, sizeof text);
  text[sizeof text - 1] = 0;
  T* found = dynamic_cast<T*>(project->FindObject(text));
  if (found) ++found->useCount;
  return found;
}

}  // namespace

DAliasPic::DAliasPic(DOwnerPic* owner) : DContainerPic(owner), symbol(nullptr), prt(nullptr), usesHeld(false) {}

DAliasPic::DAliasPic(const char* aliasName, DSymbolPic* s, DPrtPic* p, const char* params)
    : DContainerPic(nullptr), symbol(s), prt(p), usesHeld(false) {
  StoreName(aliasName);
  param = params;
}

int DAliasPic::GetObjType() { return otAlias; }
unsigned DAliasPic::GetClass() const { return ocAlias; }

DBasePic* DAliasPic::Copy() {
  try {
    return new DAliasPic(name, symbol, prt, param.Text());
  } catch (const std::bad_alloc&) {
    throw NError(0, "DAliasPic::Copy");
  }
}

// The old document's use goes back; a new one is taken only inside a project
// (with the other document's use, if that was not held yet).
template <class T, class U>
void DAliasPic::Replace(T*& slot, T* next, U*& other) {
  DDestroyGuard guard;
  if (next == slot) return;
  T* old = slot;
  slot = nullptr;
  if (old && usesHeld) old->UnLock();
  DProjectPic* project = GetProject();
  if (next && project) {
    slot = TakeUse(project, next);
    if (!usesHeld && other) other = TakeUse(project, other);
    usesHeld = true;
  }
}

// Uses are counted only once per alias: a re-attached alias (undo, a move to
// another project) takes the new uses before it gives back the old ones, so a
// document it keeps is never destroyed on the way.
void DAliasPic::Attach() {
  DDestroyGuard guard;
  DProjectPic* project = GetProject();
  if (!project) return;
  DSymbolPic* oldSymbol = usesHeld ? symbol : nullptr;
  DPrtPic* oldPrt = usesHeld ? prt : nullptr;
  if (symbol) symbol = TakeUse(project, symbol);
  if (prt) prt = TakeUse(project, prt);
  usesHeld = true;
  if (oldSymbol) oldSymbol->UnLock();
  if (oldPrt) oldPrt->UnLock();
}

void DAliasPic::SetSymbol(DSymbolPic* s) { Replace(symbol, s, prt); }

void DAliasPic::SetPrt(DPrtPic* p) { Replace(prt, p, symbol); }

void DAliasPic::Destroy() {
  DDestroyGuard guard;
  // The uses go back after the alias has left the project, so that an undo
  // brings back the documents they destroyed before the alias attaches again.
  // The pointers stay: a journaled alias comes back with the same documents.
  DSymbolPic* s = usesHeld ? symbol : nullptr;
  DPrtPic* p = usesHeld ? prt : nullptr;
  usesHeld = false;
  DBasePic::Destroy();
  if (s) s->UnLock();
  if (p) p->UnLock();
}

void DAliasPic::Write(DStream& stream) {
  DContainerPic::Write(stream);
  stream.WritePtr(symbol);
  stream.WritePtr(prt);
}

void DAliasPic::Read(DStream& stream) {
  DContainerPic::Read(stream);
  if (stream.version == 10) {
    char symbolName[nameSize];
    char prtName[nameSize];
    stream.Read(symbolName, nameSize);
    stream.Read(prtName, nameSize);
    symbol = FindStored<DSymbolPic>(*this, symbolName);
    prt = FindStored<DPrtPic>(*this, prtName);
    usesHeld = true;
    param.Read(stream);
    return;
  }
  // The uses are those stored with the documents: nothing is counted again.
  symbol = DCast<DSymbolPic>(stream.ReadPtr());
  prt = DCast<DPrtPic>(stream.ReadPtr());
  usesHeld = true;
}

void DAliasPic::Insert(DBasePic*) {}
void DAliasPic::Remove(DBasePic*) {}
bool DAliasPic::ForEach(DBaseIterator<DBasePic>&) { return true; }
unsigned DAliasPic::GetChildClasses() { return 0; }

NCommon::NConstString<8> IncrementName(const char* text) {
  std::string s = text ? text : "";
  size_t end = s.size();
  while (end > 0 && !(s[end - 1] >= '0' && s[end - 1] <= '9')) --end;
  if (end == 0) return NCommon::NConstString<8>(s.c_str());
  size_t begin = end;
  while (begin > 0 && s[begin - 1] >= '0' && s[begin - 1] <= '9') --begin;
  // Decimal increment on the digits themselves: no run is too long to count.
  std::string digits = s.substr(begin, end - begin);
  size_t lead = digits.find_first_not_of('0');
  digits = lead == std::string::npos ? "0" : digits.substr(lead);
  int i = static_cast<int>(digits.size()) - 1;
  while (i >= 0 && digits[i] == '9') digits[i--] = '0';
  if (i < 0)
    digits.insert(digits.begin(), '1');
  else
    ++digits[i];
  std::string result = s.substr(0, begin) + digits + s.substr(end);
  return NCommon::NConstString<8>(result.c_str());
}

int DAliasPic::MiddleOnGrid(int a, int b, int step) {
  if (step <= 0) step = 1;
  long long m = (static_cast<long long>(a) + b) / 2;
  return static_cast<int>(m / step * step);
}
