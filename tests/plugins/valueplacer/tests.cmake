# The value placer over sheets built with the model.
if(TARGET plugin_valueplacer)
  kov_portable_tests(valueplacer_tests ${CMAKE_CURRENT_LIST_DIR} LIBS plugin_valueplacer kovmodel)
endif()
# kovrel.exe with the probe and the shipped pad wizard and value placer.
kov_window_tests(placerwin ${CMAKE_CURRENT_LIST_DIR}/win LIBS kovshell_win kovviews_win)
if(TARGET placerwin_wizardscenario_test)
  target_include_directories(placerwin_wizardscenario_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/kovrel/program)
  target_compile_definitions(placerwin_wizardscenario_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(placerwin_wizardscenario_test kovrel_folder kovprobe_host)
  set_tests_properties(placerwin_wizardscenario_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
