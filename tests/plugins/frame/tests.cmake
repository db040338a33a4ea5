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
if(TARGET pluginwin_framescenario_test)
  target_compile_definitions(pluginwin_framescenario_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(pluginwin_framescenario_test kovrel_folder kovprobe_host kovplugin_frame kovhhctrl)
  set_tests_properties(pluginwin_framescenario_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300
                       ENVIRONMENT "WINEDLLOVERRIDES=hhctrl.ocx=n")
endif()
if(KOV_WIN32 AND TARGET kovplugin_frame)
  find_program(KOV_OBJDUMP NAMES ${KOV_MINGW_PREFIX}-objdump i686-w64-mingw32-objdump)
  add_test(NAME plugin_frame_folder
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${KOV_OBJDUMP} -DDLL=$<TARGET_FILE:kovplugin_frame>
                   -DPROGRAM=${KOV_PROGRAM_DIR} -P ${F}/folderchecks.cmake)
endif()
