# Tabs, property pages, tips, trees and the folder picker: one program per source,
# each linked with the test templates of this folder.
kov_window_tests(winpages ${CMAKE_CURRENT_LIST_DIR} LIBS corekit_win)
