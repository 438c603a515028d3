#include "assets/loaders/sprites.h"

#include "engine/ui/image.h"
#include "shell/shared_objects_managers.h"

namespace drevan {

void SpriteLoader::operator()(const std::string& spriteName, const SpriteCallback& callback) const {
    ManagerHub().atlasManager->GetSprite(atlas, spriteName, callback);
}

void SpriteLoader::operator()(const std::string& spriteName, const Ref<Image>& image) const {
    image->SetSprite((*this)(spriteName));
}

std::shared_ptr<Sprite> SpriteLoader::operator()(const std::string& spriteName) const {
    std::shared_ptr<Sprite> answer;
    (*this)(spriteName, [&answer](std::shared_ptr<Sprite> sprite) { answer = std::move(sprite); });
    return answer;
}

} // namespace drevan
