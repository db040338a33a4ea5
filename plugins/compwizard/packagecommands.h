// The package wizard's commands and its template table: which templates the
// chooser lists and how many pins each starts with, and the build of one of
// them into the creator's part as one undo action.
#ifndef KOVREL_PLUGIN_PACKAGECOMMANDS_H
#define KOVREL_PLUGIN_PACKAGECOMMANDS_H

#include "partcommands.h"

struct TemplateFields;

extern const char editPackageCommand[];
extern const char newPackageCommand[];

struct PackageTemplate {
  int bitmap;
  int dialog;  // 0: no dialog, nothing to build
  const char* name;
  int pins;
};

enum { templateCount = 7, quadTemplate = 5 };
extern const PackageTemplate packageTemplates[templateCount];
// The template chosen last, kept while the library is loaded.
extern int chosenTemplate;

// The chooser and the chosen template's dialog, passed in.
struct PackageDialogs {
  std::function<bool()> choose;     // true when confirmed; sets chosenTemplate
  std::function<bool(int)> fillIn;  // the template's dialog: true when it built
};

// The creator attached to the part, the chooser, the rows reset to the chosen
// template's count, its dialog (none for a template without one). True when
// the chooser was confirmed.
bool ChooseAndFillIn(DPrtPic& part, const PackageDialogs& dialogs, bool* built);

// "Создание корпуса" and "Мастер корпусов V1" over the selection result: the
// open part is emptied and built again; a new part stays only when built.
void EditPackage(DSelectResultEx& result, ViewLink* view, const PackageDialogs& dialogs);
void NewPackage(DSelectResultEx& result, ViewLink* view, const PackageDialogs& dialogs);

// Template index (0 to 5) built from the fields into the creator's part, one
// undo action named by command. False, building nothing, for one it refuses.
bool BuildPackage(int index, const TemplateFields& fields, const char* command);

#endif
