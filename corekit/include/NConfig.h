// NConfig: the base of the user configuration, the list of recently used paths.
// Portable; only AddPathToMenu lives with the window layer.
#ifndef KOVREL_NCONFIG_H
#define KOVREL_NCONFIG_H

#include <utility>

#include "NDef.h"
#include "NStream.h"
#include "NString.h"
#include "NVector.h"

class NMenu;

class NConfig {
 public:
  typedef NCommon::NConstString<260> Path;

  explicit NConfig(int max);
  virtual ~NConfig() {}
  virtual void Save(NCommon::NFile& f);
  virtual void Load(NCommon::NFile& f);

  // Moves path (new or known) to the front; the oldest path drops out when full.
  void AddPrevPath(const char* path);
  // Rebuilds the recent-path items at the end of a popup menu (window layer only).
  void AddPathToMenu(NMenu& menu, int firstId);
  static int IndexOfPath(const NCommon::NVector<Path>& paths, const char* path);
  int IndexOfPath(const char* path) const { return IndexOfPath(paths, path); }

  int Count() const { return paths.Count(); }
  int GetMax() const { return max; }
  const char* GetPath(int i) const { return paths[i].Text(); }

  NCommon::NVector<Path> paths;
  int max;
};

#endif
