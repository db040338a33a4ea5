# The ground of the running-program tests (cross build only): a small target
# program, the probe plug-in "kovprobe.dll" that scenarios list in "tools.cfg",
# and the driver's own tests against them. Both land in bin/ beside the tests.
if(KOV_WIN32)
  set(H ${CMAKE_CURRENT_LIST_DIR})

  add_executable(kovtarget WIN32 ${H}/target/kovtarget.cpp ${H}/target/kovtarget.rc)
  kov_flags(kovtarget)
  target_link_libraries(kovtarget PRIVATE corekit_win)
  # Its master list only refers to masters, which the target declares and never defines.
  target_compile_options(kovtarget PRIVATE -Wno-delete-incomplete)

  add_library(kovprobe SHARED ${H}/probe/kovprobe.cpp ${H}/probe/proberequests.cpp)
  set_target_properties(kovprobe PROPERTIES PREFIX "")
  kov_flags(kovprobe)
  # The host's tables are reached by their exported names, nothing is linked.
  target_include_directories(kovprobe PRIVATE ${CMAKE_SOURCE_DIR}/corekit/include ${H}/probe
                             ${CMAKE_SOURCE_DIR}/kovrel ${CMAKE_SOURCE_DIR}/kovrel/model)
  target_compile_definitions(kovprobe PRIVATE KOV_PLUGIN)
  target_link_libraries(kovprobe PRIVATE user32)
  # The frame's requests read the host's objects through their headers and call
  # the host's exports by name (a plug-in build: the headers import).
  target_compile_definitions(kovprobe PRIVATE KOV_PLUGIN)
  target_include_directories(kovprobe PRIVATE ${CMAKE_SOURCE_DIR}/kovrel ${CMAKE_SOURCE_DIR}/kovrel/shell
                             ${CMAKE_SOURCE_DIR}/kovrel/shell/win ${CMAKE_SOURCE_DIR}/kovrel/views
                             ${CMAKE_SOURCE_DIR}/kovrel/views/win ${CMAKE_SOURCE_DIR}/kovrel/model
                             ${CMAKE_SOURCE_DIR}/helpviewer/include)

  # Inside kovrel.exe the probe is a plug-in (its master, the host requests), and
  # the test plug-ins come from one source; all land in bin/plugins/, from where
  # the program's scenarios copy them.
  set(kov_test_plugins ${CMAKE_BINARY_DIR}/bin/plugins)
  # Host requests of their own topics live in probe/host/, one file each.
  file(GLOB kov_probe_host_requests CONFIGURE_DEPENDS ${H}/probe/host/*.cpp)
  kov_plugin(kovprobe_host SOURCES ${H}/probe/kovprobe.cpp ${H}/probe/proberequests.cpp ${H}/probe/probemaster.cpp
             ${kov_probe_host_requests} OUTPUT_DIR ${kov_test_plugins})
  set_target_properties(kovprobe_host PROPERTIES OUTPUT_NAME kovprobe)
  # The frame's header for its inline fields; the program's libraries are not linked.
  # controltexts.h of the tests' support is header only.
  target_include_directories(kovprobe_host PRIVATE ${H}/probe ${H}/plugins ${CMAKE_SOURCE_DIR}/helpviewer/include
                             ${CMAKE_SOURCE_DIR}/tests/support/win
                             $<TARGET_PROPERTY:kovshell_win,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(kovprobe_host PRIVATE KOV_PROBE_HOST)
  foreach(p "testa;TestA" "testb;TestB" "testc;TestC" "testnoentry;TestNoEntry;TEST_NO_ENTRY"
            "testthrows;TestThrows;TEST_ENTRY_THROWS" "testscan;TestScan;TEST_PATTERN=\"kovscan.bin\"")
    list(GET p 0 name)
    list(GET p 1 title)
    set(defs)
    list(LENGTH p n)
    if(n GREATER 2)
      list(GET p 2 defs)
    endif()
    kov_plugin(kovplugin_${name} SOURCES ${H}/plugins/testplugin.cpp OUTPUT_DIR ${kov_test_plugins})
    set_target_properties(kovplugin_${name} PROPERTIES OUTPUT_NAME ${name})
    target_include_directories(kovplugin_${name} PRIVATE ${H}/plugins)
    target_compile_definitions(kovplugin_${name} PRIVATE TEST_TITLE="${title}" ${defs})
  endforeach()

  # The plug-in frame in a DLL of its own, as every plug-in carries it.
  if(COMMAND kov_plugin_frame)
    kov_plugin(kovplugin_frame SOURCES ${H}/plugins/frameplugin.cpp ${H}/plugins/frameplugin.rc
               OUTPUT_DIR ${kov_test_plugins})
    set_target_properties(kovplugin_frame PROPERTIES OUTPUT_NAME frameplugin)
    kov_plugin_frame(kovplugin_frame)
  endif()
  # A stand-in for HTML Help that logs its calls: bin/hhstandin/hhctrl.ocx, away
  # from the test programs, which choose whether they find it.
  add_library(kovhhctrl SHARED ${H}/standins/hhctrl.cpp)
  set_target_properties(kovhhctrl PROPERTIES PREFIX "" OUTPUT_NAME hhctrl SUFFIX .ocx
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/hhstandin
                        ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/kovhhctrl)
  kov_flags(kovhhctrl)
  # Looked up by its plain name; its runtime linked in, so it loads from any folder.
  target_link_options(kovhhctrl PRIVATE -Wl,--kill-at -static-libgcc -static-libstdc++)

  kov_window_tests(harness ${H} LIBS corekit_win)
  file(GLOB harness_tests CONFIGURE_DEPENDS ${H}/*.cpp)
  foreach(src ${harness_tests})
    get_filename_component(base ${src} NAME_WE)
    target_include_directories(harness_${base} PRIVATE ${H}/target)
    add_dependencies(harness_${base} kovtarget kovprobe)
    # Scenarios share the desktop, the clipboard and the Windows folder's profile.
    set_tests_properties(harness_${base} PROPERTIES RESOURCE_LOCK kov_scenario)
  endforeach()
endif()
