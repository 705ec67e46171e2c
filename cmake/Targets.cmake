# How the project's targets are made.

# Warnings for all of our code. Sanitizers are left off the asset tool, which runs during the build.
add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Wno-missing-field-initializers)

add_library(hall_sanitizers INTERFACE)
if(HALL_SANITIZERS)
  target_compile_options(hall_sanitizers INTERFACE
    -fsanitize=${HALL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  target_link_options(hall_sanitizers INTERFACE -fsanitize=${HALL_SANITIZERS})
endif()

# Headers are included as "<Folder>/<File>.h". A target sees the current folder only through a link under an include
# root of its own, so including a layer that it does not depend on fails to build.
function(hall_export_folder target scope)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/include)
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# hall_library(<name> [SOURCES <files>] [EXCEPT <files>] [USES <public dependencies>] [PRIVATE <dependencies>])
# Without SOURCES the library is every .cpp at or below the current folder, less those under EXCEPT.
function(hall_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;EXCEPT;USES;PRIVATE" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM ARG_SOURCES "" ${ARG_EXCEPT})
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_USES} hall_sanitizers PRIVATE ${ARG_PRIVATE})
  hall_export_folder(${name} PUBLIC)
endfunction()

# hall_program(<name> SOURCES <files> USES <dependencies>)
function(hall_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_USES} hall_sanitizers)
endfunction()
