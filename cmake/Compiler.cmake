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
