# emberline_layer(<name> FOLDERS <folder>... [USES <layer>...] [LIBRARIES <library>...] [HOT])
#
# One layer of the program. FOLDERS are relative to src/; "folder/*" takes that folder's own
# files, without its sub-folders. The layer may include its own folders and those of the layers
# it USES, directly or through them; any other include fails the build. HOT asks for -O2.
function(emberline_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "HOT" "" "FOLDERS;USES;LIBRARIES")

    set(files)
    foreach(folder ${layer_FOLDERS})
        set(path ${PROJECT_SOURCE_DIR}/src/${folder})
        if(folder MATCHES "\\*$")
            file(GLOB found CONFIGURE_DEPENDS ${path}.cpp ${path}.h)
        else()
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.h)
        endif()
        list(APPEND files ${found})
    endforeach()

    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

    set(allowed ${layer_FOLDERS})
    foreach(lower ${layer_USES})
        get_target_property(lowerFolders ${lower} EMBERLINE_ALLOWED_FOLDERS)
        list(APPEND allowed ${lowerFolders})
    endforeach()
    list(REMOVE_DUPLICATES allowed)

    list(JOIN allowed "," allowedText)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
    set(checker ${PROJECT_SOURCE_DIR}/cmake/check-includes)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${checker} ${allowedText} ${files}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${checker} ${files}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name}_archive STATIC ${files} ${stamp})
    set_target_properties(${name}_archive PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name}_archive PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_archive PRIVATE ${layer_LIBRARIES})
    if(layer_HOT)
        target_compile_options(${name}_archive PRIVATE -O2)
        target_precompile_headers(${name}_archive REUSE_FROM hot_pch)
    else()
        target_precompile_headers(${name}_archive REUSE_FROM common_pch)
    endif()

    # Components register themselves, and often only scene data names them, so the linker must
    # keep every object of the archive.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE
        $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive> ${layer_USES})
    set_target_properties(${name} PROPERTIES EMBERLINE_ALLOWED_FOLDERS "${allowed}")
endfunction()
