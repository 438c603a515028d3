# The system libraries, in one bundle for each layer. packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)

# Takes only folders and libraries from pkg-config: its macros and -pthread would not fit the precompiled headers.
function(drevan_libraries name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PACKAGES;PLAIN")
    pkg_check_modules(${name} REQUIRED QUIET ${arg_PACKAGES})
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${${name}_LIBRARIES} ${arg_PLAIN})
endfunction()

drevan_libraries(engine-libraries
    PACKAGES sdl2 x11 SDL2_mixer glesv2 egl freetype2 harfbuzz libpng libjpeg tinygltf bullet fmt libcurl libcrypto pugixml sqlite3
             libzip zlib
    PLAIN mcrypt litehtml gumbo)
# The window's watch answers the GL driver's size queries in place of Xlib when the X connection is gone
# (src/engine/render/gl/x11_window_watch.cpp): the driver, loaded at run time, finds it only among the exported symbols.
target_link_options(engine-libraries INTERFACE LINKER:--export-dynamic-symbol=XGetGeometry)
drevan_libraries(pack-libraries PACKAGES librsvg-2.0 cairo freetype2 vorbisenc vorbisfile vorbis ogg)
drevan_libraries(sandbox-libraries PACKAGES cpp-httplib openssl)
