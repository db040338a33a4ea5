# Frame window, control bars, splitter, menus and tool buttons, with their own
# bitmap, string and menu resources.
kov_window_tests(winframe ${CMAKE_CURRENT_LIST_DIR} LIBS corekit_win)
