// The DXF export master's portable part.
#include "dxfexport.h"

#include <cstdio>
#include <cstring>

#include "KovObj.h"
#include "NWFile.h"
#include "dxfgraph.h"
#include "dxflayout.h"
#include "dxfoutput.h"

const char DxfExport::title[] = "Экспорт в Gerber";
const char DxfExport::command[] = "Экспорт в DXF";

namespace {

const char description[] =
    "<html><body><h1 align=\"center\">Экспорт в DXF файлы V2.0</h1><p>Выполняет преобразование объекта в файл "
    "формата DXF системы AutoCAD.</p><p>Этот формат воспринимается многими программами САПР и компьютерной "
    "графики. Например, AutoCAD, Компас, PhotoShop и др.</p></body></html>";

enum { bitmapId = 20 };

const DxfExportSettings noFolder = {""};

// The switch goes by GetObjType and the cast by the real class; when the two disagree this throws
// rather than let a layout read the wrong object.
template <class T>
T& Checked(DGraphTopPic& document) {
  T* t = DCast<T>(&document);
  if (!t) throw NCommon::NError(dxfErrCast, "KovObj");
  return *t;
}

int WriteWhole(const char* path, int version, DGraphTopPic& document) {
  // Destroyed by an exception on its way, the file drops what it wrote.
  NWFile file(path, NFileMode::genericWrite, NFileMode::shareRead, nullptr, NFileMode::createAlways,
              NFileMode::attributeNormal, 0);
  // The file is opened first: if that throws, dxfOut has not been touched. From here dxfOut points
  // to this local file, so it has to be released by Finish or Abandon.
  dxfOut.Open(file, version);
  int result = DxfExportDocument(document);
  // Reached only when the layout has run to its end and flushed dxfOut, since closing is what
  // makes the new content stay.
  file.Close();
  return result;
}

}  // namespace

DBMasterItem DxfExport::items[] = {
    {"\\export\\plate\\", -1, command, bitmapId, description},
    {"\\export\\sheet\\", -1, command, bitmapId, description},
    {"\\export\\symbol\\", -1, command, bitmapId, description},
    {"\\export\\part\\", -1, command, bitmapId, description},
    {},
};

DxfExport::DxfExport(NProgram* module) : DSettingsMaster<DxfExportSettings>(title, items, module, noFolder) {}

// The dot counts only after the last separator: "C:\a.b\plate" becomes "C:\a.b\plate.dxf" and
// "plate.v2.old" becomes "plate.v2.dxf". A null path gives ".dxf".
std::string DxfOutputPath(const char* chosen) {
  std::string path(chosen ? chosen : "");
  if (path.size() > 259) path.resize(259);
  size_t name = path.find_last_of("\\/:");
  size_t dot = path.rfind('.');
  if (dot != std::string::npos && (name == std::string::npos || dot > name)) path.resize(dot);
  return path + ".dxf";
}

int DxfExportDocument(DGraphTopPic& document) {
  switch (document.GetObjType()) {
    case otSymbol: return DxfExportSymbol(Checked<DSymbolPic>(document));
    case otPrt: return DxfExportPart(Checked<DPrtPic>(document));
    case otSheet: return DxfExportSheet(Checked<DSheetPic>(document));
    case otPlate: return DxfExportBoard(Checked<DPlatePic>(document));
    default: return 3;
  }
}

DxfWritten DxfWriteFile(const char* path, int version, DGraphTopPic& document, int& result) {
  // Asked before the file is created, because afterwards a new file could not be told from an old
  // one.
  bool existed = FileExists(path);
  // Runs after WriteWhole has unwound, when its file object is already destroyed. Abandon
  // therefore drops the pointer and the buffered text without writing, and only a file that was
  // not there before is removed.
  auto forget = [&] {
    dxfOut.Abandon();
    if (!existed) std::remove(path);
  };
  try {
    // result is set only on success; after a failure it keeps the caller's value.
    result = WriteWhole(path, version, document);
    return DxfWritten::written;
  } catch (const NCommon::OpenFileError&) {
    forget();
    return DxfWritten::notOpened;
  } catch (const NCommon::FileError&) {
    forget();
    return DxfWritten::failed;
  } catch (...) {
    forget();
    throw;
  }
}
