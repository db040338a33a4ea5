# The plug-in frame: its portable part natively (code pages, settings blocks,
# the view commands and the command's undo action), its Windows pieces in a
# test program with the stand-in "hhctrl.ocx" of tests/harness.
set(F ${CMAKE_CURRENT_LIST_DIR})
if(TARGET plugin_frame)
  kov_portable_tests(plugin_frame_tests ${F} LIBS plugin_frame kovmodel)
endif()
if(KOV_WIN32 AND TARGET plugin_frame_win)
  kov_window_tests(pluginwin ${F}/win LIBS plugin_frame_win corekit_win)
  if(TARGET pluginwin_framewin_test)
    add_dependencies(pluginwin_framewin_test kovhhctrl kov_writefolder)
    # Wine would rather take its own HTML Help.
    set_tests_properties(pluginwin_framewin_test PROPERTIES ENVIRONMENT "WINEDLLOVERRIDES=hhctrl.ocx=n")
  endif()
endif()
if(KOV_WIN32)
  add_executable(kov_writefolder ${F}/helpers/writefolder.cpp)
  kov_flags(kov_writefolder)
endif()
