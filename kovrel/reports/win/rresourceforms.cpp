// A resource's bytes stay mapped while the module is loaded; they carry no
// terminating zero, so the size goes with them.
#include "rresourceforms.h"

bool RResourceForms::Description(int kind, const char** text, int* size) {
  if (kind < 0 || kind > 0xffff - firstId) return false;
  HMODULE m = module ? module : GetModuleHandleA(nullptr);
  HRSRC r = FindResourceA(m, MAKEINTRESOURCEA(firstId + kind), MAKEINTRESOURCEA(10));
  if (!r) return false;
  HGLOBAL g = LoadResource(m, r);
  const char* p = g ? static_cast<const char*>(LockResource(g)) : nullptr;
  if (!p) return false;
  *text = p;
  *size = static_cast<int>(SizeofResource(m, r));
  return true;
}
