// DPCADExport: the four exports to P-CAD: the PDIF file of the current
// document, then pdifin.exe, when it is known, to make the P-CAD file of it.
#ifndef KOVREL_PLUGINS_PDIFWRITER_DPCADEXPORT_H
#define KOVREL_PLUGINS_PDIFWRITER_DPCADEXPORT_H

#include <string>

#include "pdifexport.h"

class NWindow;
class DUserOperator;

class DPCADExport : public PdifExport {
 public:
  DPCADExport();
  int ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) override;
  void SaveConfig(NCommon::NFile& file) override;

  void CmExportSymbol(NWindow* parent, DSelectResultEx* result);
  void CmExportPart(NWindow* parent, DSelectResultEx* result);
  void CmExportSheet(NWindow* parent, DSelectResultEx* result);
  void CmExportBoard(NWindow* parent, DSelectResultEx* result);
  void RunPdifin(const std::string& target, int item, NWindow* parent, bool board);
  // A path the drive walk found is taken once the user agreed, asked once a run.
  void TakeFoundPath(NWindow* parent);

 private:
  template <class T>
  void Export(NWindow* parent, DSelectResultEx* result, int item, int error,
              void (DUserOperator::*save)(T&, const std::string&));
};

#endif
