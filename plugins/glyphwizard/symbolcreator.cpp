/*
 * Draws the wizard's symbol from symbolRows. BuildSymbol attaches a SymbolCreator to wizardSymbol,
 * draws the body with its two column lines, and has LayOutSide place the rows of each side
 * downwards from the top. Every shape reaches the symbol through Insert and takes its properties
 * from the creator, so Attach must come before any drawing. The caller sets wizardSymbol,
 * wizardView and wizardCommand beforehand.
 */
#include "symbolcreator.h"

#include "KovObj.h"
#include "NDef.h"
#include "commandaction.h"
#include "dlayermanager.h"
#include "dlibraryio.h"
#include "symbolrows.h"
#include "viewlink.h"

DSymbolPic* wizardSymbol = nullptr;
ViewLink* wizardView = nullptr;
const char* wizardCommand = "Мастер создания символов";

namespace {

// The columns derived from these run from 0 to 1250, 1250 to 2750 and 2750 to 4000; the leads end
// at -750 and 4750.
enum { pitch = 500, bodyWidth = 4000, nameColumn = 1250, lead = 750, markSize = 125, textHeight = 375 };

void TakeLayer(DIntProp<short>& layer, const char* name) {
  // The results -1 and -2 are not stored: the property keeps the layer it had.
  const int i = DLayerManager::man.NeedLayer(name);
  if (i != -1 && i != -2) layer = i;
}

}  // namespace

void SymbolCreator::Attach(DSymbolPic* symbol) {
  if (!symbol) throw NCommon::NError(__LINE__, "creator");
  target = symbol;
  lineProp.width = 0;
  lineProp.style = 0;
  TakeLayer(lineProp.layer, "Изображение корпуса");
  TakeLayer(pinProp.layer, "Ножки");
  pinProp.type = 0;
  textProp.height = textHeight;
  TakeLayer(textProp.layer, "Изображение корпуса");
  textProp.font = 0;
  textProp.hAlign = DTextProp::alignCenter;
  textProp.vAlign = DTextProp::alignMiddle;
  // Each copy inherits the height, font and centring set above and then changes only its layer, so
  // textProp must be complete before this line.
  numberProp = textProp;
  TakeLayer(numberProp.layer, "Номера ножек");
  nameProp = numberProp;
  TakeLayer(nameProp.layer, "Имена ножек");
}

// Takes over the object in every case: without a target it is disposed before the throw, since the
// callers pass a fresh object and keep no pointer to it.
void SymbolCreator::Insert(DBasePic* object) {
  if (!target) {
    DBasePic::Dispose(object);
    throw NCommon::NError(__LINE__, "creator");
  }
  target->Insert(object);
}

void SymbolCreator::AddLine(int x1, int y1, int x2, int y2) {
  Insert(new DLinePic(DPoint(x1, y1), DPoint(x2, y2), lineProp));
}

void SymbolCreator::AddRect(int x1, int y1, int x2, int y2) {
  Insert(new DRectPic(DPoint(x1, y1), DPoint(x2, y2), lineProp));
}

void SymbolCreator::AddCircle(int x, int y, int radius) { Insert(new DCirclePic(DPoint(x, y), radius, lineProp)); }

void SymbolCreator::AddPin(int x, int y, const char* name, int kind, int side) {
  // Offsets run inwards from the lead's outer end. On the left x is -750, which puts the number at
  // -500 and the name at 625, the middle of the column 0 to 1250. On the right 4750 gives 4500 and
  // 3375, the middle of 2750 to 4000.
  if (side == pinLeft) {
    numberProp.position = DPoint(x + 250, y + 250);
    nameProp.position = DPoint(x + 1375, y);
  } else if (side == pinRight) {
    numberProp.position = DPoint(x - 250, y + 250);
    nameProp.position = DPoint(x - 1375, y);
  }
  if (kind != DIntProp<char>::notSet && kind != DIntProp<char>::mixed) pinProp.type = kind;
  Insert(new DSymPinPic(DPoint(x, y), pinProp, NCommon::NConstString<8>(name), nameProp, numberProp));
}

