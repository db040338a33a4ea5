# The symbol wizard natively over the model: the layout of the rows, the row
# texts and names, the fitter's pin file, the pin numbers and the commands.
if(TARGET plugin_glyphwizard)
  kov_portable_tests(glyphwizard_tests ${CMAKE_CURRENT_LIST_DIR} LIBS plugin_glyphwizard kovmodel)
endif()
# The pin file is read through the program's disk file in the cross build.
if(KOV_WIN32 AND TARGET glyphwizard_tests)
  target_link_libraries(glyphwizard_tests PRIVATE corekit_win)
endif()
# Dialog 9 in a test program of its own, over its sources and resources.
set(GLYPHS ${CMAKE_SOURCE_DIR}/plugins/glyphwizard)
kov_window_tests(glyphwin ${CMAKE_CURRENT_LIST_DIR}/win LIBS plugin_glyphwizard corekit_win kovmodel
                 RC ${GLYPHS}/win/glyphwizard.rc)
if(TARGET glyphwin_symwizarddlg_test)
  target_sources(glyphwin_symwizarddlg_test PRIVATE ${GLYPHS}/win/symwizarddlg.cpp)
  target_include_directories(glyphwin_symwizarddlg_test PRIVATE ${GLYPHS}/win)
endif()
# A wizard's symbol exported by the DXF writer, read back by ezdxf (native build only).
if(NOT KOV_WIN32 AND TARGET plugin_glyphwizard AND TARGET plugin_dxfwriter)
  kov_portable_tests(glyphwizard_dxf_tests ${CMAKE_CURRENT_LIST_DIR}/dxf LIBS plugin_glyphwizard plugin_dxfwriter kovmodel)
  target_compile_definitions(glyphwizard_dxf_tests PRIVATE KOV_GLYPHS_DXF_DIR="${CMAKE_BINARY_DIR}/glyphsdxf"
                             KOV_GLYPHS_DXF_CHECK="${CMAKE_SOURCE_DIR}/tests/support/dxfoutline.py")
endif()
# kovrel.exe with the probe and the shipped symbol wizard (one at a time: the
# scenarios share the program folder).
kov_window_tests(glyphscene ${CMAKE_CURRENT_LIST_DIR}/scene LIBS kovshell_win kovviews_win)
if(TARGET glyphscene_glyphscenario_test)
  target_include_directories(glyphscene_glyphscenario_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/kovrel/program)
  target_compile_definitions(glyphscene_glyphscenario_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(glyphscene_glyphscenario_test kovrel_folder kovprobe_host)
  set_tests_properties(glyphscene_glyphscenario_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
