// End to end: kovrel.exe prints a board to a real (cups-pdf) printer. Runs only
// under scripts/print-e2e.sh, which starts a CUPS server of its own with a PDF
// queue as Wine's default printer and names the folder its PDFs land in
// (KOV_PRINT_PDF); the script then reads the PDF with pdfinfo and pdftoppm.
#include <gtest/gtest.h>

#include <cstdlib>

#include "graphscenario.h"

namespace {

std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DPlatePic* board = new DPlatePic("Плата", "");
  project.Insert(board);
  DLineProp prop(0, 0, 0);
  board->Insert(new DRectPic(DPoint(0, 0), DPoint(60000, 90000), prop));
  board->Insert(new DLinePic(DPoint(0, 0), DPoint(60000, 90000), prop));
  board->Insert(new DLinePic(DPoint(0, 90000), DPoint(60000, 0), prop));
  return kovscenario::FileBytes(project);
}

int PdfCount(const std::string& dir) {
  WIN32_FIND_DATAA f;
  HANDLE h = FindFirstFileA((dir + "\\*.pdf").c_str(), &f);
  if (h == INVALID_HANDLE_VALUE) return 0;
  int n = 0;
  do ++n;
  while (FindNextFileA(h, &f));
  FindClose(h);
  return n;
}

// As a click would, without the mouse (which another window may hold).
void Click(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  auto radio = [](HWND w) { return (SendMessageA(w, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0; };
  if (radio(item)) {
    for (HWND other = GetNextDlgGroupItem(dialog, item, FALSE); other && other != item;
         other = GetNextDlgGroupItem(dialog, other, FALSE))
      if (radio(other)) SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(item, BM_SETCHECK, BST_CHECKED, 0);
  }
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(item));
}

TEST(KovrelPrintPdf, ABoardReachesThePrinterAndAPickedWindowComesBack) {
  const char* out = std::getenv("KOV_PRINT_PDF");
  if (!out || !*out) GTEST_SKIP() << "no PDF printer (scripts/print-e2e.sh)";
  std::string dir = std::string("Z:") + out;
  int before = PdfCount(dir);
  kovscenario::GraphScene s("printpdf", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Плата"));

  // A window picked on the screen comes back as the dialog's area.
  s.d.PostCommand(119);
  HWND dialog = s.d.WaitDialog("Печать на принтер", 10000);
  ASSERT_TRUE(dialog) << "no print dialog";
  Click(dialog, 516);
  Click(dialog, 521);
  ASSERT_TRUE(s.d.WaitGone(dialog));
  s.Down(10000, 20000);
  s.Move(20000, 30000, MK_LBUTTON);
  s.Move(40000, 50000, MK_LBUTTON);
  s.Up(40000, 50000);
  dialog = s.d.WaitDialog("Печать на принтер", 10000);
  ASSERT_TRUE(dialog) << "the dialog did not come back";
  std::string area;
  for (int id = 517; id <= 520; ++id) area += kovtest::RemoteText(GetDlgItem(dialog, id)) + " ";
  EXPECT_EQ(area, "10 20 40 50 ");
  kovtest::PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(s.d.WaitGone(dialog));

  // The whole board, fitted, portrait.
  s.d.PostCommand(119);
  dialog = s.d.WaitDialog("Печать на принтер", 10000);
  ASSERT_TRUE(dialog);
  Click(dialog, 514);
  kovtest::PressButton(dialog, IDOK);
  ASSERT_TRUE(s.d.WaitGone(dialog, 30000));
  for (int i = 0; i < 600 && PdfCount(dir) == before; ++i) Sleep(100);
  EXPECT_EQ(PdfCount(dir), before + 1) << "no PDF in " << dir;
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
