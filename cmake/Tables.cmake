# Generates the row structs and the built-in descriptor from the table schema.
add_executable(rowgen tools/rowgen/RowGen.cpp)
target_link_libraries(rowgen PRIVATE dependencies)

set(schema ${PROJECT_SOURCE_DIR}/src/config/ProtoBufConfigData.proto)
set(generated ${PROJECT_BINARY_DIR}/generated/config/schema)
add_custom_command(
    OUTPUT ${generated}/Rows.h ${generated}/Descriptor.inc ${generated}/TableNames.inc
    COMMAND rowgen ${schema} ${generated}
    DEPENDS rowgen ${schema}
    COMMENT "Generating the row structs")
add_custom_target(rows DEPENDS ${generated}/Rows.h ${generated}/Descriptor.inc ${generated}/TableNames.inc)
add_dependencies(game rows)
