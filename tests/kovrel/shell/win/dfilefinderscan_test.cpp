// The drive walk of the file finder over folders made on c: for the test.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "dfilefinder.h"

namespace {

void MakeFile(const std::string& path) {
  std::wstring wide = L"\\\\?\\" + std::wstring(path.begin(), path.end());
  HANDLE h = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
  CloseHandle(h);
}

std::vector<std::string> Found(DFileFindItem* item) {
  std::vector<std::string> out;
  auto paths = item->Paths();
  for (int i = 0; i < paths.Count(); ++i) out.push_back(paths[i].Text());
  return out;
}

}  // namespace

TEST(DFileFinderScan, StoresMatchesInLowerCaseAndSkipsOverlongPaths) {
  std::string deep(170, 'd');
  CreateDirectoryA("c:\\KovX", nullptr);
  CreateDirectoryA("c:\\KovX\\Sub", nullptr);
  CreateDirectoryA(("c:\\KovX\\" + deep).c_str(), nullptr);
  MakeFile("c:\\KovX\\Sub\\TOOL.EXE");
  MakeFile("c:\\KovX\\Sub\\short.long");
  // 8 + 170 + 1 + 104 characters: more than a path may hold.
  MakeFile("c:\\KovX\\" + deep + "\\" + std::string(100, 'x') + ".long");

  DFileFinder finder;
  finder.Add("tool.exe");
  finder.Add("*.long");
  finder.Add("Tool.exe");
  finder.ScanDirectory("c:\\x");  // no such folder: nothing
  finder.ScanDirectory("c:\\kovx");
  EXPECT_EQ(Found(finder.items[0]), std::vector<std::string>{"c:\\kovx\\sub\\tool.exe"});
  // The exact list also shows that the overlong file was left out, while short.long proves that
  // the pattern itself works.
  EXPECT_EQ(Found(finder.items[1]), std::vector<std::string>{"c:\\kovx\\sub\\short.long"});
  // The pattern with a capital letter collects nothing, though "tool.exe" finds the file.
  EXPECT_TRUE(Found(finder.items[2]).empty());
}

TEST(DFileFinderScan, AStoppedWalkReadsNoFurther) {
  DFileFinder finder;
  finder.Add("tool.exe");
  finder.runEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);  // not set: stop
  // The folder comes from the test above, with a tool.exe in it that a running walk would find.
  finder.ScanDirectory("c:\\kovx");
  finder.Scan();
  EXPECT_TRUE(Found(finder.items[0]).empty());
  CloseHandle(finder.runEvent);
}

TEST(DFileFinderScan, ALinkBackUpTheTreeIsNotFollowed) {
  CreateDirectoryA("c:\\KovLoop", nullptr);
  MakeFile("c:\\KovLoop\\loop.txt");
  // Takes away the link of an earlier run, since making one fails if the name exists. The call
  // removes the link, not the folder it leads to.
  RemoveDirectoryA("c:\\KovLoop\\back");
  // Newer than the Windows the program is built for: looked up by name.
  typedef BOOLEAN(WINAPI * Link)(LPCWSTR, LPCWSTR, DWORD);
  Link link = reinterpret_cast<Link>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "CreateSymbolicLinkW")));
  if (!link || !link(L"c:\\KovLoop\\back", L"c:\\KovLoop", 1 /* a folder */))
    GTEST_SKIP() << "no directory links here (error " << GetLastError() << ")";
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA("c:\\KovLoop\\back", &data);
  // Wine answers the call but makes no link.
  if (h == INVALID_HANDLE_VALUE) GTEST_SKIP() << "the link was not made";
  FindClose(h);
  const DWORD linkedFolder = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  if ((data.dwFileAttributes & linkedFolder) != linkedFolder)
    GTEST_SKIP() << "the search shows the link as " << std::hex << data.dwFileAttributes;
  DFileFinder finder;
  finder.Add("loop.txt");
  finder.ScanDirectory("c:\\kovloop");
  // Following the link would add c:\kovloop\back\loop.txt to the list.
  EXPECT_EQ(Found(finder.items[0]), std::vector<std::string>{"c:\\kovloop\\loop.txt"});
}
