// DBasePic, the root of every document object: type numbers, class bits, the
// virtual protocol every object implements, the factory and the object serials.
//
// Self-destruction rule of the model (every class follows it):
//  - No model code frees a document object with `delete`, except an owner's
//    destructor deleting the children it still holds. A destroyed object leaves
//    the tree through `Destroy` and is freed only through `DBasePic::Dispose`
//    (the undo journal frees the objects it drops the same way).
//  - `Dispose` never frees while a `DDestroyGuard` is alive: the object is parked
//    and freed when the outermost guard ends. Every model operation that may
//    destroy objects (Insert, Remove, Destroy, UnLock, DeleteAll, Undo, renames
//    and merges of nets, ...) opens a guard first, so an object that destroys
//    itself or its owner in the middle of a call stays valid until that call has
//    returned to code outside the model.
//  - A disposed object is unregistered at once: FindBySerial no longer finds it.
//  - A method whose call may destroy its own object (a net that empties) makes
//    that call its last step; callers take what they need (the journal, the
//    owner) before such a call.
//  - Destructors free what the object owns and never call through pointers to
//    objects they do not own (no UnLock, no unlinking from documents): in a
//    teardown those may be gone already. The one link kept both ways is the
//    selection set: a graphic object leaves its set, a set clears its objects.
//  - Code outside the model must not use a pointer to an object after a call
//    that may destroy it has returned.
//
// Object identity in stored records (undo journal, anything that names "the
// object" in 4 bytes) is the serial number, never a memory address: it is unique
// for the run and never reused; FindBySerial answers null for an object gone.
#ifndef KOVREL_DBASEPIC_H
#define KOVREL_DBASEPIC_H

#include <cstddef>
#include <cstdint>
#include <new>
#include <typeinfo>

#include "NDef.h"
#include "kovdef.h"

class DStream;
class DUndo;
class DOwnerPic;
class DProjectPic;

// Type numbers: the value of GetObjType and the first byte of a stored object.
enum DObjType {
  otLine = 1,
  otRect = 2,
  otCircle = 3,
  otArc = 4,
  otText = 5,
  otSymPin = 6,
  otIdent = 7,
  otWire = 8,
  otWireName = 9,
  otSheetNet = 10,
  otTrase = 11,
  otPlateNet = 12,
  otSymImp = 13,
  otSymbol = 14,
  otAlias = 15,
  otPrtImp = 16,
  otPrtPin = 17,
  otPrt = 18,
  otSheet = 19,
  otPlate = 20,
  otNetList = 22,
  otProject = 23,
  otFillRect = 24,
  otPolygon = 25,
  otVia = 26,
  otArea = 27,
  otLineSize = 28,
  otCircleSize = 30,
  otTextDoc = 32,
  otSelector = 34,
  otProjectList = 35,
  otRegion = 37,
  otDataBase = 38
};

// Class bits: the value of GetClass, combined into masks.
enum DObjClass : unsigned {
  ocGraph = 0x1,
  ocText = 0x2,
  ocSymPin = 0x4,
  ocSymPinName = 0x8,
  ocSymPinNum = 0x10,
  ocIdent = 0x20,
  ocSymbol = 0x40,
  ocSymImp = 0x80,
  ocPrtPin = 0x100,
  ocPrtPinName = 0x200,
  ocPrtPinNum = 0x400,
  ocPrt = 0x800,
  ocPrtImp = 0x1000,
  ocWiring = 0x2000,
  ocWireName = 0x4000,
  ocSheet = 0x8000,
  ocPlate = 0x10000,
  ocAlias = 0x40000,
  ocVia = 0x100000,
  ocTextDoc = 0x2000000,
  ocSelector = 0x4000000,
  ocSheetNet = 0x8000000,
  ocPlateNet = 0x10000000,
  ocProjectList = 0x40000000
};

// Bits no class returns: 0x800000 marks graphics in child and selection masks,
// 0x80000 conductors in the selection mask.
enum : unsigned { ocGraphGroup = 0x800000, ocConductorGroup = 0x80000 };

// Visitor of a walk; false stops it.
template <class T>
class DBaseIterator {
 public:
  virtual bool operator()(T* object) = 0;

 protected:
  ~DBaseIterator() = default;
};

class KOV_EXPORT DBasePic {
 public:
  explicit DBasePic(DOwnerPic* owner = nullptr);
  // A copy is a new free object with its own serial.
  DBasePic(const DBasePic& other);
  DBasePic& operator=(const DBasePic&) = delete;

  virtual ~DBasePic();

  // Objects are made from DObjectPool (not under the address sanitizer, which
  // watches the general heap).
  static void* operator new(size_t size);
  static void* operator new(size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* block, size_t size) noexcept;
  static void operator delete(void* block, size_t size, const std::nothrow_t&) noexcept;

  virtual int GetObjType() = 0;
  virtual unsigned GetClass() const = 0;
  virtual bool IsReferable();
  virtual void Destroy();
  virtual void Attach();
  virtual void SaveState();
  virtual void Restore(DUndo* undo);
  virtual void Read(DStream& stream);
  virtual void Write(DStream& stream);
  virtual DBasePic* Copy() = 0;
  virtual DBasePic* NextCopy();

  // Topmost owner above this object; null for an object without owner.
  DOwnerPic* GetRoot() const;
  DProjectPic* GetProject() const;
  // The journal of the project the object lies in; null outside a project.
  DUndo* GetUndo();

  // A new empty object of the type, given the owner but not inserted.
  static DBasePic* Build(int type, DOwnerPic* owner);

  uint32_t GetSerial() const { return serial; }
  // The living object of that serial; null when it was freed or disposed.
  static DBasePic* FindBySerial(uint32_t serial);
  // Frees an object that has left the tree, deferred while a DDestroyGuard lives.
  static void Dispose(DBasePic* object);

  DOwnerPic* owner;

 private:
  uint32_t serial;
};

// dynamic_cast<T*> remembered per class: tree walks and readers meet a few
// classes a million times, and the cast itself dominated loading. Always
// inline: the call cost as much as the lookup.
template <class T>
__attribute__((always_inline)) inline T* DCast(DBasePic* object) {
  if (!object) return nullptr;
  struct Entry {
    const std::type_info* type;
    bool is;
  };
  static Entry seen[64];
  const std::type_info* type = &typeid(*object);
  Entry& e = seen[(reinterpret_cast<uintptr_t>(type) >> 3) & 63];
  if (e.type != type) {
    e.is = dynamic_cast<T*>(object) != nullptr;
    e.type = type;
  }
  return e.is ? static_cast<T*>(object) : nullptr;
}

// While one guard lives, Dispose parks objects; the outermost guard frees them.
class KOV_EXPORT DDestroyGuard {
 public:
  DDestroyGuard();
  ~DDestroyGuard();
  DDestroyGuard(const DDestroyGuard&) = delete;
  DDestroyGuard& operator=(const DDestroyGuard&) = delete;
  static bool IsActive();
  // Objects parked and not yet freed (for tests).
  static int Pending();
};

// The project window, told of renames, insertions and removals; null until set.
class KOV_EXPORT DViewerManager {
 public:
  virtual void ObjectRenamed(DProjectPic* project, DBasePic* object, const char* name) = 0;
  virtual void ObjectInserted(DOwnerPic* owner, DBasePic* object) = 0;
  virtual void ObjectRemoved(DOwnerPic* owner, DBasePic* object) = 0;
  virtual void ObjectChanged(int flag, DBasePic* object) = 0;

  static DViewerManager* man;

 protected:
  ~DViewerManager() = default;
};

#endif
