# Shared build rules of both builds (native g++ and the i686 mingw cross build).

# Every literal is Windows-1251 in the program; sources stay UTF-8.
set(KOV_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=CP1251)
set(KOV_WARN_FLAGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# The code builds clean: a new warning fails the build rather than scrolling past.
option(KOV_WERROR "treat warnings in our own code as errors" ON)
if(KOV_WERROR)
  list(APPEND KOV_WARN_FLAGS -Werror)
endif()

if(WIN32)
  enable_language(RC)
  set(KOV_WIN32 ON)
  # One shared C++ runtime for the program and its plug-ins: NError crosses module borders.
  set(KOV_RUNTIME_DLLS
      /usr/lib/gcc/i686-w64-mingw32/12-posix/libgcc_s_dw2-1.dll
      /usr/lib/gcc/i686-w64-mingw32/12-posix/libstdc++-6.dll
      /usr/i686-w64-mingw32/lib/libwinpthread-1.dll)
  # Each scenario copies the program folder: without debug sections the binaries are a
  # tenth of their size (KOV_WIN32_SYMBOLS keeps them for winedbg).
  option(KOV_WIN32_SYMBOLS "keep debug sections in the win32 binaries" OFF)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  foreach(dll ${KOV_RUNTIME_DLLS})
    if(EXISTS ${dll})
      get_filename_component(name ${dll} NAME)
      if(KOV_WIN32_SYMBOLS OR NOT EXISTS ${CMAKE_BINARY_DIR}/bin/${name} OR ${dll} IS_NEWER_THAN ${CMAKE_BINARY_DIR}/bin/${name})
        file(COPY ${dll} DESTINATION ${CMAKE_BINARY_DIR}/bin)
        if(NOT KOV_WIN32_SYMBOLS)
          execute_process(COMMAND ${KOV_MINGW_PREFIX}-strip --strip-debug ${CMAKE_BINARY_DIR}/bin/${name})
        endif()
      endif()
    endif()
  endforeach()
  if(NOT KOV_WIN32_SYMBOLS)
    add_link_options(-s)
  endif()
  add_compile_definitions(WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0600 NOMINMAX)
  # SSE arithmetic: no x87 excess precision, so truncation matches the native build.
  add_compile_options(-msse2 -mfpmath=sse)
elseif(KOV_FUZZ)
  set(KOV_WIN32 OFF)
  # clang cannot change the execution charset: the fuzz build keeps UTF-8 literals.
  set(KOV_CHARSET_FLAGS)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
else()
  set(KOV_WIN32 OFF)
  if(KOV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# kov_flags(target): charset and warnings for our own code.
function(kov_flags target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:${KOV_CHARSET_FLAGS} ${KOV_WARN_FLAGS}>)
endfunction()

# kov_library(name DIRS d1 d2 ... [LIBS l1 ...] [INCLUDES i1 ...])
# A static library of every .cpp in the given folders (globbed, so adding a file
# needs no edit here). Folders that do not exist yet are skipped.
function(kov_library name)
  cmake_parse_arguments(K "" "" "DIRS;LIBS;INCLUDES" ${ARGN})
  set(srcs)
  foreach(d ${K_DIRS})
    file(GLOB s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.rc)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${K_INCLUDES})
    target_link_libraries(${name} INTERFACE ${K_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  kov_flags(${name})
  target_include_directories(${name} PUBLIC ${K_INCLUDES})
  target_link_libraries(${name} PUBLIC ${K_LIBS})
endfunction()

# kov_plugin(name SOURCES s1 ... [LIBS l1 ...] [OUTPUT_DIR dir] [SHIPPED])
# A plug-in library "<name>.dll" of kovrel.exe: its own copy of the class library
# (corekit_plugin, built with KOV_PLUGIN, so kovdef.h imports the model), linked
# against the program's import library. SHIPPED puts it into the program folder's
# "plugins\" and its line into "tools.cfg"; else it lands in OUTPUT_DIR (bin/).
function(kov_plugin name)
  cmake_parse_arguments(P "SHIPPED" "OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${P_SOURCES})
  # Nothing links against a plug-in: its import library stays under its target's name.
  set_target_properties(${name} PROPERTIES PREFIX "" ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/${name})
  kov_flags(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/kovrel ${CMAKE_SOURCE_DIR}/kovrel/model
                             ${CMAKE_SOURCE_DIR}/kovrel/shell)
  # Whole, so that DlgFun and the window procedures are there (and exported) also
  # where the plug-in itself does not call them.
  target_link_libraries(${name} PRIVATE ${P_LIBS} kovrel -Wl,--whole-archive corekit_plugin -Wl,--no-whole-archive)
  if(P_SHIPPED)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOV_PROGRAM_DIR}/plugins)
    set_property(TARGET kovrel_folder APPEND PROPERTY KOV_PLUGIN_LIST "plugins\\$<TARGET_FILE_NAME:${name}>")
    add_dependencies(kovrel_folder ${name})
  elseif(P_OUTPUT_DIR)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${P_OUTPUT_DIR})
  endif()
endfunction()
