# The game looks for its assets in ../share/wreckdive, so the prefix may be moved as a whole.
install(TARGETS wreckdive RUNTIME DESTINATION bin)
install(DIRECTORY ${ASSET_FOLDER}/ DESTINATION share/wreckdive)
install(FILES packaging/wreckdive.desktop DESTINATION share/applications)
install(FILES packaging/wreckdive.svg DESTINATION share/icons/hicolor/scalable/apps)
