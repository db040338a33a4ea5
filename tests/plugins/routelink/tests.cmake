# The autorouter link: the design file against the goldens in data/routelink,
# sessions read into fixture boards.
if(TARGET plugin_routelink)
  kov_portable_tests(routelink_tests ${T}/plugins/routelink LIBS plugin_routelink kovmodel)
endif()
# pcb-rnd reads every golden design file back (native build only; skipped when
# it is not installed).
if(NOT KOV_WIN32 AND TARGET plugin_routelink)
  file(GLOB routelink_designs CONFIGURE_DEPENDS ${T}/data/routelink/*.dsn)
  add_test(NAME routelink_pcbrnd
           COMMAND /usr/bin/python3 ${T}/plugins/routelink/pcbrndcheck.py ${CMAKE_BINARY_DIR}/pcbrndcheck ${routelink_designs})
  set_tests_properties(routelink_pcbrnd PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
