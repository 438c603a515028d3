#pragma once

#include <cstdint>
#include <string_view>

namespace drevan::CRC32 {

/// A running CRC-32, the checksum of a posted form.
class TraditionalCRC {
public:
    /// The checksum's 32 bits as a signed number.
    static int32_t Compute(std::string_view data);

    void Init() { _value = 0; }
    void Update(std::string_view data);
    void UpdateByte(char byte) { Update({&byte, 1}); }
    uint32_t value() const { return _value; }

private:
    uint32_t _value = 0;
};

} // namespace drevan::CRC32
