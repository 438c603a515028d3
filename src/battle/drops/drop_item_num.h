#pragma once

#include "engine/scene/component.h"

namespace drevan {

class BattleManager;
class BattleUI;
class Image;
class ItemData;
class Text;

/// The count that a dropped item shows on the battle screen, pinned where the drop lies on the field.
class DropItemNum : public Component {
public:
    void SetData(const ItemData& item, Vec3 position, Ref<BattleManager> manager, Ref<BattleUI> battleUI);
    void DestroyUI() { Destroy(object()); }

private:
    COMPONENT(DropItemNum, Component);
    void OnFrame() override;
    void Place();

    Ref<Image> _itemImage;
    Ref<Text> _itemNumText;
    Vec3 _position{0};
    Ref<UiRect> _rect;
    Ref<BattleManager> _manager;
};

} // namespace drevan
