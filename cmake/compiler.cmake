# Language, warnings and everything that keeps rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

option(WARNINGS_AS_ERRORS "Stop the build at a warning" ON)
set(SANITIZERS "" CACHE STRING "A list for -fsanitize=, such as address,undefined")

# Prices are float products, so a fused multiply-add would change what the player pays.
add_compile_options(-ffp-contract=off)
# GCC 12 raises -Wrestrict inside std::string for correct code.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)
if(WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(SANITIZERS)
    add_compile_options(-O1 -g1 -fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
    add_link_options(-fsanitize=${SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and these allowances let checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # Left to fork, it may still hold a tool open when the build runs it.
    add_link_options(-fuse-ld=mold -Wl,--no-fork)
endif()
add_link_options(-Wl,--as-needed)
# Thin archives only list their objects, so changing one file doesn't copy hundreds.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

set(COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# Sets `out` to every C++ source below the given folders.
function(sources_in out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${out} ${found} PARENT_SCOPE)
endfunction()
