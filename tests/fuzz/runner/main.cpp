// Runs one of the fuzz targets compiled into this program under libFuzzer:
//
//     fuzz NAME [libFuzzer options] [corpus folders]
//     fuzz --list
//
// Every target lives in one program, so that the ordinary build links a single fuzzer and `./check` can run them all.

#include "engine/core/log.h"
#include "fuzz/runner/fuzz_target.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const uint8_t* data, size_t size));

namespace drevan::fuzz {
namespace {

std::map<std::string, Target, std::less<>>& Targets() {
    static std::map<std::string, Target, std::less<>> targets;
    return targets;
}

Target chosen = nullptr;

int RunOne(const uint8_t* data, size_t size) {
    chosen(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

} // namespace

Registration::Registration(std::string_view file, Target target) {
    Targets().emplace(file.substr(0, file.rfind('.')), target);
}

} // namespace drevan::fuzz

int main(int argc, char** argv) {
    using namespace drevan::fuzz;
    const std::string_view name = argc > 1 ? argv[1] : "";
    const auto found = Targets().find(name);
    if (found == Targets().end()) {
        if (name != "--list") {
            std::fprintf(stderr, "usage: %s NAME [libFuzzer options] [corpus folders]; the targets are:\n", argv[0]);
        }
        for (const auto& [targetName, target] : Targets()) {
            std::printf("%s\n", targetName.c_str());
        }
        return name == "--list" ? 0 : 2;
    }
    chosen = found->second;
    // What the readers log of damaged input would drown libFuzzer's own report.
    drevan::Log::SetSink([](drevan::Log::Level, std::string_view) {});
    // libFuzzer keeps what it finds in the first corpus folder, which must exist.
    for (int i = 2; i < argc; ++i) {
        if (argv[i][0] != '-') {
            std::error_code ignored;
            std::filesystem::create_directories(argv[i], ignored);
            break;
        }
    }
    // The name is not libFuzzer's: the program's own path stands in its place.
    std::vector<char*> arguments(argv + 1, argv + argc);
    arguments[0] = argv[0];
    arguments.push_back(nullptr);
    int count = argc - 1;
    char** values = arguments.data();
    return LLVMFuzzerRunDriver(&count, &values, RunOne);
}
