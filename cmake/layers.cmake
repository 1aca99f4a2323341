# How the layers and the programs on top of them are put together.

set(RINGLIGHT_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# ringlight_layer(NAME <link arguments>): the library made of everything in src/NAME.
function(ringlight_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} PRIVATE ${RINGLIGHT_COMMON_HEADERS})
endfunction()

# ringlight_link_game(TARGET): links every layer whole, since components are found by name and not by a reference.
function(ringlight_link_game target)
    set(layers app minigames screens game services framework platform engine)
    target_link_libraries(${target} PRIVATE ${layers})
    string(REPLACE ";" "," layers "${layers}")
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${layers}")
    if(RINGLIGHT_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
    endif()
endfunction()
