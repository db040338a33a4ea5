// The whole files: COMPONENT with the header records, the SYMBOL definition and
// the DETAIL drawing; component definitions (each pair once) and instances.
#include <cstdio>
#include <cstring>

#include "KovObj.h"
#include "dexportiterators.h"
#include "duseroperator.h"

namespace {

// Nameless components; they go on from one export to the next.
int sheetCounter = 0;
// Used by OperPrtImpPic for a part with neither prefix nor number; the first one becomes CN0.
int boardCounter = 0;

void Line(DUserOperator& w, const char* text) {
  w.Put(text);
  w.LineEnd();
}

// Accepts both kinds of slash: "out/a.txt" gives "a.txt", and a name without one is returned
// whole.
std::string FileName(const std::string& target) {
  size_t slash = target.find_last_of("\\/");
  return slash == std::string::npos ? target : target.substr(slash + 1);
}

// Leaves the COMPONENT record open; the last CloseRecord of each Save method ends it.
void Begin(DUserOperator& w, const std::string& target, const char* type, const char* mode, const char* grid) {
  w.Put("{COMPONENT ");
  w.Put(FileName(target).c_str());
  w.LineEnd();
  w.WriteEnvironment(type);
  w.WriteUserView(mode, grid);
  w.WriteDisplay();
}

const char* const schematic = "{DBtype \"Schematic\"}";
const char* const board = "{DBtype \"PC-Board\"}";

// Symbols without a package share the part name "1", so those of one component type also share a
// definition.
const char* PartName(DSymImpPic* s) { return s->package ? s->package->GetName() : "1"; }

void Graphics(DUserOperator& w, DVector<DGraphObjectPic>& graphics) {
  DIExportGraph each(w);
  graphics.ForEach(each);
}

// The attributes of a pad stack's definition and its drawing.
void PadStackBody(DUserOperator& w, DPrtPic* pad) {
  Line(w, "{ATR");
  Line(w, "{IN");
  Line(w, "{Org 0 0}");
  Line(w, "{Ty 255}");
  w.CloseRecord();
  w.CloseRecord();
  Line(w, "{PIC");
  Graphics(w, pad->graphics);
  w.CloseRecord();
  // Ends the PAD_DEF or COMP_DEF record that the caller opened.
  w.CloseRecord();
}

// Tested in each loop over the pad table, so that they all write the same entries. Skipped entries
// keep their index: with entry 1 left out, the names are KP0 and KP2.
bool Written(const DPadAssotiation& a) { return a.pinType >= 0 && a.pad != nullptr; }

}  // namespace

// Indexes below 26 give one letter, 0 being A and 25 being Z; after them come two, starting with
// AA for 26.
std::string DUserOperator::SectionName(int i) {
  if (i < 26) return std::string(1, static_cast<char>('A' + i));
  i -= 26;
  return std::string(1, static_cast<char>('A' + i / 25)) + static_cast<char>('A' + i % 25);
}

// The index found here also numbers the definition's file name, so entries must keep their places
// once added.
int DUserOperator::FindDefinition(const char* type, const char* part) const {
  NCommon::NConstString<32> t(type), p(part);
  for (int i = 0; i < definitions.Count(); ++i)
    if (std::strcmp(definitions[i].type.Text(), t.Text()) == 0 &&
        std::strcmp(definitions[i].part.Text(), p.Text()) == 0)
      return i;
  return -1;
}

// Symbols and parts draw on one numbering: index 3 gives sym3.sym or prt3.prt. The result may
// point to the static buffer, which the next call overwrites, so write it out at once.
const char* DUserOperator::DefinitionName(const char* type, const char* part, bool sheet) const {
  static char name[16];
  int i = FindDefinition(type, part);
  if (i < 0) return "ошибка";
  std::snprintf(name, sizeof name, sheet ? "sym%d.sym" : "prt%d.prt", i);
  return name;
}

