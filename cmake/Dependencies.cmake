find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    fmt sdl2 SDL2_image SDL2_mixer x11 freetype2 harfbuzz icu-uc
    protobuf yaml-cpp sqlite3 libcrypto libzip libcurl pugixml libzstd)
find_file(QUORIN_FONT_FILE NotoSansCJK-Bold.ttc REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/noto noto-cjk)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/FontFile.h
    CONTENT "#pragma once\n#define QUORIN_FONT_FILE \"${QUORIN_FONT_FILE}\"\n")

# What every target is compiled with. The precompiled header is only valid under the same flags.
add_library(dependencies INTERFACE)
target_include_directories(dependencies INTERFACE src tools tests ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(dependencies INTERFACE PkgConfig::Libraries Threads::Threads)
target_link_options(dependencies INTERFACE LINKER:--as-needed)
