// The DXF export master's portable part: its title, items and settings block
// (the folder of the last chosen file), the output path and the writing of one
// document into one file.
#ifndef KOVREL_PLUGINS_DXFWRITER_DXFEXPORT_H
#define KOVREL_PLUGINS_DXFWRITER_DXFEXPORT_H

#include <string>

#include "settingsblock.h"

class DGraphTopPic;

struct DxfExportSettings {
  char folder[260];  // ends with a backslash; empty at first
};
static_assert(sizeof(DxfExportSettings) == 260, "stored settings block");

class DxfExport : public DSettingsMaster<DxfExportSettings> {
 public:
  enum { errNoModule = 72, errNoParent = 38 };
  static const char title[];
  static const char command[];
  static DBMasterItem items[];

  explicit DxfExport(NProgram* module = nullptr);
  void Validate(DxfExportSettings& block) override { EndText(block.folder); }
};

// The file a chosen path writes: cut to 259 characters, its extension (of the
// last name only) replaced by ".dxf".
std::string DxfOutputPath(const char* chosen);

// The document by its kind (symbol, part, sheet, board) through its layout;
// 3 for any other kind. A document whose class is not its kind's throws 362.
int DxfExportDocument(DGraphTopPic& document);

enum class DxfWritten {
  written,    // the whole file is there; result holds the layout's answer
  notOpened,  // the file could not be created: nothing changed
  failed      // a write failed: no partial file, an old file as it was
};

// The document into the file at path in that version. The file is replaced
// only after the whole write; a new file that failed is removed. Errors other
// than the file's own (a cast) leave the same and go on to the caller.
DxfWritten DxfWriteFile(const char* path, int version, DGraphTopPic& document, int& result);

#endif
