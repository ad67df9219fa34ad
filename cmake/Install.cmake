# What `cmake --install` puts under its prefix, and the Debian package that `cpack -G DEB` makes of
# it. Only the desktop program is installed: the Android program, the tests and the tools stay in
# the build tree. base/program_files.h finds the files below from where the program lies.

set(EMBERLINE_SITE https://emberline.example.org CACHE STRING
    "The web address at which this repository is published, for the store listing's picture")
set(appId org.example.emberline)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS emberline RUNTIME DESTINATION bin)
install(TARGETS simple_uuid LIBRARY DESTINATION lib/emberline)
# The sources first, then what the build made of them, as the build tree's asset folders are
# looked into.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/emberline)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/emberline)

# The desktop's menu entry, its icon in every size of the icon theme, and the store listing.
install(FILES ${packaging}/${appId}.desktop DESTINATION share/applications)
configure_file(${packaging}/${appId}.metainfo.xml.in ${appId}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${appId}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging}/emberline.svg DESTINATION share/icons/hicolor/scalable/apps
    RENAME ${appId}.svg)

set(icons)
foreach(size 16 22 24 32 48 64 128 256 512)
    set(icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${appId}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon}
            ${packaging}/emberline.svg
        DEPENDS ${packaging}/emberline.svg
        COMMENT "Drawing the ${size}-pixel icon"
        VERBATIM)
    install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
    list(APPEND icons ${icon})
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})
# ./run builds the game alone, and an install may follow.
add_dependencies(emberline icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME emberline)
set(CPACK_PACKAGE_CONTACT "The makers of Emberline")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "puzzle platformer in which every jump swaps the red and black halves of the world")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A small figure walks the line between a red world and a black one. Every jump swaps the two, "
    "and what held the figure a moment ago lets it fall.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library names: the fonts come from fontconfig, the GL driver and EGL are opened by SDL at
# run time, and web pages open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-lato, fonts-noto-cjk, libegl1, libegl-mesa0, libgl1-mesa-dri, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageChecks.cmake)
include(CPack)
