// The six package templates: outline and pads from the dialog's dimensions
// (part units) and the pin rows, built through a PackageCreator.
#ifndef KOVREL_PLUGIN_PACKAGETEMPLATES_H
#define KOVREL_PLUGIN_PACKAGETEMPLATES_H

#include <cstdint>

struct PackageCreator;

// The fields A to D; for the four-sided template the pads across (H) and down
// (V) and the row of the left side's top pad (k).
struct TemplateFields {
  int a = 0, b = 0, c = 0, d = 0;
  uint32_t h = 0, v = 0;
  int k = 0;
};

// The largest number of pins a template takes.
enum { maxTemplatePins = 1000 };

void BuildRectTwoPin(PackageCreator& creator, const TemplateFields& f);
void BuildRoundTwoPin(PackageCreator& creator, const TemplateFields& f);
void BuildRoundLeads(PackageCreator& creator, const TemplateFields& f);
void BuildDualRow(PackageCreator& creator, const TemplateFields& f);
void BuildSingleRow(PackageCreator& creator, const TemplateFields& f);
// False without rows, with k outside them, or with more than maxTemplatePins pads.
bool QuadFits(const TemplateFields& f);
// False, building nothing, where it does not fit.
bool BuildQuad(PackageCreator& creator, const TemplateFields& f);

#endif
