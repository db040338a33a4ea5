# Printing: the portable layout arithmetic natively and under Wine; the print
# dialog and the print mode on a recording print target under Wine.
kov_portable_tests(reports_tests ${CMAKE_CURRENT_LIST_DIR} LIBS kovreports kovtest_automation)
kov_window_tests(reportswin ${CMAKE_CURRENT_LIST_DIR}/win LIBS kovshell_win kovreports_win
                 RC ${CMAKE_SOURCE_DIR}/kovrel/kovrel.rc)
