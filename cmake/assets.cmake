# Everything that the game reads at run time is gathered in "assets" beside the programs.
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

function(copy_file target source destination)
  add_custom_command(OUTPUT ${destination} DEPENDS ${source} COMMENT "Copying ${destination}"
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${destination})
  target_sources(${target} PRIVATE ${destination})
endfunction()

function(copy_asset source name)
  copy_file(assets ${source} ${ASSET_FOLDER}/${name})
endfunction()

file(GLOB_RECURSE own_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name IN LISTS own_assets)
  copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

set(SYSTEM_FONTS /usr/share/fonts CACHE PATH "Where the font packages are installed")
copy_asset(${SYSTEM_FONTS}/opentype/league-spartan/LeagueSpartan-SemiBold.otf fonts/regular.otf)
copy_asset(${SYSTEM_FONTS}/opentype/league-spartan/LeagueSpartan-ExtraBold.otf fonts/bold.otf)
copy_asset(${SYSTEM_FONTS}/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf fonts/icons.ttf)
copy_asset(${SYSTEM_FONTS}-material-design-icons-iconfont/scss/_variables.scss fonts/icon_names.txt)

# The program that generates the sounds and models, and the step that runs it.
function(add_bake folder library)
  add_executable(bake ${folder}/main.cpp)
  target_link_libraries(bake PRIVATE ${library})
  target_precompile_headers(bake REUSE_FROM common_headers)

  set(songs ${own_assets})
  list(FILTER songs INCLUDE REGEX "^music/")
  list(TRANSFORM songs PREPEND ${ASSET_FOLDER}/)
  set(stamp ${PROJECT_BINARY_DIR}/baked.stamp)
  add_custom_command(OUTPUT ${stamp} DEPENDS bake ${songs} COMMENT "Baking the generated assets"
                     COMMAND bake COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
  target_sources(assets PRIVATE ${stamp})
endfunction()

# The autopilot's ways through some levels, beside the programs that drive it. They are not the game's, and so not
# among its assets.
function(add_autopilot_routes folder library)
  add_custom_target(autopilot_routes ALL)
  file(GLOB routes CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.json)
  foreach(name IN LISTS routes)
    copy_file(autopilot_routes ${folder}/${name} ${PROJECT_BINARY_DIR}/autopilot_routes/${name})
  endforeach()
  add_dependencies(${library} autopilot_routes)
endfunction()
