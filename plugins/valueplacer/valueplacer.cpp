/*
 * Regenerates the value and designator texts of a sheet. Inside one command action the texts on
 * the target layer are collected and deleted, then each placed symbol gets a designator text and,
 * if it has something to show, a value text. Both start as copies of the symbol's identProp and
 * are moved according to where its position lies against the symbol's rectangle. Deleting first
 * keeps repeated runs from piling up texts.
 */
#include "valueplacer.h"

#include "ExpKovrel.h"
#include "commandaction.h"
#include "commandresult.h"
#include "viewlink.h"

const char placeValuesCommand[] = "Расстановка значений";
const char valueLayerName[] = "Значения";

namespace {

enum { gridStep = 250, lineOffset = 375 };

bool Empty(const NCommon::NString& s) { return s.Length() == 0; }

// With notSet or mixed the text keeps the layer copied from identProp.
void SetLayer(DTextProp& prop, int layer) {
  if (layer != DIntProp<short>::notSet && layer != DIntProp<short>::mixed) prop.layer = layer;
}

}  // namespace

// A value already on the grid moves a full step: 499 gives 500, but 500 gives 750.
int ValueGrid(int v) { return (v + gridStep) / gridStep * gridStep; }

bool IAccumOnLayer::operator()(DGraphObjectPic* object) {
  if (object && object->GetObjType() == otText && static_cast<DTextPic*>(object)->textProp.layer == layer)
    set.Insert(object);
  return true;
}

bool IPlaceValue::operator()(DBasePic* object) {
  // Texts inserted during the walk are not otSymImp, so they pass here if the walk reaches them.
  if (object && object->GetObjType() == otSymImp) PlaceTexts(*static_cast<DSymImpPic*>(object));
  return true;
}

void IPlaceValue::PlaceTexts(DSymImpPic& symbol) {
  NCommon::NString value, voltage, text;
  symbol.param.GetString("Значение", value);
  symbol.param.GetString("Uном", voltage);
  // Value "10k" with voltage "16V" gives "10k*16V"; a voltage without a value is not shown.
  if (!Empty(value)) {
    text = value.Text();
    if (!Empty(voltage)) {
      text.Append("*");
      text.Append(voltage.Text());
    }
  } else if (symbol.subNumber < 2) {
    // Without a value the component name stands in, but a symbol with subNumber 2 or more gets its
    // designator alone.
    text = symbol.component.Text();
  }

  DRect r = symbol.GetOverRect();
  r.Norm();
  const DPoint at = symbol.identProp.position;
  DTextProp ident, valueProp;
  ident.Assign(symbol.identProp);
  valueProp.Assign(symbol.identProp);
  if (!Empty(text)) {
    if (r.y2 < at.y) {
      // The value takes the symbol's own text position and the designator moves 375 off it.
      ident.position.y += lineOffset;
    } else if (r.y1 > at.y) {
      // With r.y1 at 1000 the value goes to 1250 and the designator to 1625.
      valueProp.position.y = ValueGrid(r.y1);
      ident.position.y = valueProp.position.y + lineOffset;
    } else {
      // The position is level with the symbol, so both texts go past its x2 edge, the value 375
      // less in y than the designator.
      ident.position.x = valueProp.position.x = ValueGrid(r.x2);
      valueProp.position.y = at.y - lineOffset;
      ident.hAlign = 0;
      valueProp.hAlign = 0;
    }
    SetLayer(valueProp, layer);
    sheet.Insert(new DTextPic(text.Text(), valueProp));
  } else if (r.y1 > at.y) {
    // No value text: the designator takes the place the value would have had.
    ident.position.y = ValueGrid(r.y1);
  } else if (r.x2 < at.x || r.x1 > at.x) {
    ident.position.x = ValueGrid(r.x2);
    ident.hAlign = 0;
  }
  NCommon::NString designator;
  symbol.GetIdent(designator);
  SetLayer(ident, layer);
  sheet.Insert(new DTextPic(designator.Text(), ident));
}

void PlaceValues(DSheetPic& sheet) {
  const int layer = DLayerManager::man.NeedLayer(valueLayerName);
  DSelectorPic texts;
  IAccumOnLayer accum(layer, texts);
  // Last first: each deletion then takes the sheet's last graphic and shifts none.
  for (int i = sheet.graphics.Count() - 1; i >= 0; --i) accum(sheet.graphics[i]);
  texts.DeleteAll();
  // The old texts were selected and deleted before this first insertion, so no new text can be
  // among them.
  IPlaceValue place(sheet, layer);
  sheet.ForEach(place);
}

int PlaceValuesCommand(NWindow* parent, DSelectResultEx* result, ViewLink* view) {
  if (!parent || !result) throw NCommon::NError(__LINE__, "valueplacer");
  if (!result->object || result->object->GetObjType() != otSheet) throw NCommon::NError(__LINE__, "valueplacer");
  auto* sheet = dynamic_cast<DSheetPic*>(result->object);
  if (!sheet) throw NCommon::NError(0, "PValueplacer::ShortEnter");
  // The checks come first, so a wrong object fails before an action is begun.
  CommandAction(sheet, placeValuesCommand, [&] { PlaceValues(*sheet); });
  RedrawView(view);
  return commandDone;
}
