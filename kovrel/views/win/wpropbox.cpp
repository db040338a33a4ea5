#include "wpropbox.h"

namespace {
// Stands for a box of a kind whose own box is not built: dialog 30, answering its kind.
class WDPPlaceholder : public WPropBox {
 public:
  explicit WDPPlaceholder(int kind) : WPropBox(WDPPlug::resourceId), kind(kind) {}
  int GetKind() override { return kind; }
  void SetProps(DProp*) override {}
  void GetProps(DProp*) override {}
  int kind;
};

WPropBox* MakePlug() { return new WDPPlug; }
}  // namespace

PropBoxMaker propBoxMakers[propBoxKinds] = {nullptr, nullptr, MakePlug};

WPropBox* MakePropBox(int kind) {
  if (kind < 2 || kind >= propBoxKinds) return nullptr;
  if (PropBoxMaker make = propBoxMakers[kind]) return make();
  return new WDPPlaceholder(kind);
}
