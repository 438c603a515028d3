# Precompiled headers that ccache can share between checkouts, which CMake's own cannot be. They hold system headers
# only, and live outside the checkout under a name hashed from everything that went into them.

file(GLOB pch_headers ${CMAKE_CURRENT_LIST_DIR}/pch/*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pch_headers})

# One header of each package that goes in: an upgrade changes its date, and so the name.
file(GLOB pch_witnesses /usr/include/c++/*/vector /usr/include/stdio.h /usr/include/linux/version.h
    /usr/include/glm/glm.hpp /usr/include/fmt/core.h /usr/include/gtest/gtest.h /usr/include/nlohmann/json.hpp
    /usr/include/httplib.h /usr/include/openssl/opensslv.h)
set(pch_system "${CMAKE_CXX_COMPILER} ${CMAKE_CXX_COMPILER_VERSION}")
foreach(witness IN LISTS pch_witnesses CMAKE_CXX_COMPILER)
    file(TIMESTAMP ${witness} date UTC)
    string(APPEND pch_system " ${date}")
endforeach()

# Each kind is the files of cmake/pch that it joins.
set(pch_kind_common common)
set(pch_kind_json common json)
set(pch_kind_tests common json tests)

# Sets `out` to the precompiled header of that kind and optimisation, making it if no checkout has yet.
function(drevan_precompiled_header out kind optimisation)
    set(text "")
    foreach(piece IN LISTS pch_kind_${kind})
        file(READ ${PROJECT_SOURCE_DIR}/cmake/pch/${piece}.h piece_text)
        string(APPEND text "${piece_text}")
    endforeach()
    separate_arguments(outer_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    set(flags ${outer_flags} ${DREVAN_COMPILE_FLAGS} ${optimisation})
    string(SHA1 hash "${pch_system} ${flags} ${text}")
    set(header ${DREVAN_BUILD_CACHE}/${kind}-${hash}.h)

    file(MAKE_DIRECTORY ${DREVAN_BUILD_CACHE})
    file(LOCK ${header}.lock GUARD FUNCTION)
    if(NOT EXISTS ${header}.pch)
        message(STATUS "Precompiling the ${kind} headers (${optimisation})")
        file(WRITE ${header} "${text}")
        execute_process(
            COMMAND ${CMAKE_CXX_COMPILER} ${flags} -Xclang -fno-pch-timestamp -fpch-instantiate-templates
                    -x c++-header ${header} -o ${header}.part
            WORKING_DIRECTORY ${DREVAN_BUILD_CACHE}
            COMMAND_ERROR_IS_FATAL ANY)
        file(WRITE ${header}.pch.sum ${hash})
        file(RENAME ${header}.part ${header}.pch)
    endif()
    # Configures again, and so makes it again, when somebody has emptied the cache.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header}.pch)
    set(${out} ${header}.pch PARENT_SCOPE)
endfunction()
