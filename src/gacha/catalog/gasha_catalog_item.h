#pragma once

#include "gacha/gasha_data.h"
#include "ui/lists/scroll_manager_item.h"

namespace drevan {

class Image;
class RawImage;
class Text;
class Texture;

/// One gacha of the catalog: its banner, closing date, kind and, during an event, its text picture.
class GashaCatalogItem : public ScrollManagerItem {
public:
    static constexpr std::string_view TypeTextureBaseName = "badge_gasha_{0:D2}";

    void SetData(std::shared_ptr<GashaData> data, std::shared_ptr<Texture> pickupTexture,
                 Callback<void(int)> selectCallback);
    void OnClick();

    const std::shared_ptr<GashaData>& data() const { return _data; }

private:
    COMPONENT(GashaCatalogItem, ScrollManagerItem);

    Ref<RawImage> _bannerImage;
    Ref<SceneObject> _periodObj;
    Ref<Text> _periodText;
    Ref<SceneObject> _frameAnim;
    Ref<Image> _typeImage;
    Ref<Text> _typeText;
    Ref<RawImage> _pickupImage;
    std::shared_ptr<GashaData> _data;
    std::shared_ptr<Texture> _pickupTexture;
    Callback<void(int)> _selectCallback;
};

} // namespace drevan
