# The package wizard natively: the pin rows and their fills, the millimetre
# fields, the creator over a part.
if(TARGET plugin_compwizard)
  kov_portable_tests(compwizard_tests ${CMAKE_CURRENT_LIST_DIR} LIBS plugin_compwizard kovmodel)
endif()
# The pin table grid, the chooser and the template dialogs under Wine, with the
# plug-in's dialog sources and resources (the grid also in a test dialog of its own).
if(KOV_WIN32 AND TARGET plugin_compwizard)
  set(cwwin ${CMAKE_SOURCE_DIR}/plugins/compwizard/win)
  kov_window_tests(compwizardwin ${CMAKE_CURRENT_LIST_DIR}/win LIBS plugin_compwizard corekit_win kovmodel
                   RC ${cwwin}/compwizard.rc)
  foreach(t compwizardwin_pintable_test compwizardwin_templatedialogs_test)
    target_sources(${t} PRIVATE ${cwwin}/pintable.cpp ${cwwin}/templatedialogs.cpp ${cwwin}/wdselect.cpp)
    target_include_directories(${t} PRIVATE ${cwwin})
  endforeach()
  # Each dialog waits for its script thread: slow on a loaded machine.
  set_tests_properties(compwizardwin_templatedialogs_test PROPERTIES TIMEOUT 300)
endif()
# kovrel.exe with compwizard.dll (one at a time: the scenarios share the program folder).
kov_window_tests(compwizardscene ${CMAKE_CURRENT_LIST_DIR}/scenario LIBS kovshell_win kovviews_win)
if(TARGET compwizardscene_compwizardscenario_test)
  target_include_directories(compwizardscene_compwizardscenario_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/kovrel/program)
  target_compile_definitions(compwizardscene_compwizardscenario_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(compwizardscene_compwizardscenario_test kovrel_folder kovprobe_host kovhhctrl)
  set_tests_properties(compwizardscene_compwizardscenario_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300
                       ENVIRONMENT "WINEDLLOVERRIDES=hhctrl.ocx=n")
endif()
# Each template's part through the PDIF and the R12 DXF exports, read back by the
# tests' PDIF reader and by ezdxf (native build only).
if(NOT KOV_WIN32 AND TARGET plugin_compwizard AND TARGET plugin_dxfwriter AND TARGET plugin_pdifwriter)
  kov_portable_tests(compwizard_outside_tests ${CMAKE_CURRENT_LIST_DIR}/outside
                     LIBS plugin_compwizard plugin_pdifwriter plugin_dxfwriter kovmodel)
  target_compile_definitions(compwizard_outside_tests PRIVATE KOV_COMPWIZARD_DXF_DIR="${CMAKE_BINARY_DIR}/compwizarddxf"
                             KOV_COMPWIZARD_DXF_CHECK="${CMAKE_SOURCE_DIR}/tests/support/dxfoutline.py")
endif()
