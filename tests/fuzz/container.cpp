#include "data/codec/obfuscated_text.h"
#include "data/codec/string_table_format.h"
#include "fuzz/runner/fuzz_target.h"

/// Any bytes survive a round trip through the container, and reading them as one or as a string table at worst throws.
FUZZ_TARGET(bytes) {
    using namespace drevan;
    if (ObfuscatedText::DecodeToBin(ObfuscatedText::EncodeFromBin(bytes, bytes.size())) != bytes) {
        std::abort();
    }
    try {
        ObfuscatedText::Decode(bytes);
    } catch (const std::out_of_range&) {
    }
    try {
        StringTableFormat::Read(bytes);
    } catch (const std::runtime_error&) {
    }
}
