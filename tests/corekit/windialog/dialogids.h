// Ids of the test dialog templates.
#ifndef KOVREL_TEST_DIALOGIDS_H
#define KOVREL_TEST_DIALOGIDS_H

// Numbers the test dialogs and their controls; the three radio buttons take consecutive ids, 106
// to 108, from IDC_RADIO.
#define IDD_ALL 100
#define IDC_LABEL 113
#define IDC_NAME 101
#define IDC_BUFFER 102
#define IDC_NUMBER 103
#define IDC_SPIN 104
#define IDC_REAL 105
#define IDC_RADIO 106
#define IDC_CHECK 109
#define IDC_LIST 110
#define IDC_FIND 111
#define IDC_COMBO 112

#define IDD_SMALL 200
#define IDC_TEMPLATE 201

#endif
