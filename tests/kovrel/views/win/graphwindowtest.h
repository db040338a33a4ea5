// A graphic window of its own (no frame) beside a project of its own, as the
// window tests of this folder make one: the profile's defaults without snapping.
#ifndef KOVREL_TEST_GRAPHWINDOWTEST_H
#define KOVREL_TEST_GRAPHWINDOWTEST_H

#include <gtest/gtest.h>

#include <windows.h>

#include "KovObj.h"
#include "NWindow.h"
#include "kovwintest.h"
#include "userconfig.h"
#include "wgraphwindow.h"

class GraphWindowTest : public ::testing::Test {
 protected:
  // The window's styles besides WS_POPUP | WS_VISIBLE, and its size.
  explicit GraphWindowTest(DWORD style = 0, int width = 400, int height = 300)
      : extraStyle(style), windowWidth(width), windowHeight(height) {}

  // A subclass's SetUp returns when this one has failed (HasFatalFailure).
  void SetUp() override {
    program = new NProgram(GetModuleHandleA(nullptr), SW_SHOW, "");
    profile.SetDefaults();
    profile.shell.snapToGrid = 0;
    UserConfig::current = &profile;
    cls = new NWindowClass<WGraphWindow>(nullptr, nullptr, nullptr, 0, nullptr, 0, program, currentErrorHandler);
    window =
        cls->Create("", nullptr, WS_POPUP | WS_VISIBLE | extraStyle, 0, 0, 0, 0, windowWidth, windowHeight, program);
    ASSERT_TRUE(window);
    hwnd = window->GetHWND();
    project = new DProjectPic("test", true);
  }
  void TearDown() override {
    DestroyWindow(hwnd);
    delete project;
    delete cls;
    delete program;
    UserConfig::current = nullptr;
  }

  NProgram* program = nullptr;
  UserConfig profile;
  NWindowClass<WGraphWindow>* cls = nullptr;
  WGraphWindow* window = nullptr;
  HWND hwnd = nullptr;
  DProjectPic* project = nullptr;

 private:
  DWORD extraStyle;
  int windowWidth;
  int windowHeight;
};

#endif
