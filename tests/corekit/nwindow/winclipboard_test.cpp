// Global memory blocks, the clipboard through NWHandleFile and NClipboard, and
// printer settings with no printer (the usual state under Wine).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "NMemory.h"
#include "NPrinter.h"
#include "NWHandleFile.h"
#include "kovtest.h"
#include "kovwintest.h"

using namespace NCommon;
using kovtest::Bytes;

namespace {

// Thread body that reports through p whether the clipboard could be opened. It closes what it
// opened, since otherwise the clipboard would stay blocked for the tests that follow.
DWORD WINAPI TryOpen(LPVOID p) {
  bool* opened = static_cast<bool*>(p);
  *opened = OpenClipboard(nullptr) != 0;
  if (*opened) CloseClipboard();
  return 0;
}

class Clipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    // A hidden window is enough, but it must be a real one: after a null owner has emptied the
    // clipboard, SetClipboardData fails.
    owner = CreateWindowA("STATIC", "clip owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr),
                          nullptr);
    ASSERT_TRUE(owner);
    // Registering the same name again gives the same id, so every test of the fixture shares one
    // format; 0 would mean failure.
    format = RegisterClipboardFormatA("KOVREL_Clipboard_Test");
    ASSERT_NE(format, 0u);
  }
  void TearDown() override { DestroyWindow(owner); }
  // The clipboard is free again: another opener succeeds.
  bool ClipboardIsClosed() {
    if (!OpenClipboard(owner)) return false;
    CloseClipboard();
    return true;
  }
  HWND owner = nullptr;
  UINT format = 0;
};

TEST_F(Clipboard, PrivateFormatRoundTripsByteForByte) {
  Bytes data;
  // The step 37 is odd, so the low byte runs through all 256 values. Its own first zero comes only
  // at i = 83, so one is also put at index 5: a copy that stops at a zero byte would lose nearly
  // everything.
  for (int i = 0; i < 700; ++i) data.push_back(static_cast<uint8_t>(i * 37 + 1));
  data[5] = 0;
  NWHandleFile out(16, 64);
  kovtest::Fill(out, data);
  ASSERT_TRUE(out.SetClipboard(owner, format));
  EXPECT_TRUE(ClipboardIsClosed());

  NWHandleFile in(0, 16);
  in.GetClipboard(owner, format);
  EXPECT_EQ(in.Length(), 700);
  EXPECT_EQ(kovtest::Content(in), data);
  EXPECT_TRUE(ClipboardIsClosed());
}

TEST_F(Clipboard, EmptyFileThrowsAndLeavesTheClipboardClosedAndAsItWas) {
  // Known data goes onto the clipboard first, so that the failing copy below has something it
  // could destroy.
  NWHandleFile held(16, 16);
  kovtest::Fill(held, kovtest::Of("held"));
  ASSERT_TRUE(held.SetClipboard(owner, format));
  NWHandleFile empty(16, 16);
  EXPECT_NERROR(empty.SetClipboard(owner, format), 44, "winhandlefile");
  EXPECT_TRUE(ClipboardIsClosed());
  NWHandleFile in(0, 16);
  in.GetClipboard(owner, format);
  EXPECT_EQ(kovtest::Content(in), kovtest::Of("held"));  // a failed copy loses nothing
  EXPECT_NERROR(empty.CreateHandle(GMEM_MOVEABLE), 44, "winhandlefile");
}

TEST_F(Clipboard, AbsentFormatLeavesTheFileUntouched) {
  NWHandleFile f(16, 16);
  kovtest::Fill(f, kovtest::Of("keep"));
  // Registering a name gives a valid id but offers no data, so this request finds nothing to
  // fetch.
  UINT other = RegisterClipboardFormatA("KOVREL_Never_Offered");
  f.GetClipboard(owner, other);
  EXPECT_EQ(kovtest::Content(f), kovtest::Of("keep"));
  EXPECT_TRUE(ClipboardIsClosed());
}

TEST_F(Clipboard, NClipboardHoldsItForAScopeAndRefusesASecondOpener) {
  {
    NClipboard hold(owner);
    // Another thread cannot open it meanwhile.
    bool otherOpened = true;
    HANDLE t = CreateThread(nullptr, 0, TryOpen, &otherOpened, 0, nullptr);
    WaitForSingleObject(t, 5000);
    CloseHandle(t);
    EXPECT_FALSE(otherOpened);
  }
  EXPECT_TRUE(ClipboardIsClosed());
}

