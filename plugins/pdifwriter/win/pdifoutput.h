// The start and the end of a PDIF export on Windows: the warning, the layer
// correspondence dialog and the file dialog; then the file, written whole or
// not at all.
#ifndef KOVREL_PLUGINS_PDIFWRITER_PDIFOUTPUT_H
#define KOVREL_PLUGINS_PDIFWRITER_PDIFOUTPUT_H

#include <functional>
#include <string>

#include "NWindow.h"
#include "duseroperator.h"

// The warning, the layer names and the file to write; false when a dialog was
// cancelled. lastFolder (260 characters) is the file dialog's first folder and
// becomes the chosen file's. target: the chosen path with the extension ext.
bool ChoosePdifOutput(DUserOperator& writer, NWindow* parent, const char* filter, const char* ext, char* lastFolder,
                      std::string& target);

// Writes the ".pdf" of the target through body. A file that cannot be written
// shows "Ошибка записи файла" and answers false, the old file left as it was;
// other errors pass on (the old file is kept then too).
bool WritePdifOutput(DUserOperator& writer, NWindow* parent, const std::string& target,
                     const std::function<void()>& body);

#endif
