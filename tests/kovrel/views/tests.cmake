# The graphic, kind and master windows, the select mode and the property bars in the
# program's frame of the test's own process.
kov_frame_tests(viewswin TESTS mwselector
                LOCKED wgraphcommandsframe wgraphrows wgraphwindowframe wkindwindows wmasteralias wpropbars
                       wselectclip wselectdialogs wselectmode)
if(KOV_WIN32)
  # The property bars: a recording DAutomation stands in for the program's.
  target_sources(viewswin_wpropbars_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/twin/automationtwin.cpp)
endif()
