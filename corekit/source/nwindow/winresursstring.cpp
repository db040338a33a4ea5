// A string of the program's string table.
#include "NModule.h"
#include "NWindow.h"

NResursString::NResursString(int id, NProgram* program) {
  text[0] = 0;
  if (!program || LoadStringA(program->GetInstance(), id, text, sizeof text) == 0)
    throw NCommon::NError(0, "NResursString:ошибка загрузки");
}
