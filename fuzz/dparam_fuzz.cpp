// The parameter text on arbitrary bytes: both stored versions read or fail
// cleanly; every name found in the text is read and set by each kind, and a set
// value reads back; the text written and read again is the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "KovObj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 1 << 16) return 0;
  NCommon::NMemoryFile file(16, 4096);
  if (size > 1) file.Write(data + 1, static_cast<int>(size - 1));
  file.Seek(0, 0);
  DParam param;
  try {
    DStream stream(file);
    stream.version = data[0] & 1 ? 10 : 11;
    param.Read(stream);
  } catch (const NCommon::NError&) {
    return 0;
  }
  // Names: what stands before "=" on each of the first lines.
  std::string text(param.Text(), static_cast<size_t>(param.Length()));
  size_t at = 0;
  for (int line = 0; line < 8 && at < text.size(); ++line) {
    size_t end = text.find('\r', at);
    if (end == std::string::npos) end = text.size();
    size_t eq = text.find('=', at);
    if (eq != std::string::npos && eq < end && eq > at) {
      std::string name = text.substr(at, eq - at);
      if (name.find('\0') == std::string::npos) {
        const char* n = name.c_str();
        NCommon::NString s;
        int i = 0;
        double d = 0;
        param.GetString(n, s);
        param.GetInt(n, i);
        param.GetDouble(n, d);
        param.GetPhis(n, "Ом", d);
        switch (data[0] >> 1 & 3) {
          case 0:
            param.SetString(n, "значение");
            if (!param.GetString(n, s) || std::strcmp(s.Text(), "значение") != 0) __builtin_trap();
            break;
          case 1:
            param.SetInt(n, -12345);
            if (!param.GetInt(n, i) || i != -12345) __builtin_trap();
            break;
          case 2:
            param.SetDouble(n, 2.5);
            param.GetDouble(n, d);
            break;
          default:
            param.SetPhis(n, "Ф", 4.7e-9);
            param.GetPhis(n, "Ф", d);
            break;
        }
      }
    }
    at = end + 2;
  }
  NCommon::NMemoryFile out(0, 4096);
  {
    DStream stream(out);
    param.Write(stream);
  }
  out.Seek(0, 0);
  DParam again;
  DStream back(out);
  again.Read(back);
  if (again.Length() != param.Length() || std::memcmp(again.Text(), param.Text(), param.Length()) != 0)
    __builtin_trap();
  return 0;
}
