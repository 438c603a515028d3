# Unit tests, the journey driver and its journeys, benchmarks and fuzz targets.

enable_testing()
include(GoogleTest)

drevan_sources(support_sources tests/support)
drevan_objects(test-support PCH tests SOURCES ${support_sources} INCLUDES tests LIBRARIES engine-libraries)

# GoogleTest's own main() is used unless tests/support has one.
function(drevan_unit_tests name)
    drevan_parse_target_arguments(${ARGN})
    drevan_program(${name} PCH tests SOURCES ${arg_SOURCES} INCLUDES tests tools
        LIBRARIES ${arg_LIBRARIES} engine test-support engine-libraries sandbox-libraries gmock_main gmock gtest)
    if(TARGET ${name})
        # A suite named Timed... measures how long something takes, so it runs alone, where other tests running
        # beside it cannot lengthen what it measures.
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER -Timed*
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES TIMEOUT 300 LABELS unit)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER Timed*
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES TIMEOUT 300 LABELS unit RUN_SERIAL TRUE)
    endif()
endfunction()

drevan_sources(engine_test_sources tests/engine)
drevan_sources(game_test_sources tests EXCLUDE "^tests/(engine|support|tools|driver|fuzz)/")
drevan_sources(tool_test_sources tests/tools)
drevan_unit_tests(engine-tests SOURCES ${engine_test_sources})
drevan_unit_tests(game-tests SOURCES ${game_test_sources} LIBRARIES codecs ${game_layers})
drevan_unit_tests(tool-tests SOURCES ${tool_test_sources} LIBRARIES codecs pack sandbox pack-libraries)
drevan_needs(game-tests drevan-sandbox content)
drevan_needs(tool-tests drevan-sandbox content)

drevan_sources(driver_sources tests/driver EXCLUDE "^tests/driver/main\\.cpp$")
list(APPEND driver_sources tests/support/sandbox_process.cpp tests/support/packed_layouts.cpp
    tests/support/damaged_files.cpp)
drevan_program(drevan-drive PCH json MAIN tests/driver/main.cpp SOURCES ${driver_sources} INCLUDES tests
    LIBRARIES ${client_objects} engine-libraries sandbox-libraries)
drevan_needs(drevan-drive drevan-sandbox content)
drevan_needs(engine-tests content)

if(TARGET drevan)
    add_test(NAME launch-without-content
        COMMAND ${PROJECT_SOURCE_DIR}/tests/app/launch_without_content.sh $<TARGET_FILE:drevan>)
    add_test(NAME desktop-session COMMAND ${PROJECT_SOURCE_DIR}/tests/app/desktop_session.sh $<TARGET_FILE:drevan>)
    set_tests_properties(desktop-session PROPERTIES LABELS unit TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()

# A release build leaves the developer tools out; a build that has them proves it on its own sources.
if(TARGET drevan AND NOT DREVAN_FLAGS MATCHES "NDEBUG")
    add_test(NAME devtools-release-lock COMMAND ${PROJECT_SOURCE_DIR}/tests/devtools/release_lock.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(devtools-release-lock PROPERTIES LABELS unit)
endif()

if(TARGET drevan-drive)
    add_test(NAME driver COMMAND ${PROJECT_SOURCE_DIR}/tests/driver/self_test.sh $<TARGET_FILE:drevan-drive>)
    set_tests_properties(driver PROPERTIES TIMEOUT 600 LABELS journey COST 10)
    file(GLOB_RECURSE journeys CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/journeys
        ${PROJECT_SOURCE_DIR}/tests/journeys/*.journey)
    foreach(journey IN LISTS journeys)
        string(REGEX REPLACE "\\.journey$" "" name journey/${journey})
        add_test(NAME ${name} COMMAND drevan-drive tests/journeys/${journey} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/journeys/${journey})
        # "# timeout: SECONDS" gives a long journey more than the usual ten minutes (the sanitizers and a busy machine
        # slow a journey many times over); it then also starts first.
        file(STRINGS ${PROJECT_SOURCE_DIR}/tests/journeys/${journey} timeout REGEX "^# timeout: *[0-9]+")
        if(timeout)
            string(REGEX REPLACE "^# timeout: *([0-9]+).*" "\\1" timeout "${timeout}")
            set(cost 100)
        else()
            set(timeout 600)
            set(cost 10)
        endif()
        # The cost makes ctest start them before the quick tests.
        # A journey that this machine cannot play (a disk of its own needs the right to mount) exits with 77: skipped.
        set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} LABELS journey COST ${cost} SKIP_RETURN_CODE 77)
        # "# languages: en ja" plays it once more in Japanese, as <name>.ja.
        file(STRINGS ${PROJECT_SOURCE_DIR}/tests/journeys/${journey} languages REGEX "^# languages:.* ja")
        if(languages)
            add_test(NAME ${name}.ja COMMAND drevan-drive --language ja tests/journeys/${journey}
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
            set_tests_properties(${name}.ja PROPERTIES TIMEOUT ${timeout} LABELS journey COST ${cost}
                SKIP_RETURN_CODE 77)
        endif()
    endforeach()
endif()

drevan_sources(benchmark_sources bench)
list(APPEND benchmark_sources tests/data/master/master_data_fixture.cpp)
drevan_program(benchmarks PCH common OPTIMISED ON_DEMAND SOURCES ${benchmark_sources} INCLUDES bench tests
    LIBRARIES ${client_objects} engine-libraries benchmark_main benchmark gmock gtest)

# Every tests/fuzz/<name>.cpp is a target of the `fuzz` program, and tests/fuzz/sandbox/<name>.cpp one of `fuzz-sandbox`:
# the sandbox's code and the client's are never linked together. Each target is also a ctest that runs it for a few
# seconds over its corpus in tests/fuzz/corpus/<name>/, keeping what it finds in the build. Only the sanitize preset
# gives them coverage, and with it the guidance that makes a long run worthwhile (scripts/fuzz).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer_no_main-x86_64.a
    OUTPUT_VARIABLE fuzzer_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
set(DREVAN_FUZZ_SECONDS 3 CACHE STRING "How long ./check runs each fuzz target")
function(drevan_fuzzer program folder)
    drevan_sources(targets ${folder})
    list(FILTER targets INCLUDE REGEX "^${folder}/[^/]+\\.cpp$")
    drevan_program(${program} PCH common MAIN tests/fuzz/runner/main.cpp SOURCES ${targets} INCLUDES tests tools
        LIBRARIES ${ARGN} ${fuzzer_runtime})
    foreach(target IN LISTS targets)
        cmake_path(GET target STEM name)
        set(finds ${PROJECT_BINARY_DIR}/fuzz/${name})
        add_test(NAME fuzz/${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            COMMAND ${program} ${name} -max_total_time=${DREVAN_FUZZ_SECONDS} -keep_seed=1 -print_final_stats=0
                    -artifact_prefix=${finds}/ ${finds}/corpus tests/fuzz/corpus/${name})
        set_tests_properties(fuzz/${name} PROPERTIES TIMEOUT 120 LABELS fuzz)
    endforeach()
endfunction()
drevan_fuzzer(fuzz tests/fuzz ${client_objects})
drevan_fuzzer(fuzz-sandbox tests/fuzz/sandbox engine codecs sandbox sandbox-libraries)
# The master tables and the sandbox's accounts come from the packed content.
drevan_needs(fuzz content)
drevan_needs(fuzz-sandbox content)
