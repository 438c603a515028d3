/*
 * Computes CRC-32 values, of one text at once or carried on in `_value` across successive updates.
 */
#include "api/codec/traditional_crc.h"

#include "engine/core/crypto.h"

namespace drevan::CRC32 {

int32_t TraditionalCRC::Compute(std::string_view data) {
    return static_cast<int32_t>(Crc32(data));
}

void TraditionalCRC::Update(std::string_view data) {
    if (!data.empty()) {
        _value = Crc32(data, _value);
    }
}

} // namespace drevan::CRC32
