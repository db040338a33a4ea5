// Stand-ins of the element-list reports: the template lookup and its messages.
#include "elementlists.h"

#include <windows.h>

#include <string>

#include "userconfig.h"
#include "wframe.h"

namespace {

void Report(NWindow* parent, int kind) {
  UserConfig* profile = GetUserConfig();
  std::string file = "Перечень" + std::to_string(kind) + ".rtf";
  std::string path = std::string(profile ? profile->shell.templatesFolder.Text() : "") + file;
  HWND owner = parent ? parent->GetHWND() : nullptr;
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::string text = "Не могу найти файл шаблона \"" + file +
                       "\". Проверьте правильность установки путей к каталогу \"Шаблоны\"!";
    MessageBoxA(owner, text.c_str(), "Ошибка!", MB_OK | MB_ICONERROR);
    return;
  }
  MessageBoxA(owner, "Отчёты по шаблонам ещё не сделаны: перечень не построен.", "Сообщение!",
              MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void ElementListReport(NWindow* parent, DProjectPic*, int kind) { Report(parent, kind); }
void FullElementListReport(NWindow* parent, DProjectPic*, int kind) { Report(parent, kind); }

ElementListFunction ElementListOf(int kind) {
  switch (kind) {
    case 0: return ElementListReport;
    case 1: return FullElementListReport;
    default: return nullptr;
  }
}
