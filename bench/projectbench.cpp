// Benchmark of the project file and of editing large documents (a program, not
// a test; CI does not run it).
//
//   kovrel_bench                        the whole run: files of 10, 50 and 200 MB,
//                                       time per MB up to 400 MB, editing scale
//   kovrel_bench --files MB[,MB...]     the file table for these sizes only
//   kovrel_bench --scale MB,...,MB      the same, the largest through the disk only
//   kovrel_bench --edit [MAX]           the editing tables only (sheets up to MAX symbols,
//                                       boards up to MAX parts)
//   kovrel_bench FILE.kvp [ROUNDS]      times one file
//   kovrel_bench --generate OUT.kvp MB  writes a project of about MB megabytes
//   kovrel_bench --peak FILE.kvp        (run by the benchmark itself) loads FILE and
//                                       prints the memory the load took
//   kovrel_bench --loads FILE.kvp N     loads and frees FILE N times, nothing else
//                                       (for a profiler), and prints the load times
//   kovrel_bench --saves FILE.kvp N     loads FILE once and saves it N times beside
//                                       itself (FILE.kvp.saved), for a profiler
//
// Every time is the median of the rounds (5 unless told), every step of a round
// run once, in turn, in this process: the two floors and the program's paths see
// the same state of the machine. "read" is one plain system read of the whole
// file into a touched buffer aligned to a page (the kernel copies into an
// unaligned one several times slower); "write" is one plain write of the same
// bytes into a new file, closed and renamed over the one before (a save cannot
// be cheaper). "load" and "save" go through the program's own disk file
// (NWFileRead/NWFileWrite under DStream) and, in brackets, through a memory file;
// a save replaces the file of the round before, the old file's release included.
// "free" is the destruction of the loaded project, timed apart; "peak" the memory
// the load took per byte of file (a fresh process). The ratios come last: load
// over read, save over write. The second line of a size has the same writes
// with the data on the disk (fsync) before the time ends.
// Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/release --target kovrel_bench
// The cross build has the same target (build/win32/bin/kovrel_bench.exe, run with wine).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "KovObj.h"
#include "NWFile.h"
#include "projectgen.h"

namespace {

using Clock = std::chrono::steady_clock;

// Megabytes of the default shape (20 boards, 50 sheets) as written.
const double kShapeMB = 12.57;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Median seconds of step; before runs untimed ahead of each round.
double Time(int rounds, const std::function<void()>& step, const std::function<void()>& before = nullptr) {
  std::vector<double> t;
  for (int i = 0; i < rounds; ++i) {
    if (before) before();
    auto t0 = Clock::now();
    step();
    t.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return Median(t);
}

long long FileSize(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) throw NCommon::OpenFileError(1, "bench");
  std::fseek(f, 0, SEEK_END);
  long long n = std::ftell(f);
  std::fclose(f);
  return n;
}

// The whole file in one plain system read into buf (allocated by the caller).
void PlainRead(const char* path, char* buf, long long size) {
#ifdef _WIN32
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw NCommon::OpenFileError(2, "bench");
  long long done = 0;
  while (done < size) {
    DWORD got = 0;
    if (!ReadFile(h, buf + done, static_cast<DWORD>(size - done), &got, nullptr) || got == 0) break;
    done += got;
  }
  CloseHandle(h);
#else
  int fd = ::open(path, O_RDONLY);
  if (fd < 0) throw NCommon::OpenFileError(2, "bench");
  long long done = 0;
  while (done < size) {
    ssize_t got = ::read(fd, buf + done, static_cast<size_t>(size - done));
    if (got <= 0) break;
    done += got;
  }
  ::close(fd);
#endif
  if (done != size) throw NCommon::ReadFileError(3, "bench");
}

// A buffer of size bytes at a page boundary, every page touched.
class PageBuffer {
 public:
  explicit PageBuffer(long long size) : raw(new char[static_cast<size_t>(size) + 4096]) {
    auto at = reinterpret_cast<uintptr_t>(raw.get());
    data = raw.get() + (4096 - at % 4096) % 4096;
    std::memset(data, 0, static_cast<size_t>(size));
  }
  char* data;

