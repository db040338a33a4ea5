// Shared set-up of the hypertext viewer tests: a program, the window class and a
// viewer over the help pages of the test data.
#ifndef KOVREL_TEST_NHVIEWERTEST_H
#define KOVREL_TEST_NHVIEWERTEST_H

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "NHTextViewer.h"
#include "kovwintest.h"

// Counts what the viewer hands back to its server.
class CountingServer : public NHFileServer {
 public:
  void FreeObject(NHObject* o) override {
    ++freed;
    NHFileServer::FreeObject(o);
  }
  NHObject* GetObject(const char* link, NHObjectViewer* viewer) override {
    asked.push_back(link);
    NHObject* o = NHFileServer::GetObject(link, viewer);
    if (o) ++made;
    return o;
  }
  // The first page, when one is set.
  NHObject* GetHome(NHObjectViewer* viewer) override { return home ? GetObject(home, viewer) : nullptr; }
  const char* home = nullptr;
  int freed = 0, made = 0;
  std::vector<std::string> asked;
};

// Records the links that would go to the shell instead of starting anything.
class TestViewer : public NHTextViewer {
 public:
  explicit TestViewer(HWND h) : NHTextViewer(h) {}
  void ShellOpen(const char* target) override { opened.push_back(target); }
  void OnLink(const char* link) override {
    clicked.push_back(link);
    NHTextViewer::OnLink(link);
  }
  std::vector<std::string> opened, clicked;
};

class ViewerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!program) {
      program = new NProgram(GetModuleHandleA(nullptr), SW_SHOW, "");
      SetCurrentProgram(program);
      viewerClass =
          new NWindowClass<TestViewer>("NHTextViewer", nullptr, nullptr, 0, nullptr, 0, program, currentErrorHandler);
    }
  }
  void SetUp() override {
    server = new CountingServer;
    server->SetBase(KOV_TEST_DATA "/help/index.htm");
    viewer = viewerClass->Create("help", nullptr, WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 0, 0, 480, 360, program);
    ASSERT_TRUE(viewer);
    viewer->SetServer(server);
  }
  void TearDown() override {
    DestroyWindow(viewer->hWnd);
    kovtest::PumpMessages();
    delete server;
  }
  // The first text run holding the text.
  const NHPlane* Run(const char* part) {
    for (const NHPlane& p : viewer->planes)
      if (p.type == hpText && std::strstr(p.run.text, part)) return &p;
    return nullptr;
  }
  std::vector<const NHPlane*> Of(int type) {
    std::vector<const NHPlane*> r;
    for (const NHPlane& p : viewer->planes)
      if (p.type == type) r.push_back(&p);
    return r;
  }
  LPARAM At(int x, int y) { return MAKELPARAM(x - viewer->scrollX, y - viewer->scrollY); }

  static NProgram* program;
  static NWindowClass<TestViewer>* viewerClass;
  CountingServer* server = nullptr;
  TestViewer* viewer = nullptr;
};

inline NProgram* ViewerTest::program = nullptr;
inline NWindowClass<TestViewer>* ViewerTest::viewerClass = nullptr;

#endif
