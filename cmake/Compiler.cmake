# GCC 12 destroys temporaries inside co_await twice and does not hand *this to a coroutine's promise.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Quorin needs Clang 19 or newer. Configure with a preset: cmake --preset dev")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Werror -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-missing-field-initializers
    -ffp-contract=off                     # Single precision rounding is part of the game's rules.
    "SHELL:-Xclang -fno-pch-timestamp")   # Lets ccache reuse what was built on the precompiled header.
add_link_options(-fuse-ld=mold)

# ccache serves nothing built on a precompiled header unless told that the header's defines and times may
# be overlooked, which the build says itself rather than leave to each machine's ccache settings. The base
# folder lets a second checkout of the project reuse the first's work.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
