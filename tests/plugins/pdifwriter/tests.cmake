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
  foreach(t pdifwriter_wdeditlayers_test pdifwriter_pdifoutput_test)
    target_sources(${t} PRIVATE ${pdifwin}/wdeditlayers.cpp ${pdifwin}/pdifoutput.cpp)
    target_include_directories(${t} PRIVATE ${pdifwin})
  endforeach()
endif()
