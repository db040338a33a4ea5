# The form text documents: portable tests in both builds, the Windows services' under Wine.
kov_portable_tests(reports_tests ${T}/kovrel/reports LIBS kovreports)
kov_window_tests(reportswin ${T}/kovrel/reports/win LIBS kovreports_win RC ${CMAKE_SOURCE_DIR}/kovrel/reports/win/rforms.rc)
