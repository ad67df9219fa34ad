# Read by cpack before it makes a package. Without dpkg-shlibdeps, CPack would still make the
# Debian package, quietly, with none of the libraries that the program needs among its
# dependencies: a package that installs and then cannot start.

# A program is one that may be run, as CPack itself looks for it.
cmake_policy(SET CMP0109 NEW)

if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(dpkgShlibdeps dpkg-shlibdeps)
    if(NOT dpkgShlibdeps)
        message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps to find the libraries that "
            "the game depends on: install dpkg-dev and file, the [package] section of "
            "packages.txt.")
    endif()
endif()
