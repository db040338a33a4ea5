// DPropValue: how the property bars map stored values to what their controls
// show and back: lengths in display units, "-" for unset or mixed, button rows,
// list entries and toggles. Pure, so that the bars' rules hold without windows.
#ifndef KOVREL_VIEWS_DPROPVALUE_H
#define KOVREL_VIEWS_DPROPVALUE_H

#include <string>
#include <vector>

namespace DPropValue {

enum { notSet = -1, mixed = -2 };
constexpr double minLength = 0.001, maxLength = 2e9;

// The window's unit factor as answered (start 100); below 1 is taken as 1.
double UnitFactor(double answer);
// "%-g" with a decimal point; a negative value shows "-".
std::string FormatNumber(double v);
// The first comma is a decimal point; text that is no number reads 0.
double ParseNumber(const char* text);
// True when the box still shows the unset or mixed marker.
bool ShowsDash(const char* text);
// trunc(v), saturated to the int32 range (NaN reads 0).
int SaturatingTrunc(double v);

// The text a length box shows for a stored length (negative: "-").
std::string ShowLength(int stored, double factor);
// The stored length of a shown text; false when nothing is to be written: the
// box still shows "-", or the result is one of the markers -1 and -2.
bool ReadLength(const char* text, double factor, int* stored);
// A number field: false while it shows "-", or when it reads below 0.
bool ReadCount(const char* text, int* value);
// One spin step of a length box, within [minLength, maxLength]; "-" counts as 0.
double SpinUp(const char* text, double step);
double SpinDown(const char* text, double step);

// Angle rows: button index of a stored angle (-1 presses none) and back.
int AngleButton(int angle);
int AngleOf(int button);

// Pin type list: entry n + 1 is type n; entry 0 ("Не задано") writes nothing.
int PinTypeEntry(int type);
bool PinTypeOf(int entry, int* type);
enum { pinTypes = 10 };

// Font list: entry i + 1 is font i when there is such an entry, else entry 0.
int FontEntry(int font, int entries);
bool FontOf(int entry, int* font);

// A toggle shown for a stored value: writes only what it knows. A value below 0
// (unset, mixed) shows off and writes nothing until the user touches it.
struct Toggle {
  bool on = false;
  bool known = true;
  // rule: on when the value is exactly 1 (mirror), or when it is above 0.
  void Show(int value, bool exactlyOne);
  // The value to write for the control's state now, or false for none.
  bool Read(bool nowOn, bool touched, int* value) const;
};

// The side filter of part placement: 1 top, 2 bottom, 3 both; 0 goes to 1.
int NextSideFilter(int filter);
const char* SideFilterLabel(int filter);

// The program-wide history of widths shown in every width box's list.
struct WidthHistory {
  std::vector<double> values;
  WidthHistory() { values.reserve(50); }
  // Appends a value not held yet; false when it is there already.
  bool Remember(double v);
};
WidthHistory& Widths();

// The net names entered in the wire bars, at most 7 characters each.
enum { netNameChars = 7 };
std::string CutNetName(const char* text);
struct NetNameHistory {
  std::vector<std::string> names;
  NetNameHistory() { names.reserve(20); }
  // Appends a name not held yet (exact comparison); false when it is there.
  bool Remember(const std::string& name);
};
NetNameHistory& NetNames();

}  // namespace DPropValue

#endif
