add_executable(quorin)
quorin_add_sources(quorin src FOLDER app/main)
target_link_libraries(quorin PRIVATE game)
add_dependencies(quorin content)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Version.h
    CONTENT "#pragma once\n\n#define QUORIN_VERSION \"${PROJECT_VERSION}\"\n")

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
quorin_add_sources(bench tools FOLDER bench)
target_link_libraries(bench PRIVATE game driving)
add_dependencies(bench content)
