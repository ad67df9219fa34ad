# The system libraries, each as an imported target named PkgConfig::<name>.

find_package(PkgConfig REQUIRED)

foreach(module
        egl fmt fontconfig freetype2 glesv2 libcrypto libcurl libqrencode libsecret-1 openal sdl2
        SDL2_image theoradec ogg vorbisfile x11 yaml-cpp cpp-httplib libpng)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()

find_package(box2d REQUIRED)
