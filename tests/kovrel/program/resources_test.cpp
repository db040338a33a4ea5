// The resources of the built kovrel.exe, read from it as a data file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {
// Returns the file's bytes unchanged, so CR LF pairs and 1251 letters can be searched for as they
// stand. A file that can't be opened gives an empty string, which makes every find() on it fail
// the test that asked. ReadFile reports the end of the file as success with n of 0, hence the test
// of both.
std::string FileText(const std::string& path) {
  std::string text;
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return text;
  char buf[4096];
  DWORD n = 0;
  while (ReadFile(h, buf, sizeof buf, &n, nullptr) && n) text.append(buf, n);
  CloseHandle(h);
  return text;
}

// The text keeps its "&" marks. A separator has no text and a failed call also gives 0, so both
// come back as "".
std::string MenuText(HMENU menu, int position) {
  char buf[128];
  int n = GetMenuStringA(menu, position, buf, sizeof buf, MF_BYPOSITION);
  return std::string(buf, n > 0 ? n : 0);
}
}  // namespace

TEST(KovrelResources, MenuStringsIconAndCursor) {
  // Mapped as data, the program's code never runs and the handle serves only to read resources.
  HMODULE exe = LoadLibraryExA(KOV_PROGRAM_DIR "/kovrel.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(exe);
  HMENU menu = LoadMenuA(exe, MAKEINTRESOURCEA(2));
  ASSERT_TRUE(menu);
  // Spelled out in bytes, this check doesn't depend on how the compiler encodes the source.
  // Together with the same title in the popups table it shows that the literals below are in 1251
  // too.
  EXPECT_EQ(MenuText(menu, 0), "\x26\xD4\xE0\xE9\xEB");  // "&Файл" in 1251
  const char* popups[] = {"&Файл", "&Редактировать", "О&бъекты", "&Инструменты", "&Помощь"};
  // Separators count as items here: "&Файл" has 12 positions, so its last one is 11, checked
  // further down as "&Выход".
  const int counts[] = {12, 8, 3, 4, 5};
  ASSERT_EQ(GetMenuItemCount(menu), 5);
  for (int p = 0; p < 5; ++p) {
    EXPECT_EQ(MenuText(menu, p), popups[p]);
    HMENU sub = GetSubMenu(menu, p);
    ASSERT_TRUE(sub);
    EXPECT_EQ(GetMenuItemCount(sub), counts[p]) << popups[p];
    // Every command has its message-line string.
    for (int i = 0; i < GetMenuItemCount(sub); ++i) {
      UINT id = GetMenuItemID(sub, i);
      // GetMenuItemID gives 0 for a separator, which has no command and so no string.
      if (id == 0) continue;
      char text[260];
      // LoadStringA returns the length copied, so a missing string and an empty one both fail.
      EXPECT_GT(LoadStringA(exe, id, text, sizeof text), 0) << id;
    }
  }
  MENUITEMINFOA help = {};
  // GetMenuItemInfoA refuses the structure unless cbSize is set. The TRUE in the call makes 4 a
  // position, not a command id.
  help.cbSize = sizeof help;
  help.fMask = MIIM_FTYPE;
  ASSERT_TRUE(GetMenuItemInfoA(menu, 4, TRUE, &help));
  EXPECT_TRUE(help.fType & MFT_RIGHTJUSTIFY);  // "Помощь" at the right
  HMENU file = GetSubMenu(menu, 0);
  EXPECT_EQ(GetMenuItemID(file, 11), 104u);
  EXPECT_EQ(MenuText(file, 11), "&Выход");
  EXPECT_TRUE(FindResourceA(exe, MAKEINTRESOURCEA(20), MAKEINTRESOURCEA(14)));  // RT_GROUP_ICON
  EXPECT_TRUE(FindResourceA(exe, MAKEINTRESOURCEA(54), MAKEINTRESOURCEA(12)));  // RT_GROUP_CURSOR
  for (int id : {2022, 2023, 2024}) EXPECT_TRUE(FindResourceA(exe, MAKEINTRESOURCEA(id), RT_BITMAP)) << id;
  EXPECT_TRUE(FindResourceA(exe, MAKEINTRESOURCEA(92), RT_DIALOG));  // the shell's dialogs
  char filter[260];
  EXPECT_GT(LoadStringA(exe, 5003, filter, sizeof filter), 0);
  EXPECT_STREQ(filter, "Базы данных (*.kvp)|*.kvp|Все файлы (*.*)|*.*|");
  // A loaded menu that belongs to no window has to be destroyed by its owner; its popups go with
  // it.
  DestroyMenu(menu);
  FreeLibrary(exe);
}

TEST(KovrelResources, ProjectTreeMenuToolBitmapsAndTips) {
  HMODULE exe = LoadLibraryExA(KOV_PROGRAM_DIR "/kovrel.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(exe);
  HMENU menu = LoadMenuA(exe, MAKEINTRESOURCEA(6));
  ASSERT_TRUE(menu);
  // The top level only wraps the single popup; the commands are in that popup.
  ASSERT_EQ(GetMenuItemCount(menu), 1);
  EXPECT_EQ(MenuText(menu, 0), "Редактировать");
  HMENU popup = GetSubMenu(menu, 0);
  const struct {
    UINT id;
    const char* text;
  } items[] = {{131, "&Новый..."},     {184, "Сор&тировать"},      {221, "Нумеровать листы схем..."},
               {222, "Коментарии..."}, {198, "&Доктор проекта"},   {0, ""},
               {123, "&Вырезать"},     {122, "&Копировать"},       {124, "В&ставить"},
               {126, "&Удалить"},      {129, "&Переименовать..."}, {158, "&Дублировать"},
               {220, "&Заменить..."}};
  // Must hold before the loop, which indexes the 13 entries of items by menu position. The {0, ""}
  // entry is the separator: id 0 and no text.
  ASSERT_EQ(GetMenuItemCount(popup), 13);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(GetMenuItemID(popup, i), items[i].id) << i;
    EXPECT_EQ(MenuText(popup, i), items[i].text) << i;
  }
  DestroyMenu(menu);
  // Each button of the project window's tool bar has its picture and its tooltip.
  for (int id : {101, 102, 104, 116, 122, 123, 124, 126, 131, 133, 164}) {
    HBITMAP b = LoadBitmapA(exe, MAKEINTRESOURCEA(id));
    ASSERT_TRUE(b) << id;
    BITMAP info = {};
    GetObjectA(b, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 24) << id;
    EXPECT_EQ(info.bmHeight, 24) << id;
    DeleteObject(b);
    char tip[260];
    // A button's tooltip string is its command id plus 6000: command 101 has its picture at 101
    // and its tip at 6101.
    EXPECT_GT(LoadStringA(exe, id + 6000, tip, sizeof tip), 0) << id;
  }
  const struct {
    int id;
    const char* text;
  } strings[] = {
      {5002, "Открыть файл."}, {5004, "Сохранить файл как..."}, {133, "Переименовать текущий элемент проекта."}};
  for (const auto& s : strings) {
    // Starts empty so that a string that fails to load compares as "" and is reported, without a
    // check of LoadStringA's result.
    char text[260] = "";
    LoadStringA(exe, s.id, text, sizeof text);
    EXPECT_STREQ(text, s.text) << s.id;
  }
  FreeLibrary(exe);
}

TEST(KovrelFolder, ShippedFiles) {
  const std::string dir = KOV_PROGRAM_DIR "/";
  // Only presence is checked here. The Cyrillic names go through the ANSI call, so the system code
  // page must match the literals' encoding.
  for (const char* f :
       {"kovrel.exe", "helpviewer.dll", "libstdc++-6.dll", "Kovrel.fnt", "tools.cfg", "Примеры/Пример.kvp",
        "Библиотеки/Набор контактных площадок.kvp", "plugins/dxfwriter.dll", "plugins/pads.dll",
        "plugins/valueplacer.dll", "plugins/pdifwriter.dll", "plugins/routelink.dll", "plugins/glyphwizard.dll",
        "help/LandWizard.htm", "help/Valueplacer.htm", "help/routehelp.htm", "help/GlyphWizard.htm"})
    EXPECT_NE(GetFileAttributesA((dir + f).c_str()), INVALID_FILE_ATTRIBUTES) << f;
  EXPECT_TRUE(GetFileAttributesA((dir + "Шаблоны").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
  // Each shipped plug-in has its line.
  for (const char* line : {"plugins\\dxfwriter.dll\r\n", "plugins\\pads.dll\r\n", "plugins\\valueplacer.dll\r\n",
                           "plugins\\pdifwriter.dll\r\n", "plugins\\routelink.dll\r\n", "plugins\\glyphwizard.dll\r\n"})
    EXPECT_NE(FileText(dir + "tools.cfg").find(line), std::string::npos) << line;
  // These searches also prove that the pages exist, since an unreadable file reads as empty text.
  EXPECT_NE(FileText(dir + "help/pdifhelp.htm").find("<h1>Экспорт в P-CAD</h1>"), std::string::npos);
  EXPECT_NE(FileText(dir + "help/Gerber.htm").find("<h2>Экспорт в DXF</h2>"), std::string::npos);
  EXPECT_NE(FileText(dir + "help/routehelp.htm").find("<a name=\"12\">"), std::string::npos);
  // The guide pages in Windows-1251, as the viewer reads them.
  EXPECT_NE(FileText(dir + "help/guider/GuidFirst.htm").find("Добро пожаловать в Kovrel"), std::string::npos);
  EXPECT_NE(FileText(dir + "help/guider/Guider.htm").find("<body>"), std::string::npos);
}
