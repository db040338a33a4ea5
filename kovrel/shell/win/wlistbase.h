// WListBase: the values of one field of a record table, one a line; a click
// stores the record index and confirms the dialog.
#ifndef KOVREL_WLISTBASE_H
#define KOVREL_WLISTBASE_H

#include "NDialog.h"
#include "NHListBrowser.h"
#include "pbtable.h"

class KOV_EXPORT WListBase : public NHListBrowser {
 public:
  enum { itemHeight = 20 };

  explicit WListBase(HWND h);

  int GetItemHeight() override { return itemHeight; }
  const char* GetItemText(int index) override;
  int GetCount() override { return table ? table->Count() : 0; }
  void OnClick(int index) override;

  // wParam: the PBInfo, lParam: the table listed.
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  // wParam: the field shown, lParam: the int that takes the chosen index.
  bool WmUser1(WPARAM wParam, LPARAM lParam) override;

  PBInfo* info;
  PBTable* table;
  int field;
  int* chosen;

 private:
  char text[pbTextSize];
};

class KOV_EXPORT WDListBase : public NDialog {
 public:
  enum { resourceId = 91, listId = 603 };

  // Registers the list class "WinBaseList" the first time.
  WDListBase(PBTable* table, PBInfo* info, int field, int* result);

  void InitDialog() override;
  const char* GetHelpTopic() override { return "WDListBase"; }

  PBTable* table;
  PBInfo* info;
  int field;
  int* result;
};

#endif