 private:
  std::unique_ptr<char[]> raw;
};

// The bytes in a new file beside path, closed (after fsync when asked) and renamed over path.
void PlainWrite(const char* path, const char* buf, long long size, bool sync) {
  std::string fresh = std::string(path) + ".new";
#ifdef _WIN32
  HANDLE h = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw NCommon::OpenFileError(4, "bench");
  long long done = 0;
  while (done < size) {
    DWORD put = 0;
    if (!WriteFile(h, buf + done, static_cast<DWORD>(size - done), &put, nullptr) || put == 0) break;
    done += put;
  }
  bool ok = done == size && (!sync || FlushFileBuffers(h));
  ok = CloseHandle(h) && ok;
  ok = ok && MoveFileExA(fresh.c_str(), path, MOVEFILE_REPLACE_EXISTING);
#else
  int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) throw NCommon::OpenFileError(4, "bench");
  long long done = 0;
  while (done < size) {
    ssize_t put = ::write(fd, buf + done, static_cast<size_t>(size - done));
    if (put <= 0) break;
    done += put;
  }
  bool ok = done == size && (!sync || ::fsync(fd) == 0);
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(fresh.c_str(), path) == 0;
#endif
  if (!ok) throw NCommon::WriteFileError(5, "bench");
}

// The file's data on the disk.
void SyncFile(const char* path) {
#ifdef _WIN32
  HANDLE h = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  bool ok = h != INVALID_HANDLE_VALUE && FlushFileBuffers(h);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
#else
  int fd = ::open(path, O_RDONLY);
  bool ok = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
#endif
  if (!ok) throw NCommon::WriteFileError(6, "bench");
}

std::vector<char> Contents(const char* path) {
  std::vector<char> bytes(static_cast<size_t>(FileSize(path)));
  if (!bytes.empty()) PlainRead(path, bytes.data(), static_cast<long long>(bytes.size()));
  return bytes;
}

void LoadFile(const char* path, DProjectPic& project) {
  NWFileRead file(path);
  DStream stream(file);
  project.Load(stream);
}

void SaveFile(const char* path, DProjectPic& project) {
  NWFileWrite file(path);
  DStream stream(file);
  project.Save(11, stream);
  file.Close();
}

// Resident memory now and at its highest, in bytes (0 when unknown).
void Memory(long long& now, long long& peak) {
  now = peak = 0;
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS c;
  std::memset(&c, 0, sizeof c);
  if (GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof c)) {
    now = static_cast<long long>(c.WorkingSetSize);
    peak = static_cast<long long>(c.PeakWorkingSetSize);
  }
#else
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) now = std::atoll(line + 6) * 1024;
    if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::atoll(line + 6) * 1024;
  }
  std::fclose(f);
#endif
}

// In a fresh process: the memory taken while loading, in bytes.
int PeakChild(const char* path) {
  long long before = 0, ignored = 0, after = 0, peak = 0;
  Memory(before, ignored);
  auto* project = new DProjectPic("bench", false);
  LoadFile(path, *project);
  Memory(after, peak);
  std::printf("%lld\n", peak - before);
  return 0;
}

std::string self;

// Peak bytes per byte of file, from a child process; negative when unknown.
double PeakPerByte(const char* path, long long size) {
  std::string command = "\"" + self + "\" --peak \"" + path + "\"";
#ifdef _WIN32
  // The command interpreter drops the outermost pair of quotes.
  command = "\"" + command + "\"";
  FILE* p = _popen(command.c_str(), "r");
#else
  FILE* p = popen(command.c_str(), "r");
#endif
  if (!p) return -1;
  long long bytes = -1;
  if (std::fscanf(p, "%lld", &bytes) != 1) bytes = -1;
#ifdef _WIN32
  _pclose(p);
#else
  pclose(p);
#endif
  return bytes > 0 ? static_cast<double>(bytes) / static_cast<double>(size) : -1;
}

