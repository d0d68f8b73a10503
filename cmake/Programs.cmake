add_executable(quorin)
quorin_add_sources(quorin src FOLDER app/main)
target_link_libraries(quorin PRIVATE game)
add_dependencies(quorin content)
# The version a player reads, and the whole number that the update check compares: `--version` and the
# settings popup both show them.
set(QUORIN_VERSION_CODE 100)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Version.h
    CONTENT "#pragma once\n\n#define QUORIN_VERSION \"${PROJECT_VERSION}\"\n#define QUORIN_VERSION_CODE \"${QUORIN_VERSION_CODE}\"\n")

# playtest's code apart from main, for the tests to drive the game with too.
add_library(driving OBJECT)
quorin_add_sources(driving tools FOLDER playtest EXCLUDE "^playtest/main/")
target_link_libraries(driving PUBLIC dependencies)
add_dependencies(driving rows) # Its verbs include the generated row structs.

add_executable(playtest)
quorin_add_sources(playtest tools FOLDER playtest/main)
target_link_libraries(playtest PRIVATE game driving)
add_dependencies(playtest test_content)

add_executable(bench)
quorin_add_sources(bench tools FOLDER bench EXCLUDE "^bench/window/")
target_link_libraries(bench PRIVATE game driving)
add_dependencies(bench content)

# The real window under a display, against a bare one and a peer: see docs/MEASURES.md.
add_executable(window_bench)
quorin_add_sources(window_bench tools FOLDER bench/window)
# Its watch on the display reads pictures through memory shared with the display.
pkg_check_modules(SharedPictures REQUIRED IMPORTED_TARGET xext)
target_link_libraries(window_bench PRIVATE game driving PkgConfig::SharedPictures)
# Its wings' scenes begin from the rich game of the random-play tests.
target_compile_definitions(window_bench PRIVATE QUORIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(window_bench content)

# A newcomer's first hour by the real mouse in a real window: see docs/FIRST_HOUR.md.
add_executable(first_hour)
quorin_add_sources(first_hour tools FOLDER firsthour)
target_link_libraries(first_hour PRIVATE game driving)
add_dependencies(first_hour content)
