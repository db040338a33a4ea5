# The form text documents and the element lists: portable tests in both builds (the
# element lists through the program's disk file: under Wine the Windows one), the
# Windows services' under Wine.
if(KOV_WIN32)
  kov_portable_tests(reports_tests ${T}/kovrel/reports LIBS kovreports corekit_win)
else()
  kov_portable_tests(reports_tests ${T}/kovrel/reports LIBS kovreports)
endif()
kov_window_tests(reportswin ${T}/kovrel/reports/win LIBS kovreports_win)