void GenerateFile(const char* path, double mb) {
  DProjectPic project("bench", false);
  kovbench::Generate(project, kovbench::ProjectShape().Scaled(mb / kShapeMB));
  SaveFile(path, project);
}

#ifdef _WIN32
const char* const kBuild = "win32";
#else
const char* const kBuild = "native";
#endif

void FileHeader() {
  std::printf("%-6s %8s %6s | %7s %7s %7s %6s | %7s %7s %7s | %7s %7s | %5s %4s | %6s %6s\n", "build", "objects", "MB",
              "read s", "load s", "(mem)", "free s", "write s", "save s", "(mem)", "ld s/MB", "sv s/MB", "peak", "same",
              "ld/rd", "sv/wr");
}

struct FileResult {
  double mb = 0, loadPerMB = 0, savePerMB = 0;
};

// Equal to the memory file's bytes, read back in pieces (a second copy of a
// large file would not fit beside the project in a 32-bit process).
bool SameAs(const char* path, NCommon::NMemoryFile& memory) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::vector<char> piece(1 << 20);
  long long at = 0;
  bool same = true;
  size_t n;
  while (same && (n = std::fread(piece.data(), 1, piece.size(), f)) > 0) {
    same = at + static_cast<long long>(n) <= memory.Length() && std::memcmp(piece.data(), memory.Data() + at, n) == 0;
    at += static_cast<long long>(n);
  }
  std::fclose(f);
  return same && at == memory.Length();
}

