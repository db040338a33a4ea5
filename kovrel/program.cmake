# kovrel.exe and its program folder (build/win32/program): the program, the runtime
# and help libraries, the vector font, the guide pages in Windows-1251, the library,
# template and sample folders and an empty plug-in list.
set(KOV_PROGRAM_DIR ${CMAKE_BINARY_DIR}/program CACHE INTERNAL "the program folder")

# The frame uses the views and the views use the frame: one link group.
target_link_libraries(kovshell_win PUBLIC kovviews_win)

file(GLOB kov_program_srcs CONFIGURE_DEPENDS ${KV}/*.cpp)
add_executable(kovrel WIN32 ${kov_program_srcs} ${KV}/kovrel.rc)
kov_flags(kovrel)
target_link_libraries(kovrel PRIVATE kovshell_win kovviews_win kovmodel corekit_win comctl32)
# Plug-ins link against the program's exports.
target_link_options(kovrel PRIVATE -Wl,--out-implib,${CMAKE_BINARY_DIR}/lib/libkovrel.a)
set_target_properties(kovrel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOV_PROGRAM_DIR})

set(kov_folder_files)
foreach(page Guider GuidFirst)
  set(out ${KOV_PROGRAM_DIR}/help/guider/${page}.htm)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOV_PROGRAM_DIR}/help/guider
    COMMAND iconv -f UTF-8 -t CP1251 ${KV}/help/guider/${page}.htm -o ${out}
    DEPENDS ${KV}/help/guider/${page}.htm VERBATIM)
  list(APPEND kov_folder_files ${out})
endforeach()

# The help pages, kept UTF-8 like the guide pages and shipped in Windows-1251.
# Each item of the main menu and of the project menu has its page NMenu<id>.
file(GLOB kov_menu_pages RELATIVE ${KV}/help CONFIGURE_DEPENDS ${KV}/help/NMenu*.htm)
string(REPLACE ".htm" "" kov_menu_pages "${kov_menu_pages}")
foreach(page Contens CFind ${kov_menu_pages})
  set(out ${KOV_PROGRAM_DIR}/help/${page}.htm)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOV_PROGRAM_DIR}/help
    COMMAND iconv -f UTF-8 -t CP1251 ${KV}/help/${page}.htm -o ${out}
    DEPENDS ${KV}/help/${page}.htm VERBATIM)
  list(APPEND kov_folder_files ${out})
endforeach()

set(kov_copy_dlls)
foreach(dll ${KOV_RUNTIME_DLLS})
  if(EXISTS ${dll})
    list(APPEND kov_copy_dlls ${dll})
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
  COMMAND sh -c "[ -f tools.cfg ] || : > tools.cfg"
  WORKING_DIRECTORY ${KOV_PROGRAM_DIR}
  VERBATIM)
add_dependencies(kovrel_folder kovrel helpviewer kovrel_font samplefiles_host)
