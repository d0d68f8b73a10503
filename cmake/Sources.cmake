file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/units/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/units/precompiled.cpp)
target_link_libraries(precompiled PRIVATE dependencies)
target_precompile_headers(precompiled PRIVATE
    <engine/base/StableSortWorkaround.h>
    <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional>
    <list> <map> <memory> <mutex> <numeric> <optional> <ranges> <set> <span> <sstream> <string> <thread>
    <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# Without the precompiled header (CMAKE_DISABLE_PRECOMPILE_HEADERS, which lets a checkout in another folder share
# the compiler cache's work) the workaround is still read before all else.
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_compile_options(dependencies INTERFACE "SHELL:-include engine/base/StableSortWorkaround.h")
endif()

# Adds the sources under ROOT (src, tools or tests), or under one FOLDER of it, to a target.
# Each folder is compiled as one unit, which parses its shared headers once instead of once per file.
function(quorin_add_sources target root)
    cmake_parse_arguments(arg "" "FOLDER;EXCLUDE" "" ${ARGN})
    set(base ${PROJECT_SOURCE_DIR}/${root})
    cmake_path(APPEND base ${arg_FOLDER} "*.cpp" OUTPUT_VARIABLE pattern)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${base} ${pattern})
    if(arg_EXCLUDE)
        list(FILTER files EXCLUDE REGEX ${arg_EXCLUDE})
    endif()

    set(folders "")
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${root}/${folder}" folder)
        if(NOT DEFINED bytes_${folder})
            set(bytes_${folder} 0)
            list(APPEND folders ${folder})
        endif()
        file(SIZE ${base}/${file} bytes)
        math(EXPR bytes_${folder} "${bytes_${folder}} + ${bytes}")
        string(APPEND includes_${folder} "#include \"${file}\"\n")
    endforeach()

    # The largest units first: ninja starts what is ready in the order it is listed, and a long unit started
    # last would end the build alone while the other cores wait.
    set(by_size "")
    foreach(folder IN LISTS folders)
        list(APPEND by_size "${bytes_${folder}} ${folder}")
    endforeach()
    list(SORT by_size COMPARE NATURAL ORDER DESCENDING)
    list(TRANSFORM by_size REPLACE "^[0-9]+ " "" OUTPUT_VARIABLE folders)

    foreach(folder IN LISTS folders)
        set(unit ${PROJECT_BINARY_DIR}/units/${target}/${folder}.cpp)
        file(CONFIGURE OUTPUT ${unit} CONTENT "${includes_${folder}}")
        target_sources(${target} PRIVATE ${unit})
    endforeach()
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
