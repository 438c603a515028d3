#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/registered_link.h"

namespace drevan {

class Image;

/// The sprites of the common atlas, which the ui's dialogs put on their buttons and windows. The ui holds no atlas:
/// the assets register the link (`CommonSpriteLink::Maker`) from their own source file.
class CommonSpriteLink {
public:
    using Maker = RegisteredLink<CommonSpriteLink>::Maker;

    /// Leaves the image as it is when none was registered.
    static void Load(const std::string& spriteName, const Ref<Image>& image) {
        if (CommonSpriteLink* link = RegisteredLink<CommonSpriteLink>::Get()) {
            link->LoadSprite(spriteName, image);
        }
    }

    virtual ~CommonSpriteLink() = default;
    /// Shows the sprite of that name, or none on a miss.
    virtual void LoadSprite(const std::string& spriteName, const Ref<Image>& image) = 0;
};

} // namespace drevan
