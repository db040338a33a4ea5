# Disk files against the real file system: the one NWFile over the POSIX calls
# natively and over the Windows calls under Wine, with the same expectations.
if(KOV_WIN32)
  kov_portable_tests(corekit_file_tests ${CMAKE_CURRENT_LIST_DIR} LIBS corekit_win)
else()
  kov_portable_tests(corekit_file_tests ${CMAKE_CURRENT_LIST_DIR} LIBS corekit_core)
endif()
