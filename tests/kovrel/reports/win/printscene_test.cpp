// Print (119) on a sheet page of kovrel.exe with no printer installed: the
// print dialog says so, ends, and nothing is printed. And what printing names
// in the program folder: its dialogs, pictures, help and guide pages.
#include <gtest/gtest.h>

#include "graphscenario.h"

namespace {

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(KovrelPrintScene, DialogsPicturesAndPagesAreShipped) {
  HMODULE exe = LoadLibraryExA(KOV_PROGRAM_DIR "/kovrel.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(exe);
  for (int id : {43, 76}) EXPECT_TRUE(FindResourceA(exe, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5))) << id;
  for (int id : {900, 901}) EXPECT_TRUE(FindResourceA(exe, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2))) << id;
  EXPECT_TRUE(FindResourceA(exe, MAKEINTRESOURCEA(86), MAKEINTRESOURCEA(12)));
  FreeLibrary(exe);
  const std::string help = KOV_PROGRAM_DIR "/help/";
  for (const char* page : {"MSelectPrint", "WDPrint", "guider/G0SelPrintFirst", "guider/G0SelPrintSecond"})
    EXPECT_TRUE(Exists(help + page + ".htm")) << page;
}

std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  DLineProp prop(0, 0, 0);
  sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), prop));
  return kovscenario::FileBytes(project);
}

TEST(KovrelPrintScene, NoPrinterIsSaidAndNothingPrints) {
  kovscenario::GraphScene s("printscene", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  std::string before = s.Info();
  s.d.PostCommand(119);
  HWND box = s.d.WaitDialog("Ошибка!");
  ASSERT_TRUE(box);
  EXPECT_EQ(kovtest::StaticTexts(box),
            "Принтеры не установлены. Воспользуйтесь пунктом Настройка, Принтеры в меню Пуск.");
  kovtest::PressButton(box, IDOK);
  EXPECT_TRUE(s.d.WaitGone(box));
  // No print dialog stays, no progress dialog comes; the select mode is back.
  EXPECT_EQ(s.d.WaitDialog(nullptr, 500), nullptr);
  std::string after = s.Info();
  EXPECT_NE(after.find("mode=MSelect\n"), std::string::npos) << after;
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