// Lean: the disk paths only (the largest files, where memory copies would not fit).
FileResult BenchFile(const char* path, int rounds, bool peak, bool lean = false) {
  long long size = FileSize(path);
  double mb = static_cast<double>(size) / 1e6;
  std::string out = std::string(path) + ".saved";
  std::string plain = std::string(path) + ".plain";

  // The first round replaces files as the others do.
  std::unique_ptr<DProjectPic> project(new DProjectPic("bench", false));
  LoadFile(path, *project);
  SaveFile(out.c_str(), *project);
  project.reset();
  {
    PageBuffer buffer(size);
    PlainRead(path, buffer.data, size);
    PlainWrite(plain.c_str(), buffer.data, size, false);
  }

  auto seconds = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
  std::vector<double> reads, writes, syncWrites, loads, frees, saves, syncSaves;
  for (int i = 0; i < rounds; ++i) {
    {
      // The buffer and the project do not share the 32-bit address space.
      PageBuffer buffer(size);
      auto t0 = Clock::now();
      PlainRead(path, buffer.data, size);
      auto t1 = Clock::now();
      PlainWrite(plain.c_str(), buffer.data, size, false);
      auto t2 = Clock::now();
      PlainWrite(plain.c_str(), buffer.data, size, true);
      auto t3 = Clock::now();
      reads.push_back(seconds(t0, t1));
      writes.push_back(seconds(t1, t2));
      syncWrites.push_back(seconds(t2, t3));
    }
    project.reset(new DProjectPic("bench", false));
    auto t0 = Clock::now();
    LoadFile(path, *project);
    auto t1 = Clock::now();
    SaveFile(out.c_str(), *project);
    auto t2 = Clock::now();
    SaveFile(out.c_str(), *project);
    SyncFile(out.c_str());
    auto t3 = Clock::now();
    project.reset();
    auto t4 = Clock::now();
    loads.push_back(seconds(t0, t1));
    saves.push_back(seconds(t1, t2));
    syncSaves.push_back(seconds(t2, t3));
    frees.push_back(seconds(t3, t4));
  }
  std::remove(plain.c_str());
  double read = Median(reads), write = Median(writes), load = Median(loads), save = Median(saves);
  double free = Median(frees), syncWrite = Median(syncWrites), syncSave = Median(syncSaves);

  project.reset(new DProjectPic("bench", false));
  double loadMemory = -1;
  if (lean) {
    LoadFile(path, *project);
  } else {
    std::unique_ptr<NCommon::NMemoryFile> memory(new NCommon::NMemoryFile(0, 1 << 16));
    {
      std::vector<char> bytes = Contents(path);
      memory->Write(bytes.data(), static_cast<int>(size));
    }
    loadMemory = Time(
        rounds,
        [&] {
          memory->Seek(0, 0);
          DStream stream(*memory);
          project->Load(stream);
        },
        [&] {
          project.reset();
          project.reset(new DProjectPic("bench", false));
        });
  }

  struct Counter : DownIterator {
    int n = 0;
    bool OnLeaf(DBasePic*) override { return ++n, true; }
  } counter;
  project->ForEach(counter);
  int objects = counter.n;

  std::unique_ptr<NCommon::NMemoryFile> target;
  double saveMemory = -1;
  bool same = true;
  if (!lean) {
    SaveFile(out.c_str(), *project);
    saveMemory = Time(
        rounds,
        [&] {
          DStream stream(*target);
          project->Save(11, stream);
        },
        [&] { target.reset(new NCommon::NMemoryFile(0, 1 << 16)); });
    // The disk save and the memory save hold the same bytes (the file itself
    // differs in the project's counter, which a load advances).
    same = SameAs(out.c_str(), *target);
  }
  project.reset();
  target.reset();
  std::remove(out.c_str());
  double perByte = peak ? PeakPerByte(path, size) : -1;

  char peakText[16] = "-";
  if (perByte > 0) std::snprintf(peakText, sizeof peakText, "%.2f", perByte);
  char loadMemoryText[16] = "-", saveMemoryText[16] = "-";
  if (loadMemory >= 0) std::snprintf(loadMemoryText, sizeof loadMemoryText, "%.3f", loadMemory);
  if (saveMemory >= 0) std::snprintf(saveMemoryText, sizeof saveMemoryText, "%.3f", saveMemory);
  std::printf("%-6s %8d %6.1f | %7.3f %7.3f %7s %6.3f | %7.3f %7.3f %7s | %7.4f %7.4f | %5s %4s | %6.2f %6.2f\n",
              kBuild, objects, mb, read, load, loadMemoryText, free, write, save, saveMemoryText, load / mb, save / mb,
              peakText,
              lean   ? "-"
              : same ? "yes"
                     : "NO",
              load / read, save / write);
  std::printf("%-6s %8s %6.1f | %7s %7s %7s %6s | %7.3f %7.3f %7s | %7s %7.4f | %5s %4s | %6s %6.2f\n", kBuild, "fsync",
              mb, "", "", "", "", syncWrite, syncSave, "", "", syncSave / mb, "", "", "", syncSave / syncWrite);
  std::fflush(stdout);
  FileResult r;
  r.mb = mb;
  r.loadPerMB = load / mb;
  r.savePerMB = save / mb;
  return r;
}

void BenchSizes(const std::vector<double>& sizes, bool peak, bool leanLargest = false) {
  FileHeader();
  std::vector<FileResult> results;
  for (double mb : sizes) {
    std::string path = "kovrel_bench_" + std::to_string(static_cast<int>(mb)) + ".kvp";
    GenerateFile(path.c_str(), mb);
    bool lean = leanLargest && mb == sizes.back() && sizes.size() > 1;
    results.push_back(BenchFile(path.c_str(), 5, peak, lean));
    std::remove(path.c_str());
  }
  if (results.size() > 1) {
    // Linear scaling keeps the time per megabyte: the ratios stay near 1.
    const FileResult& a = results.front();
    const FileResult& b = results.back();
    std::printf("time per MB, %.0f MB over %.0f MB: load %.2f, save %.2f\n", b.mb, a.mb, b.loadPerMB / a.loadPerMB,
                b.savePerMB / a.savePerMB);
  }
}

