# The plug-in host's scenarios start the built program folder with the probe and
# the test plug-ins of tests/harness.
if(TARGET shellwin_pluginhost_test)
  target_compile_definitions(shellwin_pluginhost_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(shellwin_pluginhost_test kovrel_folder kovprobe_host kovplugin_testa kovplugin_testb
                   kovplugin_testc kovplugin_testnoentry kovplugin_testthrows kovplugin_testscan)
  set_tests_properties(shellwin_pluginhost_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
if(TARGET shellwin_wdbrowser_test)
  # The object browser, opened by the probe in kovrel.exe and worked from outside.
  target_compile_definitions(shellwin_wdbrowser_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(shellwin_wdbrowser_test kovrel_folder kovprobe_host)
  set_tests_properties(shellwin_wdbrowser_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
if(TARGET shellwin_wdcreateelement_test)
  # Element creation through command 131 of kovrel.exe, with the probe's wizard.
  target_compile_definitions(shellwin_wdcreateelement_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(shellwin_wdcreateelement_test kovrel_folder kovprobe_host)
  set_tests_properties(shellwin_wdcreateelement_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
if(TARGET shellwin_wdalias_test)
  # The component and pinout editors, opened by the probe in kovrel.exe.
  target_compile_definitions(shellwin_wdalias_test PRIVATE KOV_PROGRAM_DIR="${KOV_HOST}${KOV_PROGRAM_DIR}")
  add_dependencies(shellwin_wdalias_test kovrel_folder kovprobe_host)
  set_tests_properties(shellwin_wdalias_test PROPERTIES RESOURCE_LOCK kov_scenario TIMEOUT 300)
endif()
