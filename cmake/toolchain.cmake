# The compiler, its flags, the linker and the compiler cache.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "Drevan is built with Clang 19 (cmake --preset dev). GCC 12 frees the captures of a lambda "
                        "twice when it stands in a co_await expression.")
elseif(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Drevan needs Clang 19 or later (cmake --preset dev).")
endif()

set(DREVAN_FLAGS "-gline-tables-only" CACHE STRING "Flags for compiling and linking everything")
set(DREVAN_OPTIMISE_HOT "-O1" CACHE STRING "Optimisation of the engine, the codecs and the packer")
set(DREVAN_OPTIMISE_REST "-O0" CACHE STRING "Optimisation of the game, the sandbox and the tests")

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# A precompiled header must be made with the very flags of its users, so they are all in this one list.
separate_arguments(preset_flags UNIX_COMMAND "${DREVAN_FLAGS}")
set(DREVAN_COMPILE_FLAGS
    -std=c++20 -ffp-contract=off ${preset_flags}
    -Wall -Wextra -Wshadow -Werror
    -Wno-deprecated-declarations # raised from inside the standard library's stable_sort
    -Wno-invalid-offsetof # schemas take the offsets of members of polymorphic classes
    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers -Wno-unused-parameter -Wno-mismatched-tags
    -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL
    # These decide the layout of httplib's classes, and must be those its library was built with.
    -DCPPHTTPLIB_OPENSSL_SUPPORT -DCPPHTTPLIB_ZLIB_SUPPORT -DCPPHTTPLIB_BROTLI_SUPPORT)
add_compile_options(${DREVAN_COMPILE_FLAGS})
set(CMAKE_ENABLE_EXPORTS ON) # So that a reported exception can name the functions it came through.
add_link_options(-fuse-ld=mold LINKER:--as-needed ${preset_flags})

if(DEFINED ENV{XDG_CACHE_HOME})
    set(user_cache $ENV{XDG_CACHE_HOME})
else()
    set(user_cache $ENV{HOME}/.cache)
endif()
set(DREVAN_BUILD_CACHE ${user_cache}/drevan-build CACHE PATH "Where checkouts share their precompiled headers")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=20G
        CCACHE_DEPEND=1 # a miss does not run the preprocessor first
        CCACHE_PCH_EXTSUM=1 # hash the small .sum file in place of the precompiled header
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()
