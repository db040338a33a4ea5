# kovrel.exe: its resources, the document area and the text mode in window tests
# with the program's resource script, and scenarios that start the built program
# folder. The page forms too: a frame in the test's own process opens text documents.
kov_window_tests(program ${CMAKE_CURRENT_LIST_DIR} LIBS kovshell_win kovviews_win
                 RC ${CMAKE_SOURCE_DIR}/kovrel/kovrel.rc ${CMAKE_SOURCE_DIR}/kovrel/reports/win/rforms.rc)
if(KOV_WIN32)
  file(GLOB kov_program_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  foreach(src ${kov_program_tests})
    get_filename_component(base ${src} NAME_WE)
    target_compile_definitions(program_${base} PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
    add_dependencies(program_${base} kovrel_folder)
  endforeach()
endif()
if(KOV_WIN32)
  # One at a time: they share the desktop, the clipboard and the user's profile
  # (the frames of the test's own process write it beside the test; scenarios
  # start the program folder and its profile in the Windows folder).
  set(kov_program_locked startup bottombar projectdoctor documents wdoptions propbarsdriven pbaseprobe
      wprojectscenario wframescenario textmodes graphprobe graphclipboard graphscene textpinscenario
      propbarscenario selectsymbolscene drawmodes wkindscenario selectclipscenario zoomscene wirescene
      boardtoolscene samplescenario insertscene identdimscene placescene sheettoolscene)
  # Scenarios that start kovrel.exe again and again.
  set(kov_program_long startup wdoptions wprojectscenario wframescenario graphscene textpinscenario
      propbarscenario selectsymbolscene drawmodes wkindscenario selectclipscenario samplescenario insertscene)
  # The probe plug-in beside the test (kovprobe) or in kovrel.exe's bin/plugins (kovprobe_host).
  set(kov_program_probe bottombar)
  set(kov_program_probe_host projectdoctor propbarsdriven pbaseprobe wprojectscenario wframescenario graphprobe
      graphclipboard graphscene textpinscenario propbarscenario selectsymbolscene drawmodes wkindscenario
      selectclipscenario zoomscene wirescene boardtoolscene samplescenario insertscene identdimscene placescene sheettoolscene)
  foreach(t ${kov_program_locked})
    set_tests_properties(program_${t}_test PROPERTIES RESOURCE_LOCK kov_scenario)
  endforeach()
  foreach(t ${kov_program_long})
    set_tests_properties(program_${t}_test PROPERTIES TIMEOUT 300)
  endforeach()
  foreach(t ${kov_program_probe})
    add_dependencies(program_${t}_test kovprobe)
  endforeach()
  foreach(t ${kov_program_probe_host})
    add_dependencies(program_${t}_test kovprobe_host)
  endforeach()
endif()