bool DUserOperator::OperSymbolPic(DSymbolPic* object) {
  // Set for the time this symbol is written and put back to (0, 0) at the end.
  origin = object->GetOrigin();
  Line(*this, "{PIN_DEF");
  DISymPinDef defs(*this);
  object->pins.ForEach(defs);
  CloseRecord();
  Line(*this, "{PKG");
  OperIdentPic(&object->ident);
  DISymPinPkg places(*this);
  object->pins.ForEach(places);
  // One Sd record for each section, each with a full walk over the pins: two sections give records
  // A and B.
  for (int i = 0; i < object->sectionCount; ++i) {
    Put("{Sd ");
    Put(SectionName(i).c_str());
    DISymPinNum numbers(*this, i);
    object->pins.ForEach(numbers);
    CloseRecord();
  }
  CloseRecord();
  Line(*this, "{PIC");
  Graphics(*this, object->graphics);
  DISymPinPic pins(*this);
  object->pins.ForEach(pins);
  CloseRecord();
  Line(*this, "{ATR");
  Line(*this, "{IN");
  CloseRecord();
  CloseRecord();
  origin = DPoint(0, 0);
  return true;
}

bool DUserOperator::OperPrtPic(DPrtPic* object) {
  origin = object->GetOrigin();
  Line(*this, "{PIN_DEF");
  DIExportPrtPin pads(*this);
  object->pins.ForEach(pads);
  CloseRecord();
  Line(*this, "{PIC");
  Graphics(*this, object->graphics);
  CloseRecord();
  Line(*this, "{ATR");
  Line(*this, "{IN");
  Line(*this, "{Ty 10000}");
  // Decided by a plain substring search in the parameters, so the text has to match exactly, case
  // included.
  Line(*this, std::strstr(object->param.Text(), "Планарный=да") ? "{Smd \"Y\"}" : "{Smd \"N\"}");
  CloseRecord();
  CloseRecord();
  origin = DPoint(0, 0);
  return true;
}

void DUserOperator::WriteSymbolDefinition(DSymImpPic* object) {
  const char* type = object->component.Text();
  const char* part = PartName(object);
  if (FindDefinition(type, part) >= 0 || !object->symbol) return;
  CompEqual pair;
  pair.type = type;
  pair.part = part;
  // Added before the name is written, because DefinitionName finds the number by looking the pair
  // up.
  definitions.Add(pair);
  Put("{COMP_DEF ");
  Put(DefinitionName(type, part, true));
  LineEnd();
  OperSymbolPic(object->symbol);
  CloseRecord();
}

void DUserOperator::WritePartDefinition(DPrtImpPic* object) {
  if (!object->part) throw NCommon::NError(220, "convertgraph");
  const char* type = object->component;
  const char* part = object->part->GetName();
  if (FindDefinition(type, part) >= 0) return;
  CompEqual pair;
  pair.type = type;
  pair.part = part;
  definitions.Add(pair);
  Put("{COMP_DEF ");
  Put(DefinitionName(type, part, false));
  LineEnd();
  OperPrtPic(object->part);
  Line(*this, "{SPKG");
  Put("{Sna ");
  // Lists a name for each section the part can hold: a capacity of 3 writes A B C.
  for (int i = 0; i < object->sectionCapacity; ++i) {
    Put(SectionName(i).c_str());
    Put(" ");
  }
  CloseRecord();
  const int count = object->pins.Count();
  for (int i = 0; i < count; ++i) {
    const char* name = object->pins[i].name;
    bool seen = false;
    // Groups the pins by name at the first pin that bears it; later ones are skipped. Names A, B,
    // A with numbers 1, 2, 3 give A with 1 and 3, then B with 2. Names and numbers are 8-byte
    // fields that may lack a terminator, hence the bounded calls.
    for (int j = 0; j < i && !seen; ++j) seen = std::strncmp(object->pins[j].name, name, 8) == 0;
    if (seen) continue;
    Put("{Sp ");
    Put(std::string(name, strnlen(name, 8)).c_str());
    LineEnd();
    for (int j = i; j < count; ++j)
      if (std::strncmp(object->pins[j].name, name, 8) == 0)
        Line(*this, std::string(object->pins[j].number, strnlen(object->pins[j].number, 8)).c_str());
    CloseRecord();
  }
  CloseRecord();
  CloseRecord();
}

