// ExportDXF: the one command "Экспорт в DXF" of a symbol, part, sheet or board:
// the form, the file, then the writer.
#ifndef KOVREL_PLUGINS_DXFWRITER_EXPORTDXF_H
#define KOVREL_PLUGINS_DXFWRITER_EXPORTDXF_H

#include <string>

#include "dxfexport.h"

class ExportDXF : public DxfExport {
 public:
  ExportDXF();
  int ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) override;
  // The form and the file chosen; path is the file to write. False when cancelled.
  bool OpenOutput(NWindow* parent, const char* name, std::string& path);

  // The form of the next export: R12 when the library loads, then the last choice.
  static int version;
};

#endif
