# Printing: the portable layout arithmetic natively and under Wine; the print
# dialog and the print mode on a recording print target under Wine.
# The element lists write through the program's disk file: under Wine the Windows one.
if(KOV_WIN32)
  kov_portable_tests(reports_tests ${CMAKE_CURRENT_LIST_DIR} LIBS kovreports kovtest_automation corekit_win)
else()
  kov_portable_tests(reports_tests ${CMAKE_CURRENT_LIST_DIR} LIBS kovreports kovtest_automation)
endif()
kov_window_tests(reportswin ${CMAKE_CURRENT_LIST_DIR}/win LIBS kovshell_win kovreports_win
                 RC ${CMAKE_SOURCE_DIR}/kovrel/kovrel.rc ${CMAKE_SOURCE_DIR}/kovrel/reports/win/rforms.rc)
if(KOV_WIN32)
  target_compile_definitions(reportswin_mwselectprint_test PRIVATE KOV_PAGES_DIR="${KOV_HOST}${CMAKE_BINARY_DIR}/printpages")
  # ImageMagick reads the pages the print mode wrote.
  add_test(NAME reportswin_pages_imagemagick
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/win/checkpages.sh ${CMAKE_BINARY_DIR}/printpages)
  # The pages folder is shared with the text window's test below, a scenario: the writers and
  # their readers all run in the scenarios' line, where a fixture's set-up cannot run twice at once.
  set_tests_properties(reportswin_mwselectprint_test PROPERTIES FIXTURES_SETUP kov_print_pages TIMEOUT 300
                       RESOURCE_LOCK kov_scenario)
  set_tests_properties(reportswin_pages_imagemagick PROPERTIES FIXTURES_REQUIRED kov_print_pages LABELS window
                       RESOURCE_LOCK kov_scenario)
endif()
if(KOV_WIN32)
  # kovrel.exe itself: one at a time with the other scenarios.
  target_include_directories(reportswin_printscene_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/kovrel/program)
  target_compile_definitions(reportswin_printscene_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(reportswin_printscene_test kovrel_folder kovprobe_host)
  set_tests_properties(reportswin_printscene_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
if(KOV_WIN32)
  # The window in a frame of the test's own process.
  target_include_directories(reportswin_rwindow_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/kovrel/program)
  target_compile_definitions(reportswin_rwindow_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(reportswin_rwindow_test kovrel_folder)
  target_compile_definitions(reportswin_rwindow_test PRIVATE KOV_PAGES_DIR="${KOV_HOST}${CMAKE_BINARY_DIR}/printpages")
  set_tests_properties(reportswin_rwindow_test PROPERTIES RESOURCE_LOCK kov_scenario FIXTURES_SETUP kov_print_pages)
  # unrtf and LibreOffice read the RTF the window copied.
  add_test(NAME reportswin_clip_readers COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/win/checkclip.sh ${CMAKE_BINARY_DIR}/printpages)
  set_tests_properties(reportswin_clip_readers PROPERTIES FIXTURES_REQUIRED kov_print_pages LABELS window TIMEOUT 200
                        RESOURCE_LOCK kov_scenario)
endif()
if(KOV_WIN32)
  target_include_directories(reportswin_printpdf_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/kovrel/program)
  target_compile_definitions(reportswin_printpdf_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(reportswin_printpdf_test kovrel_folder kovprobe_host)
  set_tests_properties(reportswin_printpdf_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
