// Running the outside RTF readers of the native build: unrtf and LibreOffice.
#ifndef KOVREL_TEST_RTFREADERS_H
#define KOVREL_TEST_RTFREADERS_H

#ifndef _WIN32
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shellrun.h"

namespace rtfreaders {

inline bool Have(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

using kovtest::Shell;

// The text of unrtf's HTML (its text mode does not convert the code page): tags
// dropped, character references and the named ones of HTML's syntax as UTF-8.
inline std::string Shown(const std::string& html) {
  std::string s;
  for (size_t i = 0; i < html.size(); ++i) {
    size_t semi = html.find(';', i);
    if (html[i] == '<') {
      size_t end = html.find('>', i);
      if (end == std::string::npos) break;
      i = end;
    } else if (html.compare(i, 2, "&#") == 0 && semi != std::string::npos) {
      unsigned long u = std::strtoul(html.c_str() + i + 2, nullptr, 10);
      if (u < 0x80) {
        s += static_cast<char>(u);
      } else if (u < 0x800) {
        s += static_cast<char>(0xc0 | u >> 6);
        s += static_cast<char>(0x80 | (u & 0x3f));
      } else {
        s += static_cast<char>(0xe0 | u >> 12);
        s += static_cast<char>(0x80 | (u >> 6 & 0x3f));
        s += static_cast<char>(0x80 | (u & 0x3f));
      }
      i = semi;
    } else if (html.compare(i, 5, "&amp;") == 0) {
      s += '&';
      i += 4;
    } else if (html.compare(i, 4, "&lt;") == 0) {
      s += '<';
      i += 3;
    } else if (html.compare(i, 4, "&gt;") == 0) {
      s += '>';
      i += 3;
    } else {
      s += html[i];
    }
  }
  return s;
}

}  // namespace rtfreaders

#endif
#endif
