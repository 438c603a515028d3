#pragma once

#include <string>
#include <string_view>

namespace drevan {

/// The 128 bits that name one version of an archive. All zero is no hash.
class ContentHash {
public:
    /// From 32 hexadecimal digits; any other text gives no hash.
    static ContentHash Parse(std::string_view text);

    /// Always 32 lower-case hexadecimal digits, so it is safe as a file name.
    const std::string& text() const { return _text; }
    bool valid() const { return *this != ContentHash(); }
    bool operator==(const ContentHash&) const = default;

private:
    std::string _text = std::string(32, '0');
};

} // namespace drevan
