// WListBrowser (window class "WObjectBrowser"): the object browser's list. It asks
// every master of the frame for the entries under its path, walks into an entry
// on a click and keeps the states it left in a DBHistory.
#ifndef KOVREL_WLISTBROWSER_H
#define KOVREL_WLISTBROWSER_H

#include "ExpKovrel.h"
#include "NHListBrowser.h"
#include "dbhistory.h"

class KOV_EXPORT WListBrowser : public NHListBrowser {
 public:
  enum {
    itemHeight = 22,
    // WM_COMMAND codes to the parent
    cmPath = 99,     // lParam: the path now listed
    cmSelect = 572,  // lParam: the DBItem now selected
    cmHome = 573,
    cmBack = 574,
    errNoFrame = 110
  };

  explicit WListBrowser(HWND h);

  int GetItemHeight() override { return itemHeight; }
  void GetItemBitmap(int index, NBitMap& bitmap) override;
  const char* GetItemText(int index) override;
  int GetCount() override { return entries.Count(); }
  void OnClick(int index) override;
  void OnSelect(int index) override;

  // lParam: the path to go to.
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  bool WmUser1(WPARAM wParam, LPARAM lParam) override;
  // wParam: DBHistory*, lParam: DSelectResultEx*.
  bool WmUser2(WPARAM wParam, LPARAM lParam) override;

  // Lists a path: the masters of the frame in turn, then sorted by name.
  void Navigate(const char* path);
  void GoTo(const char* path);
  void Back();

  DBItemTable entries;
  DSelectResultEx* result;
  NCommon::NString path;  // the current path
  DBHistory* history;

 private:
  void SaveState();
  void Notify(int code, LPARAM lParam);
  // Acts on a master's answer; true when the walk ends here.
  bool Answer(int code);
};

#endif