void SymbolCreator::AddGroupSign(int x, int y, int type) {
  if (type < 0 || type > 2) return;
  // h is half the row pitch, so the signs of neighbouring rows touch but do not overlap.
  const int w = 125, h = 250;
  AddLine(x - w, y, x, y - h);
  AddLine(x + w, y, x, y - h);
  AddLine(x - w, y, x, y + h);
  AddLine(x + w, y, x, y + h);
  // Y grows upwards: type 0 has its bar under the diamond, type 1 on top of it, type 2 through its
  // middle.
  const int bar = type == 0 ? y - h : type == 1 ? y + h : y;
  AddLine(x + w, bar, x - w, bar);
}

namespace {

// One side's rows from the top down: edge is the body's edge, out the lead's
// outer end, inner the names' column's inner line.
void LayOutSide(SymbolCreator& c, const NCommon::NVector<Pin>& rows, int top, int side) {
  const bool left = side == pinLeft;
  const int edge = left ? 0 : bodyWidth, out = left ? -lead : bodyWidth + lead;
  const int inner = left ? nameColumn : bodyWidth - nameColumn;
  const int m = markSize;
  // The first row lies one pitch below the top edge. With three rows and a height of 2000 they
  // come at 1500, 1000 and 500.
  int y = top - pitch;
  for (const Pin& row : rows) {
    switch (row.rowKind) {
      case rowPin:
        c.AddLine(left ? out : edge, y, left ? edge : out, y);
        // The mark is centred on the body's edge, half inside and half outside.
        if (row.mark == markInverse) c.AddCircle(edge, y, m);
        // Analog: both strokes, the one rising outwards first.
        if (row.mark == markRising || (row.mark == markAnalog && left)) c.AddLine(edge - m, y - m, edge + m, y + m);
        if (row.mark == markFalling || row.mark == markAnalog) c.AddLine(edge + m, y - m, edge - m, y + m);
        if (row.mark == markAnalog && !left) c.AddLine(edge - m, y - m, edge + m, y + m);
        c.AddPin(out, y, row.name.Text(), row.kindIndex, side);
        break;
      case rowSeparator: c.AddLine(left ? edge : inner, y, left ? inner : edge, y); break;
      // The middle of the column, 625 or 3375, the same x as the pin names.
      case rowGroupSign: c.AddGroupSign((edge + inner) / 2, y, row.kindIndex); break;
      // An empty row draws nothing, but y still moves on, which leaves a gap of one pitch.
      default: break;
    }
    y -= pitch;
  }
}

}  // namespace

void BuildSymbol() {
  EmptyView(wizardView);
  DSymbolPic* symbol = wizardSymbol;
  CommandAction(symbol, wizardCommand, [&] {
    SymbolCreator c;
    c.Attach(symbol);
    const NCommon::NVector<Pin>& left = symbolRows[pinLeft];
    const NCommon::NVector<Pin>& right = symbolRows[pinRight];
    // The longer side sets the height, and the extra pitch leaves equal space above the first row
    // and below the last one. Rows of 3 and 5 give n = 5 and a height of 3000.
    const int n = left.Count() > right.Count() ? left.Count() : right.Count();
    const int height = (n + 1) * pitch;
    c.AddRect(0, 0, bodyWidth, height);
    c.AddLine(nameColumn, 0, nameColumn, height);
    c.AddLine(bodyWidth - nameColumn, 0, bodyWidth - nameColumn, height);
    LayOutSide(c, left, height, pinLeft);
    // The origin goes into the undo action with the objects.
    DLibraryIO::SaveDocState(*symbol, symbol->sectionCount);
    // The outer end of the lowest left lead: with 3 left rows and a height of 3000 this is (-750,
    // 1500). With no left rows it is level with the top edge.
    symbol->origin = DPoint(-lead, height - pitch * left.Count());
    symbol->originSet = 1;
    LayOutSide(c, right, height, pinRight);
  });
  if (wizardView) wizardView->Send(ViewLink::fitWindow);
}
