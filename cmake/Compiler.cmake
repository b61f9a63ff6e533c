if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Castellune needs clang 19 or later: Debian 12's g++ miscompiles the game's coroutines. "
                      "Run ./play or ./test, or configure with: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# The standard library of Debian 12 trips over its own deprecations in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# Contraction would make the same play differ between processors.
add_compile_options(-ffp-contract=off)
# Lets ccache reuse what was built with a precompiled header.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
# The build id is what support reports call the build.
add_link_options(-fuse-ld=lld LINKER:--build-id=md5)

# Sets `variable` to every source file below the given folders.
function(sources_below variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${files} PARENT_SCOPE)
endfunction()