// ---- editing scale

// One undoable action, taken back at once; microseconds per action and undo.
double ActionWithUndo(DProjectPic& project, int repeats, const std::function<void(int)>& action) {
  std::vector<double> t;
  for (int i = 0; i < repeats; ++i) {
    auto t0 = Clock::now();
    project.undo->BeginAction();
    action(i);
    project.undo->EndAction("bench");
    project.undo->Undo();
    t.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return Median(t) * 1e6;
}

void SymbolMoves(int maxSymbols) {
  std::printf("%9s | %12s | %14s\n", "symbols", "place us/sym", "move+undo us");
  double first = 0, last = 0;
  for (int n = 125; n <= maxSymbols; n *= 2) {
    DProjectPic project("bench", true);
    DSymbolPic* symbol = kovbench::MakeSymbol(project);
    auto* sheet = new DSheetPic("Лист", "");
    project.Insert(sheet);
    DLineProp line(0, 0, 0);
    int side = 1;
    while (side * side < n) ++side;
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
      DSymImpProp prop;
      prop.angle = DAngle(0);
      prop.mirror = 0;
      DPoint at((i % side) * 2000, (i / side) * 2000);
      sheet->Insert(new DSymImpPic(at, prop, "BENCH", symbol, nullptr, ""));
      // Every fourth symbol has a wire at its first pin.
      if (i % 4 == 0) {
        char name[8];
        std::snprintf(name, sizeof name, "W%d", i / 4 % 1000);
        sheet->CreateNet(name)->Insert(new DWirePic(at, DPoint(at.x - 500, at.y), line));
      }
    }
    double place = std::chrono::duration<double>(Clock::now() - t0).count() * 1e6 / n;
    DSymImpPic* moved = sheet->symbols[n / 2];
    double move = ActionWithUndo(project, 101, [&](int) {
      moved->SaveState();
      moved->Move(DPoint(100, 0));
      moved->MoveComplete(DPoint(100, 0));
    });
    if (n == 125) first = move;
    last = move;
    std::printf("%9d | %12.1f | %14.1f\n", n, place, move);
    std::fflush(stdout);
  }
  std::printf("move+undo, largest over smallest: %.2f\n", last / first);
}

void PartMoves(int maxParts) {
  std::printf("%9s | %12s | %14s\n", "parts", "place us/prt", "move+undo us");
  double first = 0, last = 0;
  for (int n = 125; n <= maxParts; n *= 2) {
    DProjectPic project("bench", true);
    DPrtPic* package = kovbench::MakePackage(project);
    auto* board = new DPlatePic("Плата", "");
    project.Insert(board);
    int side = 1;
    while (side * side < n) ++side;
    NCommon::NPointerVector<DPrtImpPic> placed(n, 16, false);
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
      DPrtImpProp prop;
      prop.angle = DAngle(0);
      prop.mirror = 0;
      prop.side = 1;
      auto* part = new DPrtImpPic(DPoint((i % side) * 10000, (i / side) * 10000), prop, package, 0);
      board->Insert(part);
      placed.Add(part);
      // Every part's first pin is on a net, four parts to a net.
      char name[8];
      std::snprintf(name, sizeof name, "P%d", i / 4 % 100000);
      part->PinConnect(0, name);
    }
    double place = std::chrono::duration<double>(Clock::now() - t0).count() * 1e6 / n;
    DPrtImpPic* moved = placed[n / 2];
    double move = ActionWithUndo(project, 101, [&](int) {
      moved->SaveState();
      moved->Move(DPoint(2500, 0));
    });
    if (n == 125) first = move;
    last = move;
    std::printf("%9d | %12.1f | %14.1f\n", n, place, move);
    std::fflush(stdout);
  }
  std::printf("move+undo, largest over smallest: %.2f\n", last / first);
}

