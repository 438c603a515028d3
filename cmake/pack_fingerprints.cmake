# Run as a script with SOURCE and OUTPUT. Writes a digest of the code behind each folder of tools/pack, which is part of
# the key under which the packer caches what that folder's converters made.

cmake_minimum_required(VERSION 3.25)

function(gather folder)
    if(folder IN_LIST seen)
        return()
    endif()
    list(APPEND seen ${folder})
    file(GLOB_RECURSE found ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
    list(APPEND files ${found})
    foreach(file IN LISTS found)
        file(STRINGS ${file} includes REGEX "^#include \"")
        foreach(line IN LISTS includes)
            if(line MATCHES "\"(pack/[^/]+)/")
                gather(tools/${CMAKE_MATCH_1})
            elseif(line MATCHES "\"([^/]+/codec)/")
                gather(src/${CMAKE_MATCH_1})
            endif()
        endforeach()
    endforeach()
    return(PROPAGATE seen files)
endfunction()

function(add_fingerprint name)
    set(digests "")
    foreach(file IN LISTS ARGN)
        file(SHA256 ${file} digest)
        string(APPEND digests ${digest})
    endforeach()
    string(SHA256 digest "${digests}")
    string(APPEND rows "        {\"${name}\", \"${digest}\"},\n")
    return(PROPAGATE rows)
endfunction()

set(pack ${SOURCE}/tools/pack)
file(GLOB own ${pack}/*.h ${pack}/*.cpp)
add_fingerprint("" ${own})

file(GLOB entries RELATIVE ${pack} ${pack}/*)
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${pack}/${entry})
        set(seen "")
        set(files ${pack}/conversion.cpp ${pack}/options.cpp ${pack}/text.cpp)
        gather(tools/pack/${entry})
        add_fingerprint(${entry} ${files})
    endif()
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [=[
#include "pack/fingerprint.h"

std::string_view drevan::pack::FingerprintOf(std::string_view folder) {
    constexpr std::string_view rows[][2] = {
@rows@    };
    for (const auto& row : rows) {
        if (row[0] == folder) {
            return row[1];
        }
    }
    return {};
}
]=])
