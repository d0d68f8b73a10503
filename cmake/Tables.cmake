# Generates the row structs and the built-in descriptor from the table schema.
add_executable(rowgen tools/rowgen/RowGen.cpp)
target_link_libraries(rowgen PRIVATE dependencies)

set(schema ${PROJECT_SOURCE_DIR}/src/config/ProtoBufConfigData.proto)
# The files that it imports, a part of the game each.
set(schema_parts Common Cafe Progress Settings ESports Vip)
list(TRANSFORM schema_parts PREPEND ${PROJECT_SOURCE_DIR}/src/config/schema/)
list(TRANSFORM schema_parts APPEND .proto)
set(generated ${PROJECT_BINARY_DIR}/generated/config/schema)
add_custom_command(
    OUTPUT ${generated}/Rows.h ${generated}/Descriptor.inc ${generated}/TableNames.inc
    COMMAND rowgen ${schema} ${generated}
    DEPENDS rowgen ${schema} ${schema_parts}
    COMMENT "Generating the row structs")
add_custom_target(rows DEPENDS ${generated}/Rows.h ${generated}/Descriptor.inc ${generated}/TableNames.inc)
add_dependencies(game rows)
