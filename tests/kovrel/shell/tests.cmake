# Scenarios that start the built program folder with the probe from outside: the
# plug-in host (with the test plug-ins of tests/harness), the object browser,
# element creation through command 131 with the probe's wizard, and the component
# and pinout editors.
foreach(t pluginhost wdbrowser wdcreateelement wdalias)
  if(TARGET shellwin_${t}_test)
    target_compile_definitions(shellwin_${t}_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
    add_dependencies(shellwin_${t}_test kovrel_folder kovprobe_host)
    set_tests_properties(shellwin_${t}_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
  endif()
endforeach()
if(TARGET shellwin_pluginhost_test)
  add_dependencies(shellwin_pluginhost_test kovplugin_testa kovplugin_testb kovplugin_testc kovplugin_testnoentry
                   kovplugin_testthrows kovplugin_testscan)
endif()
# The frame, its commands and help, and the project window in the test's own process.
kov_frame_tests(shellwin TESTS koverrorhandler wprojectwindow
                LOCKED wframe wframecommands whelp wprojectcheck wprojectcommands wprojectdocuments
                LONG wprojectcheck wprojectcommands wprojectdocuments PROBE wframecommands whelp)
