# The folder field: one program per source, linked with the dialog templates here.
kov_window_tests(pathcontrol ${CMAKE_CURRENT_LIST_DIR} LIBS corekit_win)
