# Everything that the game reads at run time is gathered in "assets" beside the programs.
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

function(copy_asset source name)
  add_custom_command(OUTPUT ${ASSET_FOLDER}/${name} DEPENDS ${source} COMMENT "Copying ${name}"
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_FOLDER}/${name})
  target_sources(assets PRIVATE ${ASSET_FOLDER}/${name})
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
