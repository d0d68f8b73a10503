# Fuzz targets over the readers of bytes from outside: save files, JSON, zip archives, the replies of
# the time sources, the tables in both forms, the settings file and the preferences. They are built with
# the sanitizers, and the units that hold the readers are compiled with coverage for the fuzzer to steer
# by. `tools/check/fuzz.sh` runs them.
option(QUORIN_FUZZ "Build the fuzz targets" OFF)
if(NOT QUORIN_FUZZ)
    return()
endif()

foreach(folder IN ITEMS src_app src_config_loading src_config_schema src_core_io src_core_time src_engine_data
                       src_engine_storage src_save_files)
    # The precompiled header was built without coverage, and the compiler refuses to mix the two; these units
    # read the stable sort's workaround themselves.
    set_source_files_properties(${PROJECT_BINARY_DIR}/units/game/${folder}.cpp TARGET_DIRECTORY game
        PROPERTIES COMPILE_OPTIONS "-fsanitize=fuzzer-no-link;-include;engine/base/StableSortWorkaround.h"
                   SKIP_PRECOMPILE_HEADERS ON)
endforeach()

add_custom_target(fuzzers)
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/fuzz/*.cpp)
foreach(source IN LISTS fuzz_sources)
    cmake_path(GET source STEM name)
    add_executable(fuzz_${name} ${source})
    target_link_libraries(fuzz_${name} PRIVATE game)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer-no-link)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz_${name})
endforeach()
