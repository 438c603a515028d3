#pragma once

#include <cstdint>
#include <string_view>

namespace drevan::fuzz {

using Target = void (*)(std::string_view bytes);

/// Makes a target known to the runner by the name of the file it is written in.
struct Registration {
    Registration(std::string_view file, Target target);
};

} // namespace drevan::fuzz

/// One fuzz target a file, named as the file is:
///
///     FUZZ_TARGET(bytes) { ReadTheFormat(bytes); }
///
/// Any bytes must leave it without a crash, a hang or an exception other than those the body catches.
#define FUZZ_TARGET(bytes)                                                                                             \
    static void RunFuzzTarget(std::string_view bytes);                                                                 \
    static const ::drevan::fuzz::Registration fuzzRegistration(__FILE_NAME__, RunFuzzTarget);                          \
    static void RunFuzzTarget(std::string_view bytes)
