# The pad stack builder and the wizard's commands, natively and under Wine.
if(TARGET plugin_pads)
  kov_portable_tests(pads_tests ${CMAKE_CURRENT_LIST_DIR} LIBS plugin_pads kovmodel)
endif()
# Dialog 1 in a test program of its own, over its sources and resources.
set(PADS ${CMAKE_SOURCE_DIR}/plugins/pads)
kov_window_tests(padswin ${CMAKE_CURRENT_LIST_DIR}/win LIBS plugin_pads corekit_win kovmodel RC ${PADS}/win/pads.rc)
if(TARGET padswin_wdmaster_test)
  target_sources(padswin_wdmaster_test PRIVATE ${PADS}/win/wdmaster.cpp)
  target_include_directories(padswin_wdmaster_test PRIVATE ${PADS}/win)
endif()
# A pad stack exported by the DXF writer, read back by ezdxf (native build only).
if(NOT KOV_WIN32 AND TARGET plugin_pads AND TARGET plugin_dxfwriter)
  kov_portable_tests(pads_dxf_tests ${CMAKE_CURRENT_LIST_DIR}/dxf LIBS plugin_pads plugin_dxfwriter kovmodel)
  target_compile_definitions(pads_dxf_tests PRIVATE KOV_PADS_DXF_DIR="${CMAKE_BINARY_DIR}/padsdxf"
                             KOV_PADS_DXF_CHECK="${CMAKE_CURRENT_LIST_DIR}/dxf/padcircles.py")
endif()
