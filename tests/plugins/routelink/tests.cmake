# The autorouter link's board preparation, natively over the model.
if(TARGET plugin_routelink)
  kov_portable_tests(routelink_tests ${T}/plugins/routelink LIBS plugin_routelink)
  if(TARGET routelink_tests)
    target_include_directories(routelink_tests PRIVATE ${T}/kovrel/model ${T}/plugins/routelink)
  endif()
endif()