bool DUserOperator::OperSymImpPic(DSymImpPic* object) {
  // Prefix D, number 3 and sub-number 2 give D3.2; a zero sub-number is left out.
  std::string ident = std::string(object->prefix.Text()) + std::to_string(object->identNumber);
  if (object->subNumber != 0) ident += "." + std::to_string(object->subNumber);
  Put("{I ");
  Put(DefinitionName(object->component.Text(), PartName(object), true));
  Put(" ");
  Put(*object->prefix.Text() ? ident.c_str() : ("CN" + std::to_string(sheetCounter++)).c_str());
  LineEnd();
  Line(*this, "{CN");
  for (int i = 0; i < object->pins.Count(); ++i) {
    const DSymImpPin& pin = object->pins[i];
    // The instance's pin order can differ from the symbol's, so CheckPinIndex translates the
    // index.
    if (object->symbol) Put(object->symbol->pins[object->symbol->CheckPinIndex(i)]->name.Text());
    Put(" ");
    Put(pin.connected ? pin.net.Text() : "?");
    LineEnd();
  }
  CloseRecord();
  Line(*this, "{ASG");
  SetText(object->identProp);
  Put("{Rd ");
  Quoted(ident.c_str());
  Put(" ");
  // The designator's place is written relative to the instance, not to the sheet.
  Point(DPoint(object->identProp.position.x - object->position.x, object->identProp.position.y - object->position.y));
  CloseRecord();
  if (object->symbol) {
    origin = object->symbol->GetOrigin();
    DISymPinPak numbers(*this, object->sectionIndex);
    object->symbol->pins.ForEach(numbers);
  }
  CloseRecord();
  Line(*this, "{ATR");
  Line(*this, "{IN");
  Put("{Pl ");
  Point(object->position);
  CloseRecord();
  if (object->placement.angle.value != 0) {
    Put("{Ro ");
    // Written as a count of 90000 steps: 180000 gives 2.
    Int(object->placement.angle.value / 90000);
    CloseRecord();
  }
  if (object->placement.mirror.value != 0) Line(*this, "{Mr \"Y\"}");
  CloseRecord();
  CloseRecord();
  CloseRecord();
  return true;
}

bool DUserOperator::OperPrtImpPic(DPrtImpPic* object) {
  Put("{I ");
  Put(DefinitionName(object->component, object->part ? object->part->GetName() : "", false));
  Put(" ");
  // Unlike on a sheet, an empty prefix alone is not enough: the number must be 0 as well.
  if (!*object->prefix.Text() && object->identNumber == 0) {
    Put(("CN" + std::to_string(boardCounter++)).c_str());
  } else {
    NCommon::NString text;
    object->GetIdent(text);
    Put(text.Text());
  }
  LineEnd();
  Line(*this, "{CN");
  for (const DPrtImpPin& pin : object->pins) {
    Put(std::string(pin.number, strnlen(pin.number, 8)).c_str());
    Put(" ");
    Put(pin.connected ? std::string(pin.net, strnlen(pin.net, 8)).c_str() : "?");
    LineEnd();
  }
  CloseRecord();
  Line(*this, "{IPT");
  // Walks the pins in the same order as the CN record, so the two lists match line by line.
  for (const DPrtImpPin& pin : object->pins) {
    Put(std::string(pin.number, strnlen(pin.number, 8)).c_str());
    Put(" ");
    Int(pin.padProp.pad.value);
    LineEnd();
  }
  CloseRecord();
  Line(*this, "{ATR");
  Line(*this, "{IN");
  Put("{Pl ");
  Point(object->position);
  CloseRecord();
  if (object->placement.angle.value != 0) {
    Put("{Ro ");
    Int(object->placement.angle.value / 90000);
    CloseRecord();
  }
  // Tests one bit, so other bits in the side value do not matter.
  if (object->placement.side.value & 2) Line(*this, "{Ps \"B\"}");
  if (object->placement.mirror.value != 0) Line(*this, "{Mr \"Y\"}");
  SetText(object->identProp);
  Put("{Nl ");
  Point(DPoint(object->identProp.position.x - object->position.x, object->identProp.position.y - object->position.y));
  CloseRecord();
  // These three end IN, ATR and the instance itself.
  CloseRecord();
  CloseRecord();
  CloseRecord();
  return true;
}

