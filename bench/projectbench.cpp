// Benchmark of the project file (a program, not a test; CI does not run it).
//
//   kovrel_bench                         generates projects of 1/4, 1/2 and the
//                                        whole default shape and times each
//   kovrel_bench FILE.kvp [REPEATS]      times one file
//   kovrel_bench --generate OUT.kvp [F]  writes a project of F times the shape
//
// Times are the best of the repeats; MB/s is the file size over the time. A
// plain read of the same file into memory is given for comparison. Loading and
// saving should scale linearly: the "us/KB" columns stay flat across sizes.
// Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/bench --target kovrel_bench
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "KovObj.h"
#include "projectgen.h"

namespace {

using Clock = std::chrono::steady_clock;

// A disk file through stdio, as the program's own disk file reads one field at a time.
class StdioFile : public NCommon::NFile {
 public:
  StdioFile(const char* path, bool write) : f(std::fopen(path, write ? "wb" : "rb")), pos(0), length(0) {
    if (!f) throw NCommon::OpenFileError(1, "StdioFile");
    if (!write) {
      std::fseek(f, 0, SEEK_END);
      length = static_cast<int>(std::ftell(f));
      std::fseek(f, 0, SEEK_SET);
    }
  }
  ~StdioFile() {
    if (f) std::fclose(f);
  }
  void Open(const char*, int) override {}
  void Close() override {}
  void Reset() override {}
  int Length() override { return length; }
  bool Eof() override { return pos >= length; }
  int Pos() override { return pos; }
  char Peek() override {
    int c = std::fgetc(f);
    if (c == EOF) throw NCommon::ReadFileError(2, "StdioFile");
    std::ungetc(c, f);
    return static_cast<char>(c);
  }
  void Seek(int offset, int origin) override {
    int to = origin == 0 ? offset : origin == 1 ? pos + offset : length + offset;
    if (to < 0 || to > length || std::fseek(f, to, SEEK_SET) != 0) throw NCommon::SeekFileError(3, "StdioFile");
    pos = to;
  }
  void Read(void* buf, int n) override {
    if (n < 0 || n > length - pos || std::fread(buf, 1, n, f) != static_cast<size_t>(n))
      throw NCommon::ReadFileError(4, "StdioFile");
    pos += n;
  }
  void Write(const void* buf, int n) override {
    if (n < 0 || std::fwrite(buf, 1, n, f) != static_cast<size_t>(n)) throw NCommon::WriteFileError(5, "StdioFile");
    pos += n;
    if (pos > length) length = pos;
  }

 private:
  FILE* f;
  int pos;
  int length;
};

double Seconds(const std::function<void()>& step, int repeats) {
  double best = 1e300;
  for (int i = 0; i < repeats; ++i) {
    auto t0 = Clock::now();
    step();
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (s < best) best = s;
  }
  return best;
}

std::vector<char> ReadAll(const char* path) {
  std::vector<char> data;
  FILE* f = std::fopen(path, "rb");
  if (!f) throw NCommon::OpenFileError(1, "ReadAll");
  char chunk[1 << 16];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
  std::fclose(f);
  return data;
}

void LoadFrom(NCommon::NFile& file, DProjectPic& project) {
  DStream stream(file);
  project.Load(stream);
}

void SaveTo(NCommon::NFile& file, DProjectPic& project) {
  DStream stream(file);
  project.Save(11, stream);
}

void Header() {
  std::printf("%10s %10s | %9s | %9s %9s %7s | %9s %9s %7s\n", "objects", "MB", "read MB/s", "load MB/s",
              "(memory)", "us/KB", "save MB/s", "(memory)", "us/KB");
}

// Microseconds per kilobyte of the file.
struct Cost {
  double load = 0, save = 0;
};

Cost Bench(const char* path, int repeats) {
  std::vector<char> bytes = ReadAll(path);
  int size = static_cast<int>(bytes.size());
  double mb = size / 1e6;
  double read = Seconds([&] { ReadAll(path); }, repeats);

  NCommon::NMemoryFile memory(size, 1 << 20);
  memory.Write(bytes.data(), size);
  int objects = 0;
  double loadDisk = Seconds([&] {
    DProjectPic project("bench", false);
    StdioFile file(path, false);
    LoadFrom(file, project);
  }, repeats);
  double loadMemory = Seconds([&] {
    DProjectPic project("bench", false);
    memory.Seek(0, 0);
    LoadFrom(memory, project);
  }, repeats);

  DProjectPic project("bench", false);
  memory.Seek(0, 0);
  LoadFrom(memory, project);
  struct Counter : DownIterator {
    int n = 0;
    bool OnLeaf(DBasePic*) override { return ++n, true; }
  } counter;
  project.ForEach(counter);
  objects = counter.n;

  std::string out = std::string(path) + ".saved";
  double saveDisk = Seconds([&] {
    StdioFile file(out.c_str(), true);
    SaveTo(file, project);
  }, repeats);
  NCommon::NMemoryFile target(size + 1024, 1 << 20);
  double saveMemory = Seconds([&] {
    target.Reset();
    SaveTo(target, project);
  }, repeats);
  std::remove(out.c_str());

  double kb = size / 1024.0;
  std::printf("%10d %10.2f | %9.1f | %9.1f %9.1f %7.2f | %9.1f %9.1f %7.2f\n", objects, mb, mb / read, mb / loadDisk,
              mb / loadMemory, loadMemory * 1e6 / kb, mb / saveDisk, mb / saveMemory, saveMemory * 1e6 / kb);
  if (target.Length() != size) std::printf("  note: the file saved again is %d bytes, the original %d\n", target.Length(), size);
  Cost cost;
  cost.load = loadMemory * 1e6 / kb;
  cost.save = saveMemory * 1e6 / kb;
  return cost;
}

void GenerateFile(const char* path, double factor) {
  DProjectPic project("bench", false);
  kovbench::Generate(project, kovbench::ProjectShape().Scaled(factor));
  StdioFile file(path, true);
  SaveTo(file, project);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc >= 3 && std::string(argv[1]) == "--generate") {
      GenerateFile(argv[2], argc >= 4 ? std::atof(argv[3]) : 1.0);
      return 0;
    }
    if (argc >= 2) {
      Header();
      Bench(argv[1], argc >= 3 ? std::atoi(argv[2]) : 3);
      return 0;
    }
    Header();
    Cost first, last;
    for (double factor : {0.25, 0.5, 1.0}) {
      std::string path = "kovrel_bench_" + std::to_string(static_cast<int>(factor * 100)) + ".kvp";
      GenerateFile(path.c_str(), factor);
      last = Bench(path.c_str(), 3);
      if (factor == 0.25) first = last;
      std::remove(path.c_str());
    }
    // Linear scaling keeps the time per kilobyte: the ratios stay near 1.
    std::printf("time per KB, largest over smallest: load %.2f, save %.2f\n", last.load / first.load,
                last.save / first.save);
    return 0;
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "kovrel_bench: error %d: %s\n", e.code, e.text ? e.text : "");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kovrel_bench: %s\n", e.what());
  }
  return 1;
}
