#pragma once

#include "engine/core/service.h"
#include "engine/render/batch.h"
#include "engine/ui/text/glyph_atlas.h"

namespace drevan {

class Text;

/// Sets the captions of effects, so that a banner takes its words from the string table like any other text.
class Lettering : public Service {
public:
    /// White letters with a dark edge around the origin, at a font size of 1.
    struct Words {
        std::vector<BatchVertex> vertices;
        std::vector<uint32_t> indices;
        const Texture* texture = nullptr;
    };

    /// Words that would be wider than this are set smaller.
    static constexpr float kWidest = 7.5f;

    Lettering();

    /// The texture holds these words until the next call.
    Words Set(const std::string& key);

private:
    Ref<Text> _text;
    GlyphAtlas _atlas;
};

} // namespace drevan
