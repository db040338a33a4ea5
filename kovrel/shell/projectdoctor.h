// ProjectDoctor: the project check. It removes the pin points of board nets
// whose placed part is gone from its board, which no command can reach.
#ifndef KOVREL_PROJECTDOCTOR_H
#define KOVREL_PROJECTDOCTOR_H

#include "KovObj.h"

class WProjectWindow;

class KOV_EXPORT ProjectDoctor {
 public:
  enum { messageSize = 260 };

  // The count of pin points removed. A repair marks the project modified, so
  // that it can be saved; it stays outside the undo journal.
  static int Repair(DProjectPic& project);
  // The report of a check that removed count pin points.
  static void Message(int count, char (&text)[messageSize]);
#ifdef _WIN32
  // Check, repair and report in a box owned by the window; null arguments throw.
  static void Run(WProjectWindow* window, DProjectPic* project);
#endif
};

#endif
