find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(entry IN ITEMS Sdl=sdl2 Gles=glesv2 Bullet=bullet OpenAl=openal Sqlite=sqlite3 Tbb=tbb FreeType=freetype2
                       Stb=stb Curl=libcurl Md=libmd Fmt=fmt Spdlog=spdlog)
  string(REPLACE "=" ";" entry ${entry})
  list(GET entry 0 name)
  list(GET entry 1 module)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
  # Their own -D and -pthread flags would set each layer apart from the one precompiled header.
  set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endforeach()
find_library(VORO voro++ REQUIRED)

set(ENGINE_LIBRARIES PkgConfig::Sdl PkgConfig::Gles PkgConfig::Bullet PkgConfig::OpenAl PkgConfig::Sqlite PkgConfig::Tbb
    PkgConfig::FreeType PkgConfig::Stb PkgConfig::Md PkgConfig::Spdlog ${VORO})

add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
link_libraries(PkgConfig::Fmt Threads::Threads)
