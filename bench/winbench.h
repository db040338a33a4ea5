// What the benchmarks under Wine share: a millisecond clock and a pump of the
// waiting messages.
#ifndef KOVREL_BENCH_WINBENCH_H
#define KOVREL_BENCH_WINBENCH_H

#include <windows.h>

namespace kovbench {

inline double Now() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return 1000.0 * double(c.QuadPart) / double(f.QuadPart);
}

inline void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace kovbench

#endif
