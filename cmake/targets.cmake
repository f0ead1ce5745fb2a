include_directories(${PROJECT_SOURCE_DIR}/src)

# Parsing these, and the templates that they use, would otherwise be most of each file's compile time.
set(COMMON_HEADERS <algorithm> <array> <chrono> <deque> <filesystem> <map> <ranges> <set> <unordered_map> <utility>
    <engine/animation/tween.h> <engine/core/curve.h> <engine/core/log.h> <engine/core/random.h> <engine/core/time.h>
    <engine/geometry/mesh_builder.h> <engine/io/data_node.h> <engine/physics/collision.h>
    <engine/render/mesh_renderer.h> <engine/scene/event.h> <engine/scene/scene.h> <engine/scene/template.h>)

# A target that only holds a precompiled header, for others to share.
function(add_precompiled name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
add_precompiled(common_headers ${COMMON_HEADERS})

# Every .cpp file below a folder, but for the main() of a program.
function(collect_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The library of one folder. It shows the layers that it USES to its own users, and hides the libraries that it WRAPS.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "USES;WRAPS")
  if(NOT arg_FOLDER)
    set(arg_FOLDER src/${name})
  endif()
  collect_sources(sources ${PROJECT_SOURCE_DIR}/${arg_FOLDER})
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# The main.cpp of a folder, linked to the layer that does the work.
function(add_program name folder layer)
  add_executable(${name} ${folder}/main.cpp ${SANITIZER_SOURCES})
  target_link_libraries(${name} PRIVATE ${layer})
  target_compile_options(${name} PRIVATE -O0) # it only reads flags, and builds much faster so
  add_dependencies(${name} assets)
endfunction()
