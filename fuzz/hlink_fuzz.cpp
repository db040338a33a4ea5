// The hypertext link checks on arbitrary links and object names: the answers
// end within the buffer size given, and an outside target is never a program.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NHLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 1 << 12) return 0;
  // First byte: the buffer size; then the link, a NUL, and the shown object's name.
  int cap = data[0] + 1;
  std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  size_t nul = rest.find('\0');
  std::string link = rest.substr(0, nul);
  std::string name = nul == std::string::npos ? "" : rest.substr(nul + 1).c_str();
  std::vector<char> out(static_cast<size_t>(cap), 'x');
  if (HOutsideTarget(link.c_str(), out.data(), cap)) {
    if (std::memchr(out.data(), 0, out.size()) == nullptr) __builtin_trap();
    std::string target(out.data());
    for (char& c : target) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Web and mail addresses go to the browser; ".com" there is a domain.
    bool web = target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0 || target.rfind("mailto:", 0) == 0;
    for (const char* program : {".exe", ".com", ".bat", ".cmd", ".lnk", ".pif", ".scr"})
      if (!web && target.size() >= 4 && target.compare(target.size() - 4, 4, program) == 0) __builtin_trap();
  }
  std::fill(out.begin(), out.end(), 'x');
  HPlayFilePath(name.empty() && (data[0] & 1) ? nullptr : name.c_str(), link.c_str(), out.data(), cap);
  if (std::memchr(out.data(), 0, out.size()) == nullptr) __builtin_trap();
  return 0;
}
