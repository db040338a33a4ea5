// NTabControl: a tab strip whose pages are lists of ordinary dialog controls,
// shown and hidden as the selected tab changes.
#ifndef KOVREL_NTABCONTROL_H
#define KOVREL_NTABCONTROL_H

#include "NDialog.h"

class NTabControl : public NControl {
 public:
  enum { codeSelChange = -551 };

  NTabControl(int id, NDialog* dialog, int pageCount, const char** titles, NControl* link = nullptr);
  ~NTabControl() override;
  NTabControl(const NTabControl&) = delete;
  NTabControl& operator=(const NTabControl&) = delete;

  void AddTab(const char* title);
  void ShowPage(int oldPage, int newPage);
  // Puts a control at the head of a page's list.
  void AddToPage(int page, NControl* control);
  void Load() override;
  void Store() override;
  void Next() override;
  void Prev() override;
  bool OnNotify(NMHDR* nm) override;
  int GetCurrentPage() const { return current; }

  int pageCount;
  const char** titles;
  NControl** pages;
  int current;

 private:
  void ShowControls(int page, bool show);
};

#endif
