# Rasterises every SVG file below assets/ to a PNG file of the same path below <build>/assets.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(assetFolder ${PROJECT_SOURCE_DIR}/assets)
set(rasterise ${PROJECT_SOURCE_DIR}/cmake/rasterise-sprite)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${assetFolder} ${assetFolder}/*.svg)

set(pictures)
foreach(drawing ${drawings})
    cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE picture)
    set(picture ${PROJECT_BINARY_DIR}/assets/${picture})
    add_custom_command(OUTPUT ${picture}
        COMMAND ${rasterise} ${RSVG_CONVERT} ${assetFolder}/${drawing} ${picture}
        DEPENDS ${rasterise} ${assetFolder}/${drawing}
        COMMENT "Rasterising ${drawing}"
        VERBATIM)
    list(APPEND pictures ${picture})
endforeach()

add_custom_target(sprites ALL DEPENDS ${pictures})
