# The system's libraries, each as a target named PkgConfig::<name>.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(library
        CLI11 alsa benchmark cairo cpp-httplib egl fmt freetype2 glesv2 gmock_main harfbuzz icu-i18n icu-uc libcrypto
        libcurl libexif libjpeg libpng librsvg-2.0 libssl sdl2 SDL2_mixer spdlog sqlite3 x11 yaml-cpp zlib)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()
