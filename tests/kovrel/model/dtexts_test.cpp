// The texts the model compares are the bytes the program's own literals give.
#include <gtest/gtest.h>

#include <string>

#include "KovObj.h"
#include "dtexts.h"

namespace {

// Compares the text constants used by the model, byte for byte, with literals written out here.
// Each pair holds a constant and its expected text, and the default layer names are checked in
// order by index. The literals get their bytes from the encoding this source is compiled in, so
// changing that encoding makes the comparison fail even if no wording changed.
struct Text {
  const char* bytes;
  const char* literal;
};

TEST(DTexts, AreTheProgramsOwnBytes) {
  const Text texts[] = {{DTexts::defaultBoard, "Конструктив"},
                        {DTexts::traceMark, "(дорожки)"},
                        {DTexts::topMark, "верхний"},
                        {DTexts::bottomMark, "нижний"},
                        {DTexts::autoNet, "АвтоЦепь"},
                        {DTexts::listItem, "Перечень="},
                        {DTexts::nets, "ЦЕПИ="},
                        {DTexts::mainFont, "Основной шрифт"},
                        {DTexts::extraFont, "Дополнительный шрифт"}};
  // Wrapping both sides in std::string compares contents; bare pointers would compare addresses.
  for (const Text& t : texts) EXPECT_EQ(std::string(t.bytes), std::string(t.literal)) << t.literal;
  const char* layers[] = {"Изображение корпуса",
                          "Ножки",
                          "Номера ножек",
                          "Имена ножек",
                          "Идентификаторы",
                          "Цепи",
                          "Имена цепей",
                          "Шины",
                          "Рисунок",
                          "Коментарий",
                          "Контур платы",
                          "Верхний слой (дорожки)",
                          "Нижний слой (дорожки)",
                          "Невидимые объекты"};
  // A fatal check, because the loop below indexes both arrays by the size of the local one.
  ASSERT_EQ(sizeof layers / sizeof *layers, sizeof DTexts::defaultLayers / sizeof *DTexts::defaultLayers);
  for (size_t i = 0; i < sizeof layers / sizeof *layers; ++i)
    EXPECT_EQ(std::string(DTexts::defaultLayers[i]), std::string(layers[i])) << i;
}

}  // namespace
