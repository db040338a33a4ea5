// Which links of a page may go to the shell, and the file of a play-file link.
#include <gtest/gtest.h>

#include <string>

#include "NHLink.h"

TEST(NHLink, OnlyAddressesAndPlainDocumentsGoOutside) {
  struct {
    const char* link;
    const char* target;
  } allowed[] = {
      {"http://example.com/a.exe", "http://example.com/a.exe"},
      {"HTTPS://example.com", "HTTPS://example.com"},
      {"mailto:someone@example.com", "mailto:someone@example.com"},
      {"www.example.com", "http://www.example.com"},
      {"www.example.com/page.htm", "http://www.example.com/page.htm"},
      {"manual.pdf", "manual.pdf"},
      {"C:\\docs\\sheet.txt", "C:\\docs\\sheet.txt"},
      {"picture.gif", "picture.gif"},
  };
  for (auto& c : allowed) {
    char out[260];
    EXPECT_TRUE(HOutsideTarget(c.link, out, sizeof out)) << c.link;
    EXPECT_STREQ(out, c.target);
  }
  // Endings are compared without regard to case, and a trailing dot, space or "#x" does not hide
  // them. Names with no extension, other schemes and a link holding a double quote are refused as
  // well.
  const char* refused[] = {"setup.exe",
                           "SETUP.EXE",
                           "run.com",
                           "a.bat",
                           "a.cmd",
                           "a.pif",
                           "a.scr",
                           "a.lnk",
                           "a.js",
                           "a.vbs",
                           "a.wsf",
                           "a.msi",
                           "a.hta",
                           "a.cpl",
                           "C:\\x\\tool.Exe",
                           "tool.exe.",
                           "tool.exe ",
                           "notepad",
                           "folder\\",
                           "calc.exe#x",
                           "file:///c:/a.txt",
                           "javascript:alert(1)",
                           "ftp://www.example.com/x",
                           "\\\\server\\share\\x.exe",
                           "",
                           "dir.d/noext",
                           "www.a.com\" b"};
  for (const char* link : refused) {
    char out[260];
    EXPECT_FALSE(HOutsideTarget(link, out, sizeof out)) << link;
  }
  // The address needs 18 characters and a closing zero; a target that does not fit is refused, not
  // cut.
  char small[8];
  EXPECT_FALSE(HOutsideTarget("http://example.com", small, sizeof small));
  EXPECT_FALSE(HOutsideTarget(nullptr, small, sizeof small));
}

TEST(NHLink, PlayFileBesideTheShownPage) {
  char out[260];
  // The link replaces the page's file name after its last separator, and all slashes become
  // backslashes.
  HPlayFilePath("C:\\help\\pages\\intro.htm", "demo/first.kvpl", out, sizeof out);
  EXPECT_STREQ(out, "C:\\help\\pages\\demo\\first.kvpl");
  HPlayFilePath("Z:/work/help/intro.htm", "first.kvpl", out, sizeof out);
  EXPECT_STREQ(out, "Z:\\work\\help\\first.kvpl");
  // With no page, or a page name without a folder, the link stands alone.
  HPlayFilePath(nullptr, "a/b.kvpl", out, sizeof out);
  EXPECT_STREQ(out, "a\\b.kvpl");
  HPlayFilePath("intro.htm", "b.kvpl", out, sizeof out);
  EXPECT_STREQ(out, "b.kvpl");
  // Here a long path is cut instead: 5 characters and the closing zero fill the 6 bytes.
  char tiny[6];
  HPlayFilePath("C:\\help\\x.htm", "b.kvpl", tiny, sizeof tiny);
  EXPECT_EQ(std::string(tiny).size(), 5u);
}
