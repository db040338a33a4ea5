# kovrel.exe: its error handler and resources in window tests with the program's
# resource script, and scenarios that start the built program folder.
kov_window_tests(program ${CMAKE_CURRENT_LIST_DIR} LIBS kovshell_win kovviews_win
                 RC ${CMAKE_SOURCE_DIR}/kovrel/kovrel.rc)
if(KOV_WIN32)
  file(GLOB kov_program_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  foreach(src ${kov_program_tests})
    get_filename_component(base ${src} NAME_WE)
    target_compile_definitions(program_${base} PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
    add_dependencies(program_${base} kovrel_folder)
  endforeach()
endif()
if(TARGET program_startup_test)
  # Scenarios share the desktop, the clipboard and the Windows folder's profile;
  # the frame test writes the user's profile beside itself.
  set_tests_properties(program_startup_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
  set_tests_properties(program_wframe_test PROPERTIES RESOURCE_LOCK kov_scenario)
  # The help test writes the user's profile and the help pages beside itself.
  set_tests_properties(program_whelp_test program_bottombar_test PROPERTIES RESOURCE_LOCK kov_scenario)
  add_dependencies(program_whelp_test kovprobe)
  add_dependencies(program_bottombar_test kovprobe)
  set_tests_properties(program_wprojectcommands_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
  set_tests_properties(program_wprojectdocuments_test program_wprojectcheck_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
  set_tests_properties(program_wframecommands_test PROPERTIES RESOURCE_LOCK kov_scenario)
  add_dependencies(program_wframecommands_test kovprobe)
  set_tests_properties(program_projectdoctor_test PROPERTIES RESOURCE_LOCK kov_scenario)
  add_dependencies(program_projectdoctor_test kovprobe_host)
  # The select mode's scenario writes the help pages beside itself.
  set_tests_properties(program_wselectmode_test PROPERTIES RESOURCE_LOCK kov_scenario)
  # The frame writes the user's profile beside the test; the clipboard is shared.
  set_tests_properties(program_wselectclip_test PROPERTIES RESOURCE_LOCK kov_scenario)
endif()
if(TARGET program_documents_test)
  # The frame writes the user's profile beside the test; unrtf reads the rich text back.
  set_tests_properties(program_documents_test PROPERTIES RESOURCE_LOCK kov_scenario)
  set_tests_properties(program_wdoptions_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
# The property bars: a recording DAutomation stands in for the program's.
if(TARGET program_wpropbars_test)
  target_sources(program_wpropbars_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/twin/automationtwin.cpp)
  set_tests_properties(program_wpropbars_test PROPERTIES RESOURCE_LOCK kov_scenario)
endif()
if(TARGET program_propbarsdriven_test)
  add_dependencies(program_propbarsdriven_test kovprobe_host)
  set_tests_properties(program_propbarsdriven_test PROPERTIES RESOURCE_LOCK kov_scenario)
endif()
if(TARGET program_pbaseprobe_test)
  set_tests_properties(program_pbaseprobe_test PROPERTIES RESOURCE_LOCK kov_scenario)
  add_dependencies(program_pbaseprobe_test kovprobe_host)
endif()
if(TARGET program_wprojectscenario_test)
  # Scenarios on kovrel.exe with the probe plug-in of bin/plugins.
  set_tests_properties(program_wprojectscenario_test program_wframescenario_test
                       PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
  add_dependencies(program_wprojectscenario_test kovprobe_host)
  add_dependencies(program_wframescenario_test kovprobe_host)
endif()
if(TARGET program_wgraphrows_test)
  # The frame writes the user's profile beside the test.
  set_tests_properties(program_wgraphrows_test PROPERTIES RESOURCE_LOCK kov_scenario)
endif()
if(TARGET program_wgraphcommands_test)
  # The frame writes the user's profile beside the test.
  set_tests_properties(program_wgraphcommands_test PROPERTIES RESOURCE_LOCK kov_scenario)
endif()
if(TARGET program_wgraphwindow_test)
  # The frame writes the user's profile beside the test; the pointer is the desktop's.
  set_tests_properties(program_wgraphwindow_test PROPERTIES RESOURCE_LOCK kov_scenario)
endif()
if(TARGET program_textmodes_test)
  # The frame writes the user's profile beside the test.
  set_tests_properties(program_textmodes_test PROPERTIES RESOURCE_LOCK kov_scenario)
endif()
if(TARGET program_graphprobe_test)
  set_tests_properties(program_graphprobe_test PROPERTIES RESOURCE_LOCK kov_scenario)
  add_dependencies(program_graphprobe_test kovprobe_host)
endif()
if(TARGET program_graphclipboard_test)
  # The clipboard and the desktop are shared.
  set_tests_properties(program_graphclipboard_test PROPERTIES RESOURCE_LOCK kov_scenario)
  add_dependencies(program_graphclipboard_test kovprobe_host)
endif()
if(TARGET program_wkindwindows_test)
  # The frame writes the user's profile beside the test.
  set_tests_properties(program_wkindwindows_test PROPERTIES RESOURCE_LOCK kov_scenario)
endif()
if(TARGET program_wselectdialogs_test)
  # The frame writes the user's profile beside the test.
  set_tests_properties(program_wselectdialogs_test PROPERTIES RESOURCE_LOCK kov_scenario)
endif()
# Scenarios on kovrel.exe's graphic pages with the scene kit (graphscenario.h).
foreach(t graphscene_test
          textpinscenario_test
          propbarscenario_test
          selectsymbolscene_test
          drawmodes_test
          wkindscenario_test
          selectclipscenario_test)
  if(TARGET program_${t})
    set_tests_properties(program_${t} PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
    add_dependencies(program_${t} kovprobe_host)
  endif()
endforeach()
if(TARGET program_wmasteralias_test)
  # The frame writes the user's profile beside the test.
  set_tests_properties(program_wmasteralias_test PROPERTIES RESOURCE_LOCK kov_scenario)
endif()
