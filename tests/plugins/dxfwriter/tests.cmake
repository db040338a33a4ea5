# The DXF writer: natively and under Wine against the goldens in data/dxfwriter;
# the outside readers (ezdxf, LibreCAD) over every golden, native build only.
kov_portable_tests(dxfwriter_tests ${T}/plugins/dxfwriter LIBS plugin_dxfwriter)
if(KOV_WIN32 AND TARGET dxfwriter_tests)
  # The disk file of the cross build is the window layer's.
  target_link_libraries(dxfwriter_tests PRIVATE corekit_win)
endif()
if(NOT KOV_WIN32 AND TARGET plugin_dxfwriter)
  add_test(NAME dxfwriter_readers
           COMMAND /usr/bin/python3 ${T}/plugins/dxfwriter/dxfcheck.py --pdf ${CMAKE_BINARY_DIR}/dxfcheck ${T}/data/dxfwriter)
  set_tests_properties(dxfwriter_readers PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
# kovrel.exe with dxfwriter.dll (one at a time: the scenarios share the program
# folder), then the outside readers over every file it exported.
kov_window_tests(dxfwin ${T}/plugins/dxfwriter/win LIBS kovshell_win kovviews_win plugin_dxfwriter)
if(TARGET dxfwin_dxfscenario_test)
  target_include_directories(dxfwin_dxfscenario_test PRIVATE ${T}/kovrel/program)
  target_compile_definitions(dxfwin_dxfscenario_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(dxfwin_dxfscenario_test kovrel_folder kovprobe_host)
  set_tests_properties(dxfwin_dxfscenario_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300
                       FIXTURES_SETUP dxf_exported)
  add_test(NAME dxfwriter_exported_readers
           COMMAND /usr/bin/python3 ${T}/plugins/dxfwriter/dxfcheck.py --pdf ${CMAKE_BINARY_DIR}/dxfcheck
                   ${CMAKE_BINARY_DIR}/scenarios/dxfscenario/Экспорт)
  set_tests_properties(dxfwriter_exported_readers PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
                       FIXTURES_REQUIRED dxf_exported)
endif()
# The shipped DLL exports what the host and the dialogs look up.
if(KOV_WIN32 AND TARGET dxfwriter)
  find_program(KOV_OBJDUMP NAMES ${KOV_MINGW_PREFIX}-objdump i686-w64-mingw32-objdump)
  add_test(NAME dxfwriter_exports
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${KOV_OBJDUMP} -DDLL=$<TARGET_FILE:dxfwriter>
                   -DPROGRAM=${KOV_PROGRAM_DIR} -P ${T}/plugins/frame/folderchecks.cmake)
endif()
