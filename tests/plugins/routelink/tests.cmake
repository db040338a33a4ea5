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
  file(GLOB routelink_win CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/plugins/routelink/win/*.cpp)
  add_library(plugin_routelink_win STATIC ${routelink_win})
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
