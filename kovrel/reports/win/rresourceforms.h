// The page-form descriptions from the program's resources (RCDATA 4300 + kind).
#ifndef KOVREL_REPORTS_WIN_RRESOURCEFORMS_H
#define KOVREL_REPORTS_WIN_RRESOURCEFORMS_H

#include <windows.h>

#include "rform.h"

class RResourceForms : public RFormSource {
 public:
  enum { firstId = 4300 };
  // module null: the program's own.
  explicit RResourceForms(HMODULE module = nullptr) : module(module) {}
  bool Description(int kind, const char** text, int* size) override;

 private:
  HMODULE module;
};

#endif