TEST(HandleFile, LoadHandleTakesTheBlockAndCreateHandleCopiesAll) {
  NWHandleFile f(16, 16);
  // The old content is longer than the new block, so any bytes left over from it would show in the
  // length or the content.
  Bytes hundred(100, 0xab);
  kovtest::Fill(f, hundred);
  NMemory block;
  block.Alloc(GMEM_MOVEABLE, 10);
  {
    // The inner scope ends the lock object's life before the block is handed to LoadHandle.
    NLockMemory<char> p(block);
    std::memcpy(p.Get(), "0123456789", 10);
  }
  f.LoadHandle(block.GetHandle());
  EXPECT_EQ(f.Length(), 10);
  EXPECT_EQ(kovtest::Content(f), kovtest::Of("0123456789"));
  f.LoadHandle(nullptr);  // nothing
  EXPECT_EQ(f.Length(), 10);

  // This block belongs to the test, which frees it once g has been compared.
  HGLOBAL copy = f.CreateHandle(GMEM_MOVEABLE);
  ASSERT_TRUE(copy);
  EXPECT_EQ(GlobalSize(copy), 10u);
  NWHandleFile g(copy);
  EXPECT_EQ(kovtest::Content(g), kovtest::Of("0123456789"));
  GlobalFree(copy);
}

TEST(Memory, MisuseThrowsTheClassTexts) {
  NMemory m;
  EXPECT_NERROR(m.GetSize(), 0, "NMemory:GetSize:Еще не распределено");
  EXPECT_NERROR(m.ReAlloc(10, GMEM_MOVEABLE), 0, "NMemory:ReAlloc:Еще не распределено");
  m.Alloc(GMEM_MOVEABLE, 8);
  // A second Alloc is refused, so the block already held is not lost; changing its size goes
  // through ReAlloc.
  EXPECT_NERROR(m.Alloc(GMEM_MOVEABLE, 8), 0, "NMemory:Уже распределено");
  EXPECT_NERROR(NLockMemory<int> l(static_cast<HGLOBAL>(nullptr)), 0, "NLockMemory:Ошибка блокирования");
  m.ReAlloc(32, GMEM_MOVEABLE);
  // GlobalAlloc may round a size up, so only the lower bound is certain.
  EXPECT_GE(m.GetSize(), 32u);
  {
    // Both locks are held at once and give the same address. Index 7 is the last int in 32 bytes,
    // starting at byte 7 * 4 = 28, and the low byte comes first, so the char view finds 42 there.
    NLockMemory<void> v(m);
    NLockMemory<int> i(m);
    EXPECT_EQ(v.Get(), static_cast<void*>(i.Get()));
    i.Get()[7] = 42;
  }
  NLockMemory<char> c(m);
  EXPECT_EQ(c.Get()[28], 42);
}

TEST(Printer, UsableWithoutAPrinter) {
  NPrinter p;
  {
    NLockMemory<DEVMODEA> dm(p.GetHandle());
    EXPECT_EQ(dm->dmSize, 156);
    EXPECT_EQ(dm->dmDriverExtra, 0);
    EXPECT_EQ(dm->dmDeviceName[0], 0);
  }
  // The result is not asserted. The later checks only compare it with the device name and
  // HasSettings, so the test holds with or without a printer.
  bool loaded = p.LoadDefault();  // no printer under Wine: false, not fatal
  HGLOBAL copy = p.Duplicate(GMEM_MOVEABLE);
  ASSERT_TRUE(copy);
  EXPECT_GE(GlobalSize(copy), 156u);
  {
    NLockMemory<DEVMODEA> dm(copy);
    EXPECT_GE(dm->dmSize, 156);
    EXPECT_EQ(loaded, dm->dmDeviceName[0] != 0);
  }
  GlobalFree(copy);
  EXPECT_EQ(p.HasSettings(), loaded);
}

}  // namespace

namespace {
TEST(Printer, CancelledSetupKeepsTheSettings) {
  NPrinter p;
  p.LoadDefault();
  HGLOBAL before = p.Duplicate(GMEM_MOVEABLE);
  kovtest::BoxWatch watch;
  // The watcher must be running before Setup is called, because a modal dialog would block this
  // thread until something closes it.
  kovtest::WatchForBox(&watch, 3000, IDCANCEL);
  bool changed = p.Setup(static_cast<HWND>(nullptr));
  kovtest::JoinBoxWatch();
  EXPECT_FALSE(changed);
  HGLOBAL after = p.Duplicate(GMEM_MOVEABLE);
  // Equal sizes are required first, since memcmp reads that many bytes from both blocks.
  ASSERT_EQ(GlobalSize(before), GlobalSize(after));
  {
    NLockMemory<char> a(before), b(after);
    EXPECT_EQ(std::memcmp(a.Get(), b.Get(), GlobalSize(before)), 0);
  }
  GlobalFree(before);
  GlobalFree(after);
}
}  // namespace
