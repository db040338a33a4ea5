# The pad stack builder and the wizard's commands, natively and under Wine.
if(TARGET plugin_pads)
  kov_portable_tests(pads_tests ${CMAKE_CURRENT_LIST_DIR} LIBS plugin_pads kovmodel)
endif()
