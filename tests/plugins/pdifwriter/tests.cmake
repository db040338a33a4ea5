# The PDIF writer, natively and under Wine, against the goldens in data/pdifwriter.
kov_portable_tests(pdifwriter_tests ${T}/plugins/pdifwriter LIBS plugin_pdifwriter)
if(KOV_WIN32 AND TARGET pdifwriter_tests)
  # The disk file of the cross build is the window layer's.
  target_link_libraries(pdifwriter_tests PRIVATE corekit_win)
endif()
# The layer dialog under Wine, with the plug-in's dialog sources and resources.
if(KOV_WIN32)
  set(pdifwin ${KOV_PLUGINS_DIR}/pdifwriter/win)
  kov_window_tests(pdifwriter ${T}/plugins/pdifwriter/win LIBS plugin_pdifwriter corekit_win RC ${pdifwin}/pdifwriter.rc)
  foreach(t pdifwriter_wdeditlayers_test pdifwriter_pdifoutput_test pdifwriter_dpcadexport_test)
    target_sources(${t} PRIVATE ${pdifwin}/wdeditlayers.cpp ${pdifwin}/pdifoutput.cpp)
    target_include_directories(${t} PRIVATE ${pdifwin})
  endforeach()
  # The conversion with the stand-in importer, our own program named pdifin.exe.
  add_executable(pdifin_standin ${T}/plugins/pdifwriter/standin/pdifin.cpp)
  kov_flags(pdifin_standin)
  # The batch's "path" line leaves it no other folder to find runtime DLLs in.
  target_link_options(pdifin_standin PRIVATE -static)
  target_sources(pdifwriter_dpcadexport_test PRIVATE ${pdifwin}/dpcadexport.cpp)
  target_link_libraries(pdifwriter_dpcadexport_test PRIVATE plugin_frame_win)
  target_compile_definitions(pdifwriter_dpcadexport_test PRIVATE KOV_STANDIN="${KOV_HOST}$<TARGET_FILE:pdifin_standin>")
  add_dependencies(pdifwriter_dpcadexport_test pdifin_standin)
endif()
# The shipped DLL exports what the host and the dialogs look up.
if(KOV_WIN32 AND TARGET pdifwriter)
  find_program(KOV_OBJDUMP NAMES ${KOV_MINGW_PREFIX}-objdump i686-w64-mingw32-objdump)
  add_test(NAME pdifwriter_exports
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${KOV_OBJDUMP} -DDLL=$<TARGET_FILE:pdifwriter>
                   -DPROGRAM=${KOV_PROGRAM_DIR} -P ${T}/plugins/frame/folderchecks.cmake)
endif()
# kovrel.exe with pdifwriter.dll (one at a time: the scenarios share the program folder).
kov_window_tests(pdifwin ${T}/plugins/pdifwriter/scenario LIBS kovshell_win kovviews_win plugin_pdifwriter)
if(TARGET pdifwin_pdifscenario_test)
  target_include_directories(pdifwin_pdifscenario_test PRIVATE ${T}/kovrel/program)
  target_compile_definitions(pdifwin_pdifscenario_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(pdifwin_pdifscenario_test kovrel_folder kovprobe_host pdifin_standin)
  target_compile_definitions(pdifwin_pdifscenario_test PRIVATE KOV_STANDIN="${KOV_HOST}$<TARGET_FILE:pdifin_standin>")
  set_tests_properties(pdifwin_pdifscenario_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
