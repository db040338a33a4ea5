// The recent-path list of NConfig and its stored form.
#include "NConfig.h"

#include <cstring>

using NCommon::NError;
using NCommon::NFile;

namespace {
enum { errLoadCount = 40, errLoadMax = 41 };
// The program keeps a handful of paths; a stored maximum sizes the list up front.
const int maxStoredMax = 1000;
}  // namespace

NConfig::NConfig(int max) : paths(max > 0 ? max : 0, 0), max(max) {}

int NConfig::IndexOfPath(const NCommon::NVector<Path>& paths, const char* path) {
  if (!path) return -1;
  for (int i = 0; i < paths.Count(); ++i)
    if (std::strcmp(paths[i].Text(), path) == 0) return i;
  return -1;
}

void NConfig::AddPrevPath(const char* path) {
  if (!path) throw NError(0, "NConfig::AddPrevPath: нулевой аргумент");
  int i = IndexOfPath(path);
  if (i < 0 && paths.Count() == max)
    paths.Delete(max - 1);
  else if (i >= 0)
    paths.Delete(i);
  Path p(path);
  paths.Insert(p, 0);
}

void NConfig::Save(NFile& f) {
  f << max << paths.count << paths.delta;
  for (int i = 0; i < paths.Count(); ++i) paths[i].WriteRecord(f);
}

void NConfig::Load(NFile& f) {
  int newMax = 0, n = 0, d = 0;
  f >> newMax >> n >> d;
  // A damaged block must neither allocate wildly nor leave more paths than room.
  if (newMax < 0 || newMax > maxStoredMax) throw NCommon::ReadFileError(errLoadMax, "nconfig");
  if (n < 0 || n > newMax) throw NCommon::ReadFileError(errLoadCount, "nconfig");
  if (static_cast<long long>(n) * Path::Capacity() > BytesLeft(f))
    throw NCommon::ReadFileError(errLoadCount, "nconfig");
  NCommon::NVector<Path> fresh(newMax, 0);
  for (int i = 0; i < n; ++i) {
    Path p;
    p.ReadRecord(f);
    fresh.Add(p);
  }
  fresh.SetDelta(d);
  paths = fresh;
  if (paths.size != newMax) paths.Resize(newMax);
  max = newMax;
}
