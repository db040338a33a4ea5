// What the harness target program offers its drivers: commands, window ids, texts.
// Shared by the target (kovtarget.exe) and the tests that drive it.
#ifndef KOVREL_TEST_KOVTARGET_H
#define KOVREL_TEST_KOVTARGET_H

namespace kovtarget {

// WM_COMMAND ids of the frame. Every command first shows its number in the message line.
enum Command {
  cmdErrorBox = 1001,     // an "Ошибка!" box with errorText, owned by the frame
  cmdEditDialog = 1002,   // the modal input dialog; OK puts the edit's text into the message line
  cmdListDialog = 1003,   // the same dialog; OK puts the selected list item into the message line
  cmdClipboard = 1004,    // puts clipboardBytes on the clipboard under clipboardFormat
  cmdWriteFile = 1005,    // writes writtenFile into the program folder
  cmdReadFile = 1006,     // shows the first line of givenFile (or noFileText) in the message line
  cmdRefuseClose = 1007,  // from now on WM_CLOSE is ignored
  cmdOpenFile = 1008,     // the common open dialog; the chosen path (or cancelText) in the message line
  cmdSaveFile = 1009,     // the common save dialog; likewise
};

// The frame: its class and title; the message line is static lineId in the
// bottom bar's dialog lineDialogId. At start it shows the command line.
constexpr const char* frameClass = "KovTargetFrame";
constexpr const char* frameTitle = "Проверочная программа";
constexpr int lineDialogId = 21;
constexpr int lineId = 565;

// The input dialog: caption, edit, list box with its items.
constexpr int inputDialogId = 30;
constexpr const char* inputCaption = "Ввод текста";
constexpr int inputEditId = 101;
constexpr int inputListId = 102;
constexpr const char* inputItems[] = {"Первый", "Второй", "Третий"};

constexpr const char* errorCaption = "Ошибка!";
constexpr const char* errorText = "Команда не может быть выполнена.";
constexpr const char* openCaption = "Открыть проверочный файл";
constexpr const char* saveCaption = "Сохранить проверочный файл";
constexpr const char* cancelText = "отменено";

constexpr const char* clipboardFormat = "KovTarget_Clipboard";
// Zero and high bytes on purpose: the reader must not stop at a zero nor sign-extend.
constexpr unsigned char clipboardBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xCF, 0xF0, 0xFF, 0x00, 0x2A};

constexpr const char* writtenFile = "written.txt";
constexpr const char* givenFile = "given.txt";
constexpr const char* noFileText = "нет файла";

// The exit code is the number of commands the frame handled.

}  // namespace kovtarget

#endif
