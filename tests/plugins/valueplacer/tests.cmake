# The value placer over sheets built with the model.
if(TARGET plugin_valueplacer)
  kov_portable_tests(valueplacer_tests ${CMAKE_CURRENT_LIST_DIR} LIBS plugin_valueplacer kovmodel)
endif()
