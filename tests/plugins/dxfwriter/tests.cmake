# The DXF writer: natively and under Wine against the goldens in data/dxfwriter;
# the outside readers (ezdxf, LibreCAD) over every golden, native build only.
kov_portable_tests(dxfwriter_tests ${T}/plugins/dxfwriter LIBS plugin_dxfwriter)
if(NOT KOV_WIN32 AND TARGET plugin_dxfwriter)
  add_test(NAME dxfwriter_readers
           COMMAND /usr/bin/python3 ${T}/plugins/dxfwriter/dxfcheck.py --pdf ${CMAKE_BINARY_DIR}/dxfcheck ${T}/data/dxfwriter)
  set_tests_properties(dxfwriter_readers PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
