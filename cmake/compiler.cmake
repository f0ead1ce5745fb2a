set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror -Wno-missing-field-initializers)
# Without fused multiply-adds a seeded run gives the same numbers on every processor.
add_compile_options(-ffp-contract=off -fno-math-errno)

set(WRECKDIVE_SANITIZERS "" CACHE STRING "Value of -fsanitize, or empty")
if(WRECKDIVE_SANITIZERS)
  add_compile_options(-fsanitize=${WRECKDIVE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # GCC's flow analysis sees faults that are not there in instrumented code.
  add_compile_options(-Wno-maybe-uninitialized -Wno-array-bounds)
  add_link_options(-fsanitize=${WRECKDIVE_SANITIZERS})
  set(SANITIZER_SOURCES ${PROJECT_SOURCE_DIR}/tools/sanitizer/system_leaks.cpp)
endif()
# GCC 12 warns wrongly about "text" + std::string (GCC bug 105651).
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()
