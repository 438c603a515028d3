#include "data/codec/obfuscated_text.h"
#include "data/codec/string_table_format.h"

/// Any bytes survive a round trip through the container, and reading them as one or as a string table at worst throws.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace drevan;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (ObfuscatedText::DecodeToBin(ObfuscatedText::EncodeFromBin(bytes, size)) != bytes) {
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
    return 0;
}
