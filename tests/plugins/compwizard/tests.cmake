# The package wizard natively: the pin rows and their fills, the millimetre
# fields, the creator over a part.
if(TARGET plugin_compwizard)
  kov_portable_tests(compwizard_tests ${CMAKE_CURRENT_LIST_DIR} LIBS plugin_compwizard kovmodel)
endif()
# The pin table grid under Wine, in a test dialog of its own.
if(KOV_WIN32 AND TARGET plugin_compwizard)
  set(cwwin ${CMAKE_SOURCE_DIR}/plugins/compwizard/win)
  kov_window_tests(compwizardwin ${CMAKE_CURRENT_LIST_DIR}/win LIBS plugin_compwizard corekit_win kovmodel)
  if(TARGET compwizardwin_pintable_test)
    target_sources(compwizardwin_pintable_test PRIVATE ${cwwin}/pintable.cpp)
    target_include_directories(compwizardwin_pintable_test PRIVATE ${cwwin})
  endif()
endif()
