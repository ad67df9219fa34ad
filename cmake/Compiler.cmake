# Language level, warnings, sanitizers, and what keeps a rebuild short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# -O1 is plenty for game logic and compiles much faster; the hot layers ask for -O2 themselves.
# The two warnings switched off misfire inside g++ 12's own std::string and std::optional.
# Only the fuzzer is built with another compiler, whose warnings do not stop it.
add_compile_options(-O1 -g1 -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers
    "$<IF:$<CXX_COMPILER_ID:GNU>,-Wno-restrict;-Wno-maybe-uninitialized,-Wno-error>")
add_link_options(-pthread -fuse-ld=mold)

if(EMBERLINE_SANITIZE)
    add_compile_options(-fsanitize=${EMBERLINE_SANITIZE} -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${EMBERLINE_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what ccache needs
    # to accept precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A target that only holds a precompiled header, for others to reuse. The header lists system
# headers alone, so that no change to our own code invalidates it.
function(emberline_precompiled_header name)
    set(stub ${PROJECT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "")
    add_library(${name} OBJECT ${stub})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(EMBERLINE_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint>
    <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span> <stdexcept> <string>
    <string_view> <typeindex> <unordered_map> <utility> <variant> <vector> <fmt/format.h>
    <glm/glm.hpp>)
emberline_precompiled_header(common_pch ${EMBERLINE_COMMON_HEADERS})
emberline_precompiled_header(hot_pch ${EMBERLINE_COMMON_HEADERS})
target_compile_options(hot_pch PRIVATE -O2)

# The programs load the library "simple_uuid" by name: the run path finds it beside them in the
# build tree, and in their own folder of libraries once installed. It is an old-style run path,
# which also holds for a library that the program opens itself: under a sanitizer, the opening
# call comes from the sanitizer's library, which the newer kind would not cover.
set(CMAKE_BUILD_RPATH "$ORIGIN")
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib/emberline")
add_link_options(-Wl,--disable-new-dtags)