void TraceInserts(int maxTraces) {
  std::printf("%9s | %12s | %14s\n", "traces", "build us/tr", "insert+undo us");
  double first = 0, last = 0;
  for (int n = 1000; n <= maxTraces; n *= 2) {
    DProjectPic project("bench", true);
    auto* board = new DPlatePic("Плата", "");
    project.Insert(board);
    auto* net = new DPlateNetPic("N1");
    board->Insert(net);
    DRoadProp road(250, 11);
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
      int x = (i % 200) * 2500, y = (i / 200) * 2500;
      net->Insert(new DTrasePic(DPoint(x, y), DPoint(x + 2000, y), road));
    }
    double build = std::chrono::duration<double>(Clock::now() - t0).count() * 1e6 / n;
    double insert = ActionWithUndo(
        project, 101, [&](int i) { net->Insert(new DTrasePic(DPoint(-5000, i * 10), DPoint(-3000, i * 10), road)); });
    if (n == 1000) first = insert;
    last = insert;
    std::printf("%9d | %12.2f | %14.1f\n", n, build, insert);
    std::fflush(stdout);
  }
  std::printf("insert+undo, largest over smallest: %.2f\n", last / first);
}

void BenchEditing(int maxSymbols) {
  SymbolMoves(maxSymbols);
  PartMoves(maxSymbols);
  TraceInserts(64000);
}

std::vector<double> ParseSizes(const char* text) {
  std::vector<double> sizes;
  for (const char* p = text; *p;) {
    sizes.push_back(std::atof(p));
    const char* comma = std::strchr(p, ',');
    if (!comma) break;
    p = comma + 1;
  }
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    self = argv[0];
    std::string first = argc >= 2 ? argv[1] : "";
    if (first == "--peak" && argc >= 3) return PeakChild(argv[2]);
    if (first == "--loads" && argc >= 3) {
      std::vector<double> t;
      for (int i = 0, n = argc >= 4 ? std::atoi(argv[3]) : 10; i < n; ++i) {
        DProjectPic project("bench", false);
        auto t0 = Clock::now();
        LoadFile(argv[2], project);
        t.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
      }
      if (!t.empty())
        std::printf("load s: median %.4f, fastest %.4f\n", Median(t), *std::min_element(t.begin(), t.end()));
      return 0;
    }
    if (first == "--saves" && argc >= 3) {
      DProjectPic project("bench", false);
      LoadFile(argv[2], project);
      std::string out = std::string(argv[2]) + ".saved";
      std::vector<double> t;
      for (int i = 0, n = argc >= 4 ? std::atoi(argv[3]) : 10; i < n; ++i) {
        auto t0 = Clock::now();
        SaveFile(out.c_str(), project);
        t.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
      }
      std::remove(out.c_str());
      if (!t.empty())
        std::printf("save s: median %.4f, fastest %.4f\n", Median(t), *std::min_element(t.begin(), t.end()));
      return 0;
    }
    if (first == "--generate" && argc >= 3) {
      GenerateFile(argv[2], argc >= 4 ? std::atof(argv[3]) : kShapeMB);
      return 0;
    }
    if (first == "--files" && argc >= 3) {
      BenchSizes(ParseSizes(argv[2]), true);
      return 0;
    }
    if (first == "--scale" && argc >= 3) {
      BenchSizes(ParseSizes(argv[2]), false, true);
      return 0;
    }
    if (first == "--edit") {
      BenchEditing(argc >= 3 ? std::atoi(argv[2]) : 32000);
      return 0;
    }
    if (argc >= 2) {
      FileHeader();
      BenchFile(argv[1], argc >= 3 ? std::atoi(argv[2]) : 5, true);
      return 0;
    }
    BenchSizes({10, 50, 200}, true);
    std::printf("\n");
    BenchSizes({10, 400}, false, true);
    std::printf("\n");
    BenchEditing(32000);
    return 0;
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "kovrel_bench: error %d: %s\n", e.code, e.text ? e.text : "");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kovrel_bench: %s\n", e.what());
  }
  return 1;
}
