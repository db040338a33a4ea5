// Ids of the test templates of tabs, pages and the folder picker.
#ifndef KOVREL_TEST_PAGEIDS_H
#define KOVREL_TEST_PAGEIDS_H

#define IDD_TABS 300
#define IDC_TAB 310
#define IDC_P0_EDIT 311
#define IDC_P0_CHECK 312
#define IDC_P1_EDIT 313
#define IDC_P2_LABEL 314
#define IDC_P2_EDIT 315

#define IDD_PAGE0 320
#define IDD_PAGE1 321
#define IDC_PAGE_EDIT 330

#define IDD_DIRLIST 25
#define IDC_DIRTREE 540

#endif
