/*
 * Overwrites a file with reproducible damage, each call starting a new generator from a fixed
 * seed.
 */
#include "support/damaged_files.h"

#include "engine/core/files.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace drevan {
namespace {

/// The same numbers in every run.
struct Noise {
    std::uint32_t state;
    std::uint32_t Next() { return state = state * 1'664'525 + 1'013'904'223; }
};

} // namespace

void ChangeBytes(const std::filesystem::path& file) {
    constexpr std::size_t kKept = 32;
    std::string bytes = ReadFile(file);
    if (bytes.size() <= kKept) {
        throw std::runtime_error(file.string() + " holds nothing to damage");
    }
    Noise noise{1};
    for (int change = 0; change < 50; ++change) {
        // In a file of 40 bytes the remainder is 0 to 7, so the places are 32 to 39; with nothing
        // past kKept it would divide by zero, hence the check above.
        bytes[kKept + noise.Next() % (bytes.size() - kKept)] ^= 0x5a;
    }
    WriteFileAtomic(file, bytes);
}

void FillWithNoise(const std::filesystem::path& file) {
    std::string bytes(8192, '\0');
    Noise noise{7};
    for (char& byte : bytes) {
        // The low bits of such a generator repeat quickly, so the top byte is used.
        byte = char(noise.Next() >> 24);
    }
    WriteFileAtomic(file, bytes);
}

} // namespace drevan
