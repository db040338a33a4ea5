// DConsistencyWalk: checks the run-time links of a project. Every link names a
// live object of the same project where the model says it must, the two sides
// of a two-way link agree, and every stored use count covers its real users.
// The project check and the tests run it; it changes nothing.
#ifndef KOVREL_DCONSISTENCYWALK_H
#define KOVREL_DCONSISTENCYWALK_H

#include "NString.h"
#include "kovdef.h"

class DProjectPic;

class KOV_EXPORT DConsistencyWalk {
 public:
  // Walks the project at once.
  explicit DConsistencyWalk(DProjectPic& project);

  bool IsSound() const { return problems == 0; }
  int Problems() const { return problems; }
  // One line per problem found.
  const NCommon::NString& Report() const { return report; }

 private:
  void Note(const char* what, const char* name);

  int problems;
  NCommon::NString report;
  friend class DConsistencyWalker;
};

#endif
