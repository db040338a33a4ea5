#include "dcontainerpic.h"

#include <cstdint>
#include <cstring>

#include "KovObj.h"

using NCommon::NError;

DContainerPic::DContainerPic(DOwnerPic* owner) : DOwnerPic(owner), name{}, useCount(0), pinned(0) {}

DContainerPic::DContainerPic(const DContainerPic& other)
    : DOwnerPic(other), name{}, useCount(other.useCount), pinned(other.pinned), param(other.param) {
  std::memcpy(name, other.name, sizeof name);
}

void DContainerPic::StoreName(const char* text) {
  std::memset(name, 0, sizeof name);
  if (text) std::strncpy(name, text, sizeof name - 1);
}

void DContainerPic::SetName(const char* text) {
  if (!text) throw NError(0, "DContainerPic::SetName: нулевой указатель");
  DProjectPic* project = GetProject();
  if (project && project->FindObject(text)) throw NError(0, "DContainerPic::SetName: Имя уже есть");
  StoreName(text);
  // The file still holds the old name.
  if (project) project->modified = 1;
  if (DViewerManager::man) DViewerManager::man->ObjectRenamed(project, this, name);
}

void DContainerPic::UnLock() {
  DDestroyGuard guard;
  if (useCount == 0) throw NError(0, "DContainerPic::UnLock");
  --useCount;
  if (useCount == 0 && !pinned) Destroy();
}

void DContainerPic::Write(DStream& stream) {
  param.Write(stream);
  stream.Write(name, sizeof name);
  stream << useCount << pinned;
}

void DContainerPic::Read(DStream& stream) {
  if (stream.version == 10) {
    stream.Read(name, sizeof name);
  } else {
    param.Read(stream);
    stream.Read(name, sizeof name);
    stream >> useCount >> pinned;
    // Counts only grow from 0 by one use at a time: a negative one, or one that
    // the next use would overflow, is damage.
    if (useCount < 0 || useCount == INT32_MAX) throw NCommon::ReadFileError(0, "DContainerPic::Read");
  }
  // A damaged name must still end inside its field.
  name[sizeof name - 1] = 0;
}
