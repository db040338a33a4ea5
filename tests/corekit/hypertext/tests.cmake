# The hypertext viewer under Wine: one program per file; the play-file test needs
# the help library beside it.
kov_window_tests(hyper ${CMAKE_CURRENT_LIST_DIR} LIBS corekit_win)
if(TARGET hyper_nhplayfile_test AND TARGET helpviewer)
  add_dependencies(hyper_nhplayfile_test helpviewer)
endif()
