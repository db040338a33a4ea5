/*
 * Defines the menu items of the autorouter master and turns a chosen command into what an express
 * run needs. CommandOf maps a menu text to its position, which is also its Command value;
 * SpecScript takes that value and builds the do-file, and SpecCommandLine builds the command that
 * runs it. The file names in the script and in the command line belong together and are relative,
 * so they are resolved in the working directory of the run. SpecRoles is separate from this path:
 * it extracts the layer tables of a finished preparation for the design writer and the reader.
 */
#include "specconfig.h"

#include <cstring>

#include "runpath.h"
#include "specprepare.h"

const char SpecConfig::title[] = "Экспорт/импорт со Specctra";
const char SpecConfig::help[] = "routehelp.htm";
int SpecConfig::finderIndex = -1;

namespace {

enum { exportBitmap = 20, importBitmap = 21 };

const char specctraName[] = "specctra.exe";

// Each array element is one do-file line. Adjacent literals without a comma between them join into
// one long command, so a comma added inside initplace or autodiscrete would split it into two
// broken lines.
const char* const placeLines[] = {
    "application_mode placement",
    "unplace all",
    "unsel all comp",
    "plc_post_process on",
    "secondary_connection off",
    "initplace  (prefer_spacing 0)    (prefer_grid 0 (image_type smd))    (prefer_same_side_for_small off)    "
    "(prefer_side front_only (image_type smd))    (prefer_orient  0 90 180 270 (side front) (image_type smd))    "
    "(prefer_orient  0 (side back) (image_type smd))     (prefer_grid 0 (image_type pin))    (prefer_side "
    "front_only (image_type pin))    (prefer_orient  0 (side front) (image_type pin))    (prefer_orient  0 (side "
    "back) (image_type pin))",
    "plc_post_process on",
    "autodiscrete (type small) (prefer_spacing 0)    (under_smd on) (prefer_grid 0 (image_type smd))        "
    "(prefer_orient 0 90 180 270 (side front) (image_type smd))    (prefer_orient 0 90 180 270 (side back) "
    "(image_type smd))    (prefer_grid 0 (image_type pin))    (prefer_side front_only (image_type pin))    "
    "(prefer_orient 0 90 180 270 (side front) (image_type pin))       (prefer_orient 0 90 180 270 (side back) "
    "(image_type pin))",
};

// The order counts: the mode is switched first, which matters when these lines follow the
// placement ones, and the grids are set before route uses them.
const char* const routeLines[] = {
    "application_mode routing",
    "grid wire 125 (direction x) (offset 0)",
    "grid wire 125 (direction y) (offset 0)",
    "grid via 125 (direction x) (offset 0)",
    "grid via 125 (direction y) (offset 0)",
    "bus diagonal",
    "route 25",
    "miter     (style diagonal )",
};

const char writeSession[] = "write session express.ses";

// The array length is deduced, so lines can be added to or removed from a script without a count
// to keep in step.
template <size_t N>
void Lines(std::string& text, const char* const (&lines)[N]) {
  for (const char* line : lines) text += std::string(line) + "\r\n";
}

void Roles(std::vector<SpecRole>& out, const NCommon::NVector<SpLayer>& layers) {
  for (const SpLayer& l : layers) out.push_back({l.layer, l.designName, l.kind, l.direction});
}

}  // namespace

// The empty last entry ends the list. The order must match the Command enum and commands, since a
// position is used as the command number.
DBMasterItem SpecConfig::items[] = {
    {"\\export\\plate\\", -1, "Экспорт в Specctra", exportBitmap,
     "Экспорт в файл .dsn системы Specctra, профессиональной программы автоматической расстановки и трассировки."},
    {"\\import\\plate\\", -1, "Импорт из Specctra", importBitmap,
     "Импорт из файла .ses системы Specctra, профессиональной программы автоматической расстановки и трассировки."},
    {"\\tools\\plate\\", -1, "Экспресс-расстановка", 0, nullptr},
    {"\\tools\\plate\\", -1, "Экспресс-трассировка", 0, nullptr},
    {"\\tools\\plate\\", -1, "Расстановка и трассировка", 0, nullptr},
    {},
};

const char* const SpecConfig::commands[commandCount] = {"Экспорт в Specctra", "Импорт из Specctra",
                                                        "Экспресс-расстановка", "Экспресс-трассировка",
                                                        "Расстановка и трассировка"};

SpecConfig::SpecConfig(NProgram* module) : DProgramMaster(title, items, module, specctraName, finderIndex) {}

int SpecConfig::CommandOf(const char* text) {
  // The test of text inside the loop condition makes a null text fall through to -1. The match is
  // exact, case and spaces included.
  for (int i = 0; text && i < commandCount; ++i)
    if (std::strcmp(text, commands[i]) == 0) return i;
  return -1;
}

std::string SpecScript(int command) {
  std::string text;
  // cmPlaceAndRoute passes both tests, so its script places first, then routes, and saves one
  // session at the end. Export and import pass neither, the text stays empty, and no session line
  // is added.
  if (command == SpecConfig::cmExpressPlace || command == SpecConfig::cmPlaceAndRoute) Lines(text, placeLines);
  if (command == SpecConfig::cmExpressRoute || command == SpecConfig::cmPlaceAndRoute) Lines(text, routeLines);
  if (!text.empty()) text += std::string(writeSession) + "\r\n";
  return text;
}

std::string SpecCommandLine(const std::string& program) {
  return RunQuoted(program) + " express.dsn -do express.do -quit";
}

// The tables are read at the time of the call, so the preparation must have filled them before.
// Layer order is kept.
SpecRoleView SpecRoles(const SpecPrepare& prepare) {
  SpecRoleView view;
  Roles(view.routing, prepare.routeLayers);
  Roles(view.pads, prepare.padLayers);
  view.outlineLayer = prepare.outlineLayer;
  view.boundaryLayer = prepare.boundaryLayer;
  return view;
}
