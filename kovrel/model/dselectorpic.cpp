#include "dselectorpic.h"

#include <vector>

#include "KovObj.h"

using NCommon::NError;

DSelectorPic::DSelectorPic(bool own) : DBasePic(nullptr), reserved{0, 0}, objects(step, step, false), owning(own) {}

DSelectorPic::~DSelectorPic() {
  if (!owning) {
    RemoveAll();
    return;
  }
  while (objects.Count() > 0) {
    DGraphObjectPic* object = objects.Detach(objects.Count() - 1);
    if (object->selector == this) object->selector = nullptr;
    delete object;
  }
}

int DSelectorPic::GetObjType() { return otSelector; }
unsigned DSelectorPic::GetClass() const { return ocSelector; }
bool DSelectorPic::IsReferable() { return true; }

void DSelectorPic::Read(DStream& stream) { stream.Read(reserved, sizeof reserved); }
void DSelectorPic::Write(DStream& stream) { stream.Write(reserved, sizeof reserved); }

DBasePic* DSelectorPic::Copy() { return new DSelectorPic(owning); }

void DSelectorPic::Insert(DGraphObjectPic* object) {
  if (!object) throw NError(0, "DSelectorPic::Insert: нулевой указатель");
  if (object->selector == this) return;
  if (object->selector) {
    object->selector->Remove(object);
    if (object->selector) throw NError(0, "DSelectorPic::Insert: объект не удается отключить от другого селектора");
  }
  objects.Add(object);
  object->selector = this;
}

void DSelectorPic::Remove(DGraphObjectPic* object) {
  if (!object || object->selector != this) throw NError(0, "DSelectorPic::Remove: объект не принадлежит селектору");
  object->selector = nullptr;
  int i = objects.IndexOf(object);
  if (i >= 0) objects.Detach(i);
}

void DSelectorPic::Forget(DGraphObjectPic* object) {
  object->selector = nullptr;
  int i = objects.IndexOf(object);
  if (i >= 0) objects.Detach(i);
}

void DSelectorPic::RemoveAll() {
  // From the end: taking the first each time moved the whole list every step.
  for (int i = objects.Count() - 1; i >= 0; --i) objects.Detach(i)->selector = nullptr;
}

void DSelectorPic::DeleteAll() {
  DDestroyGuard guard;
  // The objects leave the list at once and the set only as each is destroyed,
  // in their order: taking the first each time shifted all the others.
  struct Entry {
    DGraphObjectPic* object;
    uint32_t serial;
  };
  std::vector<Entry> order;
  order.reserve(static_cast<size_t>(objects.Count()));
  for (DGraphObjectPic* object : objects) order.push_back(Entry{object, object->GetSerial()});
  objects.Flush();
  // Destroying one may take others out of the set (or free them).
  auto ours = [this](const Entry& e) { return FindBySerial(e.serial) == e.object && e.object->selector == this; };
  size_t next = 0;
  try {
    for (; next < order.size(); ++next) {
      const Entry& e = order[next];
      if (!ours(e)) continue;
      e.object->Destroy();
      // A Destroy that kept the object in the set must not stall the walk.
      if (ours(e)) Forget(e.object);
    }
  } catch (...) {
    // The rest stay in the set, ahead of what joined it meanwhile.
    std::vector<DGraphObjectPic*> joined;
    for (DGraphObjectPic* object : objects) joined.push_back(object);
    objects.Flush();
    for (size_t i = next; i < order.size(); ++i)
      if (ours(order[i])) objects.Add(order[i].object);
    for (DGraphObjectPic* object : joined) objects.Add(object);
    throw;
  }
  // What joined the set meanwhile goes after them.
  while (objects.Count() > 0) {
    DGraphObjectPic* object = objects[0];
    object->Destroy();
    if (objects.Count() > 0 && objects[0] == object) Forget(object);
  }
}

unsigned DSelectorPic::GetObjectClass() {
  unsigned mask = 0;
  for (DGraphObjectPic* object : objects) mask |= object->GetClass();
  return mask;
}

DRect DSelectorPic::GetOverRect() {
  DRect rect = DRect::UnionStart();
  for (DGraphObjectPic* object : objects) rect.Grow(object->GetOverRect());
  return rect;
}
