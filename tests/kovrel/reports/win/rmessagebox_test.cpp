// The paste's refusal on Windows: a real message box owned by the window,
// caption "Ошибка!", the message, OK; nothing is inserted.
#include <gtest/gtest.h>

#include <memory>

#include "../formfixture.h"
#include "kovwintest.h"
#include "rwinplatform.h"

TEST(RMessageBoxOwner, RefusalIsABoxWithTheErrorCaption) {
  RBuffer b(nullptr, 1000, 1000);
  formtest::Load(b, formtest::Fixture());
  std::unique_ptr<NCommon::NMemoryFile> f(formtest::FileOf("a<c5lt><r>b<c5lt><f>"));
  HWND owner = CreateWindowA("STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(owner, nullptr);
  RMessageBoxOwner boxes(owner);
  kovtest::BoxWatch box;
  kovtest::WatchForBox(&box);
  b.MoveCursor(-4, false);
  b.PasteFragment(boxes, *f, false);
  kovtest::JoinBoxWatch();
  DestroyWindow(owner);
  EXPECT_TRUE(box.seen);
  EXPECT_EQ(box.caption, "Ошибка!");
  EXPECT_EQ(box.text, "Вставляйте только полные строки");
  EXPECT_EQ(formtest::Written(b, formtest::own), formtest::Fixture());
}
