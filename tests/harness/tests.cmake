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
  target_include_directories(kovprobe PRIVATE ${CMAKE_SOURCE_DIR}/corekit/include ${H}/probe)
  target_link_libraries(kovprobe PRIVATE user32)
  # The frame's requests read the host's objects through their headers and call
  # the host's exports by name (a plug-in build: the headers import).
  target_compile_definitions(kovprobe PRIVATE KOV_PLUGIN)
  target_include_directories(kovprobe PRIVATE ${CMAKE_SOURCE_DIR}/kovrel ${CMAKE_SOURCE_DIR}/kovrel/shell
                             ${CMAKE_SOURCE_DIR}/kovrel/shell/win ${CMAKE_SOURCE_DIR}/kovrel/views
                             ${CMAKE_SOURCE_DIR}/kovrel/views/win ${CMAKE_SOURCE_DIR}/kovrel/model
                             ${CMAKE_SOURCE_DIR}/helpviewer/include)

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
