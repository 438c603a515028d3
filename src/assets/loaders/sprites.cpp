/*
 * Passes requests for sprites on to the hub's atlas manager. The callback form does the asking,
 * the form that returns a sprite wraps it, and the one that fills an image uses that in turn.
 */
#include "assets/loaders/sprites.h"

#include "engine/ui/image.h"
#include "shell/shared_objects_managers.h"
#include "ui/widgets/common_sprite_link.h"

namespace drevan {
namespace {

/// Gives the ui's dialogs the sprites of the hub's common atlas.
class AtlasCommonSpriteLink final : public CommonSpriteLink {
public:
    void LoadSprite(const std::string& spriteName, const Ref<Image>& image) override {
        LoadCommonSprite(spriteName, image);
    }
};

const CommonSpriteLink::Maker commonSprites{
    []() -> std::unique_ptr<CommonSpriteLink> { return std::make_unique<AtlasCommonSpriteLink>(); }};

} // namespace

void SpriteLoader::operator()(const std::string& spriteName, const SpriteCallback& callback) const {
    ManagerHub().atlasManager->GetSprite(atlas, spriteName, callback);
}

void SpriteLoader::operator()(const std::string& spriteName, const Ref<Image>& image) const {
    // A miss sets null, so the image loses the sprite it had.
    image->SetSprite((*this)(spriteName));
}

std::shared_ptr<Sprite> SpriteLoader::operator()(const std::string& spriteName) const {
    // The callback writes to this local by reference, which works only because the manager answers
    // before the call returns.
    std::shared_ptr<Sprite> answer;
    (*this)(spriteName, [&answer](std::shared_ptr<Sprite> sprite) { answer = std::move(sprite); });
    return answer;
}

} // namespace drevan
