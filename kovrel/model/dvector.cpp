#include "dvector.h"

#include "KovObj.h"

using NCommon::NError;

void DVectorIO::WriteCount(DStream& stream, int count) { stream << static_cast<int32_t>(count); }

void DVectorIO::WriteObject(DStream& stream, DBasePic* object) { stream.WriteObject(object); }

int DVectorIO::ReadCount(DStream& stream) {
  int32_t n = 0;
  stream >> n;
  // Every stored object takes at least its 4-byte header: a count beyond the
  // bytes left is damage and must not reserve room for it.
  if (n < 0 || n > stream.BytesLeft() / 4) throw NError(0, "DVector::Read: неверное число объектов");
  return n;
}

DBasePic* DVectorIO::ReadObject(DStream& stream, DOwnerPic* owner) { return stream.ReadObject(owner); }

void DVectorIO::Reject(DStream& stream, DBasePic* object) {
  if (object) {
    // No later reference may reach the freed object through the table.
    for (int i = 0; i < stream.table.Count(); ++i)
      if (stream.table.data[i] == object) stream.table.data[i] = nullptr;
    object->owner = nullptr;
    DBasePic::Dispose(object);
  }
  throw NError(0, "DVector::Read: объект не того типа");
}

void DVectorIO::Discard(DBasePic* object) {
  if (object && !object->owner) DBasePic::Dispose(object);
}
