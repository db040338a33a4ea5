// The P-CAD export master's portable part.
#include "pdifexport.h"

#include <cstring>

#include "runpath.h"

const char PdifExport::title[] = "Экспорт в P-CAD";
const char PdifExport::help[] = "pdifhelp.htm";
int PdifExport::finderIndex = -1;

namespace {

enum { bitmapId = 20 };

const char pdifin[] = "pdifin.exe";

// The pieces are joined as adjacent string literals, so both arguments must be literals
// themselves.
#define PDIF_DESCRIPTION(what, kind)                                                                       \
  "<html><body><h1 align=\"center\">Экспорт в P-CAD 4.5</h1><p>Сохраняет " what " в формате PDF или " kind \
  " системы P-CAD</p></body></html>"

}  // namespace

// The order is shared: index 0 is the symbol, 1 the part, 2 the sheet and 3 the board, here and in
// the kind, extension and filter tables below. The empty entry ends the list.
DBMasterItem PdifExport::items[] = {
    {"\\export\\symbol\\", -1, "Экспорт символа в PDF", bitmapId, PDIF_DESCRIPTION("текущий символ", "SYM")},
    {"\\export\\part\\", -1, "Экспорт корпуса в PDF", bitmapId, PDIF_DESCRIPTION("текущий символ", "PRT")},
    {"\\export\\sheet\\", -1, "Экспорт схемы в PDF", bitmapId, PDIF_DESCRIPTION("текущую схему", "SCH")},
    {"\\export\\plate\\", -1, "Экспорт платы в PDF", bitmapId, PDIF_DESCRIPTION("текущую плату", "PCB")},
    {},
};

PdifExport::PdifExport(NProgram* module) : DProgramMaster(title, items, module, pdifin, finderIndex) {}

const char* PdifKindText(int item) {
  static const char* const kinds[4] = {"SYM-файл", "PRT-файл", "SCH-файл", "PCB-файл"};
  return item >= 0 && item < 4 ? kinds[item] : "";
}

const char* PdifTargetExtension(int item) {
  static const char* const ext[4] = {".sym", ".prt", ".sch", ".pcb"};
  return item >= 0 && item < 4 ? ext[item] : "";
}

// Each filter is pairs of a shown text and a pattern, with "|" after every piece, the last
// included.
const char* PdifFilter(int item) {
  static const char* const filters[4] = {"Символы P-CAD|*.sym|Все файлы|*.*|", "Корпуса P-CAD|*.prt|Все файлы|*.*|",
                                         "Схемы P-CAD|*.sch|Все файлы|*.*|", "Платы P-CAD|*.pcb|Все файлы|*.*|"};
  return item >= 0 && item < 4 ? filters[item] : "";
}

// The order of the arguments matters: the PDF file is the input and the target is the output.
std::string PdifCommandLine(const std::string& program, const std::string& pdf, const std::string& target) {
  return RunQuoted(program) + " " + RunQuoted(pdf) + " " + RunQuoted(target);
}

// With one name "a.ps" the text has five lines: path, the -C run, copy, the -NC run and del. The
// copy and del names are relative, so the batch has to be started in the program's folder.
std::string PdifBatchText(const std::string& program, const std::string& pdf, const std::string& target,
                          const std::vector<std::string>& copiedNew) {
  std::string run = PdifCommandLine(program, pdf, target);
  std::string text = "path " + RunFolderOf(program) + "\r\n";
  text += run + " -I -C\r\n";
  // Only the pad stacks pdifin's folder lacks: its own stay as they are.
  for (const std::string& name : copiedNew)
    if (RunFolderSafe(name)) text += "copy " + RunQuoted("intcmpdr\\" + name) + "\r\n";
  text += run + " -I -NC\r\n";
  // The same names pass the same test as in the copy loop, so what is deleted is what was copied
  // in.
  for (const std::string& name : copiedNew)
    if (RunFolderSafe(name)) text += "del " + RunQuoted(name) + "\r\n";
  return text;
}

std::string PdifUnknownText(const std::string& pdf, const char* kind) {
  return "Создан файл " + RunQuoted(pdf) + ", используйте PDIFIN.EXE для преобразования в " + kind;
}

std::string PdifDoneText(const std::string& target) { return "Создан файл " + RunQuoted(target) + "."; }

std::string PdifFailedText(const std::string& pdf, const char* kind) {
  // The failure message ends with the advice to run the conversion by hand, since the PDF file
  // exists by then.
  return "Не могу выполнить конвертацию автоматически. " + PdifUnknownText(pdf, kind);
}
