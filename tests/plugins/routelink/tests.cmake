# The autorouter link: the design file against the goldens in data/routelink,
# sessions read into fixture boards.
if(TARGET plugin_routelink)
  kov_portable_tests(routelink_tests ${T}/plugins/routelink LIBS plugin_routelink kovmodel)
endif()
