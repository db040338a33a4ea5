// The autorouter link on large boards (a program, not a test; CI does not run it).
//
//   kovrel_routelinkbench [ROUNDS]
//
// One generated board of 5,000 traces, then twice and four times that: the
// design file composed in memory, and the session of the board's own routing
// read and applied (the old routing replaced): microseconds per trace (median
// of the rounds, 5 unless told) and, last on each row, the 4x/1x ratio, which
// stays flat when both are linear.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "KovObj.h"
#include "projectgen.h"
#include "specdesignwriter.h"
#include "specsessionreader.h"

namespace {

using Clock = std::chrono::steady_clock;

// The board's traces and vias as a session, one two-point path per trace.
std::string SessionOf(DPlatePic& board) {
  std::string s = "(session bench\n(routes\n(resolution um 1)\n(network_out\n";
  for (int i = 0; i < board.nets.Count(); ++i) {
    DPlateNetPic* net = board.nets[i];
    s += std::string("(net ") + net->name.Text() + "\n";
    for (int k = 0; k < net->roads.Count(); ++k) {
      if (auto* t = dynamic_cast<DTrasePic*>(net->roads[k])) {
        s += "(wire (path LTop " + std::to_string(t->roadProp.width.value) + " " + std::to_string(t->start.x) + " " +
             std::to_string(t->start.y) + " " + std::to_string(t->end.x) + " " + std::to_string(t->end.y) + "))\n";
      } else if (auto* v = dynamic_cast<DViaPic*>(net->roads[k])) {
        s += "(via " + std::to_string(v->viaType) + " " + std::to_string(v->point.x) + " " +
             std::to_string(v->point.y) + ")\n";
      }
    }
    s += ")\n";
  }
  return s + ")\n)\n)\n";
}

template <class Run>
double Median(int rounds, Run run) {
  std::vector<double> t;
  for (int r = 0; r <= rounds; ++r) {
    auto start = Clock::now();
    run();
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (r) t.push_back(us);  // round 0 warms up
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  if (rounds < 1) rounds = 1;
  try {
    DLayerManager::man.SetDefaults();
    SpecRoleView roles;
    roles.routing = {{11, "LTop", 0, 0}};
    auto quiet = [](const std::string&) {};
    const int factors[3] = {1, 2, 4};
    double us[2][3];
    for (int k = 0; k < 3; ++k) {
      kovbench::ProjectShape shape;
      shape.boards = 1;
      shape.tracesPerBoard = 5000 * factors[k];
      shape.viasPerBoard = 1000 * factors[k];
      shape.partsPerBoard = 500 * factors[k];
      shape.sheets = 0;
      DProjectPic project("bench", false);
      kovbench::Generate(project, shape);
      DPlatePic& board = *project.boards[0];
      double traces = shape.tracesPerBoard;
      SpecDesignWriter writer(roles, quiet, quiet);
      std::string text;
      us[0][k] = Median(rounds, [&] { writer.Compose(board, "bench.dsn", text); }) / traces;
      std::string session = SessionOf(board);
      SpecSessionReader reader(roles, quiet, quiet);
      us[1][k] = Median(rounds,
                        [&] { reader.Apply(reader.Read(session.data(), session.size(), board, "bench.ses"), board); }) /
                 traces;
    }
    std::printf("%-9s %14s %14s %14s %8s\n", "us/trace", "5,000", "10,000", "20,000", "4x/1x");
    const char* names[2] = {"design", "session"};
    for (int v = 0; v < 2; ++v)
      std::printf("%-9s %14.3f %14.3f %14.3f %8.2f\n", names[v], us[v][0], us[v][1], us[v][2], us[v][2] / us[v][0]);
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