void DUserOperator::SaveSymbol(DSymbolPic& symbol, const std::string& target) {
  Begin(*this, target, schematic, "SYMB", "{Gs 10 10}");
  Line(*this, "{SYMBOL");
  OperSymbolPic(&symbol);
  CloseRecord();
  // A symbol file has no drawing of its own, so DETAIL is written empty.
  Line(*this, "{DETAIL");
  CloseRecord();
  CloseRecord();
}

void DUserOperator::SavePart(DPrtPic& part, const std::string& target) {
  Begin(*this, target, board, "SYMB", "{Gs 100 100}");
  Line(*this, "{SYMBOL");
  OperPrtPic(&part);
  CloseRecord();
  Line(*this, "{DETAIL");
  CloseRecord();
  CloseRecord();
}

void DUserOperator::SaveSheet(DSheetPic& sheet, const std::string& target) {
  Begin(*this, target, schematic, "DETL", "{Gs 10 10}");
  // The reverse of a symbol file: SYMBOL stays empty and the content goes into DETAIL.
  Line(*this, "{SYMBOL");
  CloseRecord();
  Line(*this, "{DETAIL");
  Line(*this, "{ANNOTATE");
  Graphics(*this, sheet.graphics);
  ClosePolyline();
  CloseRecord();
  Line(*this, "{NET_DEF");
  DISheetNetPic nets(*this);
  sheet.nets.ForEach(nets);
  CloseRecord();
  Line(*this, "{SUBCOMP");
  // Definitions need a complete walk first, as the instances look their names up in the list it
  // fills.
  DISheetCompDef defs(*this);
  sheet.symbols.ForEach(defs);
  DISheetCompImp instances(*this);
  sheet.symbols.ForEach(instances);
  CloseRecord();
  CloseRecord();
  CloseRecord();
}

void DUserOperator::SaveBoard(DPlatePic& plate, const std::string& target) {
  // Checked before anything is written, so that the error leaves no file.
  for (DPrtImpPic* p : plate.parts)
    if (!p->part) throw NCommon::NError(220, "convertgraph");
  Begin(*this, target, board, "DETL", "{Gs 100 100}");
  Line(*this, "{SYMBOL");
  CloseRecord();
  Line(*this, "{DETAIL");
  Line(*this, "{ANNOTATE");
  Graphics(*this, plate.graphics);
  ClosePolyline();
  CloseRecord();
  Line(*this, "{NET_DEF");
  DIPlateNet nets(*this);
  plate.nets.ForEach(nets);
  CloseRecord();
  DPadTable& table = plate.padTable;
  if (table.Count() > 0) {
    Line(*this, "{PAD_STACK");
    for (int i = 0; i < table.Count(); ++i) {
      if (!Written(table[i])) continue;
      Put("{Pad ");
      Int(table[i].pinType);
      Put(" ");
      Quoted(("KP" + std::to_string(i) + ".PS").c_str());
      CloseRecord();
    }
    // A second pass, so that the PAD_DEF records follow the whole list of Pad records.
    for (int i = 0; i < table.Count(); ++i) {
      if (!Written(table[i])) continue;
      Put("{PAD_DEF KP");
      Int(i);
      Line(*this, ".PS");
      PadStackBody(*this, table[i].pad);
    }
    CloseRecord();
  }
  Line(*this, "{SUBCOMP");
  // The same pad stacks are written again as component definitions, ahead of those of the parts.
  // SUBCOMP is written even when the table is empty, unlike PAD_STACK.
  for (int i = 0; i < table.Count(); ++i) {
    if (!Written(table[i])) continue;
    Put("{COMP_DEF KP");
    Int(i);
    Line(*this, ".PS");
    PadStackBody(*this, table[i].pad);
  }
  DICompDef defs(*this);
  plate.parts.ForEach(defs);
  // Runs after DICompDef for the same reason as on a sheet: the names must already be registered.
  DICompInc instances(*this);
  plate.parts.ForEach(instances);
  CloseRecord();
  CloseRecord();
  CloseRecord();
}
