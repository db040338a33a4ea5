# The project file through the program's disk file: natively the POSIX twin,
# under Wine the Windows one.
if(KOV_WIN32)
  kov_portable_tests(projectfile_tests ${CMAKE_CURRENT_LIST_DIR} LIBS kovmodel corekit_win)
else()
  kov_portable_tests(projectfile_tests ${CMAKE_CURRENT_LIST_DIR} LIBS kovmodel)
endif()
if(TARGET projectfile_tests)
  target_include_directories(projectfile_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../model)
endif()
