# kovrel.exe and its program folder (build/win32/program): the program, the runtime
# and help libraries, the vector font, the guide pages (every help/guider/*.htm) in Windows-1251, the library,
# template and sample folders with the element-list templates and groups, and an empty plug-in list.
set(KOV_PROGRAM_DIR ${CMAKE_BINARY_DIR}/program CACHE INTERNAL "the program folder")

# The frame uses the views and the views use the frame: one link group.
target_link_libraries(kovshell_win PUBLIC kovviews_win)

file(GLOB kov_program_srcs CONFIGURE_DEPENDS ${KV}/*.cpp)
add_executable(kovrel WIN32 ${kov_program_srcs} ${KV}/kovrel.rc ${KV}/reports/win/rforms.rc)
kov_flags(kovrel)
# The page-form descriptions, made in Windows-1251 by the reports' build.
target_include_directories(kovrel PRIVATE ${CMAKE_BINARY_DIR}/forms)
add_dependencies(kovrel kovreports_forms)
target_link_libraries(kovrel PRIVATE kovshell_win kovviews_win kovmodel corekit_win comctl32)
# The model and the shell's portable part linked whole: an archive member the
# program never calls would be left out, and its exports with it.
target_link_options(kovrel PRIVATE -Wl,--whole-archive $<TARGET_FILE:kovmodel> $<TARGET_FILE:kovshell>
                    -Wl,--no-whole-archive)
# Plug-ins link against the program's exports: the import library
# lib/libkovrel.a (-Wl,--out-implib), reached by linking the target kovrel.
set_target_properties(kovrel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOV_PROGRAM_DIR} ENABLE_EXPORTS ON
                      ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib IMPORT_PREFIX lib IMPORT_SUFFIX .a)
# The layer and font dialogs, the object browser and the frame's services to the
# modes are exported for the plug-ins before any window of the program calls them.
target_link_options(kovrel PRIVATE -Wl,-u,__Z15RunLayersDialogP7NWindow -Wl,-u,__Z14RunFontsDialogP7NWindow
                    -Wl,-u,__Z16RunObjectBrowserP7NWindowP15DSelectResultExP9DBHistory
                    -Wl,-u,__Z11DAutomationiiiPv -Wl,-u,__Z13ShowGuideHintPKc)
# The parameter-base and nominal dialogs likewise.
target_link_options(kovrel PRIVATE -Wl,-u,__Z11PBaseSelectP7NWindowP6PBInfoP15DSelectResultEx
                    -Wl,-u,__Z12PBaseControlP7NWindowP6PBInfo
                    -Wl,-u,__Z14FSelectNominalP7NWindowP6DNInfoPKcP15DSelectResultEx)
# The component and pinout editors, for the pages and windows that will open them.
target_link_options(kovrel PRIVATE -Wl,-u,__Z15OpenAliasEditorP6HWND__P9DAliasPic -Wl,-u,__Z16RunPackPinDialogP7NWindowP10DSymbolPic)

set(kov_folder_files)
file(GLOB kov_guide_pages CONFIGURE_DEPENDS ${KV}/help/guider/*.htm)
foreach(src ${kov_guide_pages})
  get_filename_component(page ${src} NAME_WE)
  set(out ${KOV_PROGRAM_DIR}/help/guider/${page}.htm)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOV_PROGRAM_DIR}/help/guider
    COMMAND iconv -f UTF-8 -t CP1251 ${KV}/help/guider/${page}.htm -o ${out}
    DEPENDS ${KV}/help/guider/${page}.htm VERBATIM)
  list(APPEND kov_folder_files ${out})
endforeach()

# The help pages (every help/*.htm), kept UTF-8 like the guide pages and shipped in
# Windows-1251.
file(GLOB kov_help_pages CONFIGURE_DEPENDS ${KV}/help/*.htm)
foreach(src ${kov_help_pages})
  get_filename_component(page ${src} NAME)
  set(out ${KOV_PROGRAM_DIR}/help/${page})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOV_PROGRAM_DIR}/help
    COMMAND iconv -f UTF-8 -t CP1251 ${src} -o ${out}
    DEPENDS ${src} VERBATIM)
  list(APPEND kov_folder_files ${out})
endforeach()

# The element-list templates (into "Шаблоны") and the groups beside the program, kept
# UTF-8 and shipped in Windows-1251.
foreach(item "Перечень0.rtf;Шаблоны/" "Перечень1.rtf;Шаблоны/" "descrgrp.inr;")
  list(GET item 0 name)
  list(GET item 1 sub)
  set(out ${KOV_PROGRAM_DIR}/${sub}${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOV_PROGRAM_DIR}/${sub}
    COMMAND iconv -f UTF-8 -t CP1251 ${KV}/reports/shipped/${name} -o ${out}
    DEPENDS ${KV}/reports/shipped/${name} VERBATIM)
  list(APPEND kov_folder_files ${out})
endforeach()

set(kov_copy_dlls)
foreach(dll ${KOV_RUNTIME_DLLS})
  get_filename_component(name ${dll} NAME)
  if(EXISTS ${CMAKE_BINARY_DIR}/bin/${name})
    list(APPEND kov_copy_dlls ${CMAKE_BINARY_DIR}/bin/${name})
  endif()
endforeach()

# The font and the shipped projects, as the build makes them beside the tests.
set(kov_shipped ${CMAKE_BINARY_DIR}/bin/Kovrel.fnt)
add_custom_command(OUTPUT ${KOV_PROGRAM_DIR}/Kovrel.fnt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/bin/Kovrel.fnt ${KOV_PROGRAM_DIR}/Kovrel.fnt
  DEPENDS ${CMAKE_BINARY_DIR}/bin/Kovrel.fnt)
list(APPEND kov_folder_files ${KOV_PROGRAM_DIR}/Kovrel.fnt)

add_custom_target(kovrel_folder ALL
  DEPENDS ${kov_folder_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KOV_PROGRAM_DIR}/Библиотеки ${KOV_PROGRAM_DIR}/Шаблоны
          ${KOV_PROGRAM_DIR}/Примеры
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${kov_copy_dlls} $<TARGET_FILE:helpviewer> ${KOV_PROGRAM_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KOV_PADSET_FILE} ${KOV_PROGRAM_DIR}/Библиотеки/
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KOV_SAMPLE_FILE} ${KOV_PROGRAM_DIR}/Примеры/
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_BINARY_DIR}/tools.cfg ${KOV_PROGRAM_DIR}/tools.cfg
  WORKING_DIRECTORY ${KOV_PROGRAM_DIR}
  VERBATIM)
# The plug-in list: the shipped plug-ins (kov_plugin ... SHIPPED), one a line.
set(kov_plugin_list "$<TARGET_GENEX_EVAL:kovrel_folder,$<TARGET_PROPERTY:kovrel_folder,KOV_PLUGIN_LIST>>")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/tools.cfg
     CONTENT "$<JOIN:${kov_plugin_list},\n>$<$<BOOL:${kov_plugin_list}>:\n>" NEWLINE_STYLE CRLF)
add_dependencies(kovrel_folder kovrel helpviewer kovrel_font samplefiles_host)
