#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "pack/cast/art_source.h"

namespace drevan::pack {

/// An sRGB colour. A glowing one takes no shade.
struct Paint {
    glm::vec3 color{1};
    bool glows = false;

    Paint Darker() const;
    Paint Lighter() const;
    std::string Hex() const;
};

/// Named colours. A name or "#rrggbb" may be followed by `-` (a step darker), `+` (lighter) and `*` (glowing).
class Palette {
public:
    std::optional<Paint> Find(std::string_view name) const;
    Paint Get(std::string_view name, const Phrase& where) const;

    void Set(const std::string& name, Paint paint) { _paints[name] = paint; }
    /// Takes every option of the phrase as name=colour.
    void SetAll(const Phrase& phrase);

private:
    std::map<std::string, Paint, std::less<>> _paints;
};

} // namespace drevan::pack
