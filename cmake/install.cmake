# `cmake --install` lays out a game that runs from any folder, with a desktop entry and an icon.

# The icon is drawn from its SVG at the sizes that desktops look for.
add_executable(icon tools/icon/main.cpp)
target_link_libraries(icon PRIVATE bake-library)
set(ICON_SIZES 16 24 32 48 64 128 256 512)
add_custom_command(OUTPUT icons.stamp
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/run-fresh $<TARGET_FILE:icon> ${CMAKE_SOURCE_DIR}/desktop/second-helping.svg
            ${CMAKE_BINARY_DIR}/icons ${ICON_SIZES}
    COMMAND ${CMAKE_COMMAND} -E touch icons.stamp
    DEPENDS icon desktop/second-helping.svg
    COMMENT "Drawing the icon")
add_custom_target(icons ALL DEPENDS icons.stamp)
add_dependencies(second-helping icons)

install(TARGETS second-helping RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${DATA_DESTINATION})
install(FILES desktop/second-helping.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/second-helping.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
