# Dialog and control tests: one program per source, each linked with the test
# dialog templates of this folder.
kov_window_tests(windialog ${CMAKE_CURRENT_LIST_DIR} LIBS corekit_win)
