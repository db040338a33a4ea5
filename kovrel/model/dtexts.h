// DTexts: the Russian texts the model compares with what files and users give
// it, as code page 1251 bytes written out, so that every build (the fuzz build's
// compiler keeps UTF-8 literals) compares the very bytes the program does.
#ifndef KOVREL_DTEXTS_H
#define KOVREL_DTEXTS_H

namespace DTexts {

// "Конструктив": the board a sheet places parts on when no area decides.
inline constexpr char defaultBoard[] = "\xCA\xEE\xED\xF1\xF2\xF0\xF3\xEA\xF2\xE8\xE2";
// "(дорожки)": marks a trace layer by its name.
inline constexpr char traceMark[] = "(\xE4\xEE\xF0\xEE\xE6\xEA\xE8)";
// "верхний": an old file's top trace layer, compared in either case.
inline constexpr char topMark[] = "\xE2\xE5\xF0\xF5\xED\xE8\xE9";
// "нижний": an old file's bottom trace layer.
inline constexpr char bottomMark[] = "\xED\xE8\xE6\xED\xE8\xE9";
// "АвтоЦепь": the parameter that names a power symbol's net.
inline constexpr char autoNet[] = "\xC0\xE2\xF2\xEE\xD6\xE5\xEF\xFC";
// "Перечень=": the element-list parameter.
inline constexpr char listItem[] = "\xCF\xE5\xF0\xE5\xF7\xE5\xED\xFC=";
// "ЦЕПИ=": the parameter listing a part's extra nets.
inline constexpr char nets[] = "\xD6\xC5\xCF\xC8=";
// "Основной шрифт": the first default font.
inline constexpr char mainFont[] = "\xCE\xF1\xED\xEE\xE2\xED\xEE\xE9 \xF8\xF0\xE8\xF4\xF2";
// "Дополнительный шрифт": the second default font.
inline constexpr char extraFont[] = "\xC4\xEE\xEF\xEE\xEB\xED\xE8\xF2\xE5\xEB\xFC\xED\xFB\xE9 \xF8\xF0\xE8\xF4\xF2";
// The names of the default layers, in table order.
inline constexpr const char* defaultLayers[] = {
    "\xC8\xE7\xEE\xE1\xF0\xE0\xE6\xE5\xED\xE8\xE5 \xEA\xEE\xF0\xEF\xF3\xF1\xE0",  // Изображение корпуса
    "\xCD\xEE\xE6\xEA\xE8",                                                       // Ножки
    "\xCD\xEE\xEC\xE5\xF0\xE0 \xED\xEE\xE6\xE5\xEA",                              // Номера ножек
    "\xC8\xEC\xE5\xED\xE0 \xED\xEE\xE6\xE5\xEA",                                  // Имена ножек
    "\xC8\xE4\xE5\xED\xF2\xE8\xF4\xE8\xEA\xE0\xF2\xEE\xF0\xFB",                   // Идентификаторы
    "\xD6\xE5\xEF\xE8",                                                           // Цепи
    "\xC8\xEC\xE5\xED\xE0 \xF6\xE5\xEF\xE5\xE9",                                  // Имена цепей
    "\xD8\xE8\xED\xFB",                                                           // Шины
    "\xD0\xE8\xF1\xF3\xED\xEE\xEA",                                               // Рисунок
    "\xCA\xEE\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9",                                   // Коментарий
    "\xCA\xEE\xED\xF2\xF3\xF0 \xEF\xEB\xE0\xF2\xFB",                              // Контур платы
    "\xC2\xE5\xF0\xF5\xED\xE8\xE9 \xF1\xEB\xEE\xE9 (\xE4\xEE\xF0\xEE\xE6\xEA\xE8)",  // Верхний слой (дорожки)
    "\xCD\xE8\xE6\xED\xE8\xE9 \xF1\xEB\xEE\xE9 (\xE4\xEE\xF0\xEE\xE6\xEA\xE8)",  // Нижний слой (дорожки)
    "\xCD\xE5\xE2\xE8\xE4\xE8\xEC\xFB\xE5 \xEE\xE1\xFA\xE5\xEA\xF2\xFB",         // Невидимые объекты
};

}  // namespace DTexts

#endif
