#include "NHLink.h"

#include <cctype>
#include <cstring>

namespace {

// The prefix must be in lower case, since only s is lowered. A shorter s stops the loop at its
// terminator, which differs from the prefix character.
bool StartsWithNoCase(const char* s, const char* prefix) {
  for (; *prefix; ++s, ++prefix)
    if (std::tolower(static_cast<unsigned char>(*s)) != *prefix) return false;
  return true;
}

// Joins a and b when both and the terminator fit in size bytes: 7 and 10 characters need a size of
// 18. On false nothing is written to out.
bool Copy(char* out, int size, const char* a, const char* b) {
  size_t la = std::strlen(a), lb = std::strlen(b);
  if (la + lb + 1 > static_cast<size_t>(size)) return false;  // a cut address would lead elsewhere
  std::memcpy(out, a, la);
  std::memcpy(out + la, b, lb + 1);
  return true;
}

// File types the shell would run rather than show.
const char* const programTypes[] = {"exe",
                                    "com",
                                    "bat",
                                    "cmd",
                                    "pif",
                                    "scr",
                                    "lnk",
                                    "js",
                                    "jse",
                                    "vbs",
                                    "vbe",
                                    "wsf",
                                    "wsh",
                                    "ws",
                                    "msi",
                                    "msp",
                                    "mst",
                                    "hta",
                                    "cpl",
                                    "msc",
                                    "reg",
                                    "inf",
                                    "ins",
                                    "isp",
                                    "scf",
                                    "url",
                                    "ps1",
                                    "psm1",
                                    "jar",
                                    "dll",
                                    "sys",
                                    "drv",
                                    "ocx",
                                    "application",
                                    "gadget",
                                    "appref-ms",
                                    "shs",
                                    "shb",
                                    "chm",
                                    "hlp",
                                    "sct",
                                    "wsc",
                                    "job",
                                    "library-ms",
                                    "searchconnector-ms",
                                    "settingcontent-ms",
                                    "diagcab",
                                    "appx",
                                    "msix",
                                    "xbap",
                                    "vb",
                                    "psc1",
                                    "cer",
                                    "crt",
                                    "der",
                                    "website",
                                    "xnk",
                                    "mde",
                                    "mda",
                                    "ade",
                                    "adp"};

// Works on the text of the link alone and does not look at the disk. The type is what follows the
// last dot of the last path part.
bool IsLocalDocument(const char* link) {
  size_t n = std::strlen(link);
  if (n == 0) return false;
  char last = link[n - 1];
  if (last == '.' || last == ' ' || last == '\\' || last == '/') return false;  // the system drops these
  const char* dot = std::strrchr(link, '.');
  const char* slash = std::strrchr(link, '\\');
  const char* fslash = std::strrchr(link, '/');
  if (fslash > slash) slash = fslash;
  if (!dot || (slash && dot < slash)) return false;  // no type: the shell would search for a program
  const char* type = dot + 1;
  size_t len = std::strlen(type);
  if (len == 0 || len > 8) return false;
  for (const char* p = type; *p; ++p)
    if (!std::isalnum(static_cast<unsigned char>(*p))) return false;
  for (const char* t : programTypes) {
    // Equal lengths turn the prefix test into a whole-word match: "js" is refused, while "json" is
    // not stopped by that entry.
    if (std::strlen(t) != len) continue;
    if (StartsWithNoCase(type, t)) return false;
  }
  // A scheme of more than one letter ("file:", "javascript:") is no local document.
  const char* colon = std::strchr(link, ':');
  // A colon at index 1 is a drive letter, as in "c:\a.txt", and passes.
  if (colon && colon - link > 1) return false;
  return true;
}

}  // namespace

// Once the arguments pass the first check, target is set to an empty string, so a refused or too
// long link leaves it empty.
bool HOutsideTarget(const char* link, char* target, int size) {
  if (!link || !target || size <= 0) return false;
  target[0] = 0;
  if (StartsWithNoCase(link, "http://") || StartsWithNoCase(link, "https://") || StartsWithNoCase(link, "mailto:"))
    return Copy(target, size, "", link);
  const char* colon = std::strchr(link, ':');
  bool scheme = colon && colon - link > 1;
  // This test comes before IsLocalDocument, which would take a bare host name for a file and its
  // last label for the type. Links with a scheme skip it and are then refused there for their
  // colon.
  if (!scheme && std::strstr(link, "www.")) {
    for (const char* p = link; *p; ++p)
      if (std::isspace(static_cast<unsigned char>(*p)) || *p == '"') return false;
    return Copy(target, size, "http://", link);
  }
  if (!IsLocalDocument(link)) return false;
  return Copy(target, size, "", link);
}

// Takes the folder part of objectName and appends link: "docs\main.htm" with "snd/a.wav" gives
// "docs\snd\a.wav". Without a separator in objectName the link stands alone. A result longer than
// size - 1 characters is cut.
void HPlayFilePath(const char* objectName, const char* link, char* out, int size) {
  if (!out || size <= 0) return;
  out[0] = 0;
  if (!link) return;
  size_t folder = 0;
  if (objectName)
    for (const char* p = objectName; *p; ++p)
      if (*p == '\\' || *p == '/') folder = static_cast<size_t>(p - objectName) + 1;
  size_t n = 0;
  for (size_t i = 0; i < folder && n + 1 < static_cast<size_t>(size); ++i) out[n++] = objectName[i];
  for (const char* p = link; *p && n + 1 < static_cast<size_t>(size); ++p) out[n++] = *p;
  out[n] = 0;
  for (char* p = out; *p; ++p)
    if (*p == '/') *p = '\\';
}
