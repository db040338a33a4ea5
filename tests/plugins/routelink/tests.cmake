# The autorouter link natively over the model: the board preparation, the design
# file against the goldens in data/routelink, sessions read into fixture boards.
if(TARGET plugin_routelink)
  kov_portable_tests(routelink_tests ${T}/plugins/routelink LIBS plugin_routelink kovmodel)
  if(TARGET routelink_tests)
    target_include_directories(routelink_tests PRIVATE ${T}/kovrel/model ${T}/plugins/routelink)
  endif()
endif()
# The progress window and the message boxes, under Wine.
if(KOV_WIN32 AND TARGET plugin_routelink)
  set(rlwin ${CMAKE_SOURCE_DIR}/plugins/routelink/win)
  add_library(plugin_routelink_win STATIC ${rlwin}/wdprocess.cpp ${rlwin}/wspecdialogue.cpp)
  kov_flags(plugin_routelink_win)
  target_include_directories(plugin_routelink_win PUBLIC ${CMAKE_SOURCE_DIR}/plugins/routelink/win)
  target_link_libraries(plugin_routelink_win PUBLIC plugin_routelink corekit_win)
  kov_window_tests(routelinkwin ${T}/plugins/routelink/win LIBS plugin_routelink_win
                   RC ${CMAKE_SOURCE_DIR}/plugins/routelink/win/wdprocess.rc)
  if(TARGET routelinkwin_wspecdialogue_test)
    target_include_directories(routelinkwin_wspecdialogue_test PRIVATE ${T}/kovrel/model ${T}/plugins/routelink)
  endif()
endif()
# pcb-rnd reads every golden design file back (native build only; skipped when
# it is not installed).
if(NOT KOV_WIN32 AND TARGET plugin_routelink)
  file(GLOB routelink_designs CONFIGURE_DEPENDS ${T}/data/routelink/*.dsn)
  add_test(NAME routelink_pcbrnd
           COMMAND /usr/bin/python3 ${T}/plugins/routelink/pcbrndcheck.py ${CMAKE_BINARY_DIR}/pcbrndcheck ${routelink_designs})
  set_tests_properties(routelink_pcbrnd PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
# The stand-in autorouter, our own program named specctra.exe.
if(KOV_WIN32)
  add_executable(specctra_standin ${T}/plugins/routelink/standin/specctra.cpp)
  kov_flags(specctra_standin)
  target_link_options(specctra_standin PRIVATE -static)
endif()
# kovrel.exe with routelink.dll (one at a time: the scenarios share the program folder).
kov_window_tests(routewin ${T}/plugins/routelink/scenario LIBS kovshell_win kovviews_win plugin_routelink)
if(TARGET routewin_routescenario_test)
  target_include_directories(routewin_routescenario_test PRIVATE ${T}/kovrel/program)
  target_compile_definitions(routewin_routescenario_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}"
                             KOV_STANDIN="${KOV_HOST}$<TARGET_FILE:specctra_standin>"
                             KOV_SESSION_OUT="${KOV_HOST}${CMAKE_BINARY_DIR}/routeses/")
  add_dependencies(routewin_routescenario_test kovrel_folder kovprobe_host specctra_standin)
  set_tests_properties(routewin_routescenario_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
# pcb-rnd reads the stand-in's session of that scenario back over its design
# (skipped when pcb-rnd is not installed).
if(TARGET routewin_routescenario_test)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/routeses)
  add_test(NAME routelink_standin_pcbrnd
           COMMAND /usr/bin/python3 ${T}/plugins/routelink/pcbrndses.py ${CMAKE_BINARY_DIR}/routeses)
  set_tests_properties(routelink_standin_pcbrnd PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
                       DEPENDS routewin_routescenario_test RESOURCE_LOCK kov_scenario)
endif()
# The shipped DLL exports what the host and the dialogs look up.
if(KOV_WIN32 AND TARGET routelink)
  find_program(KOV_OBJDUMP NAMES ${KOV_MINGW_PREFIX}-objdump i686-w64-mingw32-objdump)
  add_test(NAME routelink_exports
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${KOV_OBJDUMP} -DDLL=$<TARGET_FILE:routelink>
                   -DPROGRAM=${KOV_PROGRAM_DIR} -P ${T}/plugins/frame/folderchecks.cmake)
endif()
