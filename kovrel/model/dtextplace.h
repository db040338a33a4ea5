// DTextPlace: what a free text and a designator share. Both stand where their
// text's properties put them and keep the rectangle over the text (overRect) in
// step, and are selected by that rectangle.
#ifndef KOVREL_DTEXTPLACE_H
#define KOVREL_DTEXTPLACE_H

#include "dgeometry.h"
#include "dprop.h"

class DSelectorPic;

namespace DTextPlace {

template <class T>
void Move(T& text, DPoint d) {
  text.textProp.position.Move(d);
  text.overRect.Move(d);
}

template <class T>
void Rotate(T& text, DPoint c, DAngle angle) {
  text.textProp.angle += angle.value;
  text.textProp.position.Rotate(c, angle);
  text.CorrectOverRect();
}

// The angle and the mirror bit stay: a text is never drawn mirrored.
template <class T>
void Mirror(T& text, DPoint a, DPoint b) {
  text.textProp.position.Mirror(a, b);
  text.CorrectOverRect();
}

template <class T>
void SetPProp(T& text, DProp& prop) {
  text.textProp = prop.textProp;
  text.CorrectOverRect();
}

template <class T>
void SelectByPoint(T& text, DPoint p, DSelectorPic& set) {
  if (!text.selector && text.IsEditable() && text.overRect.IsPointInside(p)) text.DoSelect(set);
}

template <class T>
void SelectByRect(T& text, const DRect& r, DSelectorPic& set) {
  if (!text.selector && text.IsEditable() && r.IsAccross(text.overRect)) text.DoSelect(set);
}

}  // namespace DTextPlace

#endif
