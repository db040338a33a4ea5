# The files that ship with the program, written by samplefiles with the document
# model: "Библиотеки/Набор контактных площадок.kvp" and "Примеры/Пример.kvp" in the
# program folder (bin/). The cross build makes them with a host build of the same
# program (samples/host), as the Windows one cannot run at build time.
if(KOV_FUZZ)
  return()
endif()
if(NOT KOV_SAMPLES_DIR)
  set(KOV_SAMPLES_DIR ${CMAKE_BINARY_DIR}/bin)
endif()
set(KOV_PADSET_FILE "${KOV_SAMPLES_DIR}/Библиотеки/Набор контактных площадок.kvp")
set(KOV_SAMPLE_FILE "${KOV_SAMPLES_DIR}/Примеры/Пример.kvp")
if(NOT KOV_WIN32)
  add_executable(samplefiles ${KV}/samples/samplefiles.cpp)
  kov_flags(samplefiles)
  target_link_libraries(samplefiles PRIVATE kovmodel)
  add_custom_command(OUTPUT ${KOV_PADSET_FILE} ${KOV_SAMPLE_FILE}
                     COMMAND ${CMAKE_COMMAND} -E make_directory "${KOV_SAMPLES_DIR}/Библиотеки"
                             "${KOV_SAMPLES_DIR}/Примеры"
                     COMMAND samplefiles ${KOV_PADSET_FILE} ${KOV_SAMPLE_FILE}
                     DEPENDS samplefiles VERBATIM)
  add_custom_target(samplefiles_out ALL DEPENDS ${KOV_PADSET_FILE} ${KOV_SAMPLE_FILE})
else()
  include(ExternalProject)
  ExternalProject_Add(samplefiles_host
    SOURCE_DIR ${KV}/samples/host
    BINARY_DIR ${CMAKE_BINARY_DIR}/samples-host
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release "-DKOV_SAMPLES_DIR=${KOV_SAMPLES_DIR}"
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target samplefiles_out -j 8
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${KOV_PADSET_FILE} ${KOV_SAMPLE_FILE})
endif()
