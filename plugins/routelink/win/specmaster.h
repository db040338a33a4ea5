// SpecMaster: the autorouter link's five commands: the board to a design file
// (the autorouter opened on it when known), a session file into the board, and
// the three express runs: design, do-file, the autorouter waited for, its
// session imported.
#ifndef KOVREL_ROUTELINK_SPECMASTER_H
#define KOVREL_ROUTELINK_SPECMASTER_H

#include <string>

#include "specconfig.h"

class NWindow;

class SpecMaster : public SpecConfig {
 public:
  SpecMaster();
  int ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) override;

  void CmExport(NWindow* parent, DSelectResultEx* result);
  void CmImport(NWindow* parent, DSelectResultEx* result);
  void RunExpress(NWindow* parent, DSelectResultEx* result, int command);
  // A drive-scan find enters the block only once the user agreed, asked once a
  // run; false when the user refused it now (the command ends).
  bool TakeFoundPath(NWindow* parent);

  // The express files' own folder: the temporary folder's "Kovrel\", made
  // when missing; "" when it cannot be.
  static std::string ExpressFolder();

 private:
  bool asked = false;
};

#endif
