pkg_check_modules(Svg REQUIRED librsvg-2.0)

# pack's code apart from main, for the tests to link too.
add_library(packing OBJECT)
quorin_add_sources(packing tools FOLDER pack EXCLUDE "^pack/main/")
target_include_directories(packing SYSTEM PRIVATE ${Svg_INCLUDE_DIRS})
target_link_libraries(packing PUBLIC dependencies ${Svg_LINK_LIBRARIES})
add_dependencies(packing rows) # Its table checks include the generated row structs.

# It links the game, because templates are checked by building them from the real components.
add_executable(pack)
quorin_add_sources(pack tools FOLDER pack/main)
target_link_libraries(pack PRIVATE game packing)

# Packs content folders into OUTPUT, beside the programs. It runs with every build; pack itself finds
# out what has changed. The watched folders hold the code that decides what pack writes.
function(quorin_add_content target output)
    add_custom_target(${target} ALL
        COMMAND pack --output ${PROJECT_BINARY_DIR}/${output}
                --watch tools/pack --watch src/engine/assets --watch src/config --watch src/core/language ${ARGN}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Packing ${output}"
        VERBATIM)
endfunction()

quorin_add_content(content data --allow-missing-art content)
quorin_add_content(test_content testdata content tests/content)
add_dependencies(test_content content)
