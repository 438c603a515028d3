#pragma once

#include "engine/scene/component.h"
#include "gacha/gasha_data.h"

namespace drevan {

class AttachmentData;
class AttachmentIcon;
class Image;
class ScaleAnimation;
class TemplateCreate;
class Text;

/// One gacha of a switcher: its picture, an event marker, its name and a badge while the gacha is new to the player.
class GashaChangeItem : public Component {
public:
    void Setup(Callback<void(int)> callback, std::shared_ptr<GashaData> data, bool selected);
    void SetSelect(bool selected);
    void SetupBadge();
    bool CheckBadgeCondition1() const { return _data && _data->isDone == 0; }
    void OnChangeGasha();

private:
    COMPONENT(GashaChangeItem, Component);

    Ref<Image> _image;
    Ref<SceneObject> _eventObj;
    Ref<Text> _titleText;
    Ref<SceneObject> _badgeObj;
    Callback<void(int)> _callback;
    int _no = 0;
    std::shared_ptr<GashaData> _data;
};

/// One attachment that a gacha offers: its name, what it does, its rarity and its icon as the picture book shows it.
class GashaTopAttachmentItem : public Component {
public:
    void SetData(std::shared_ptr<AttachmentData> attachment);

private:
    COMPONENT(GashaTopAttachmentItem, Component);

    Ref<Text> _abilityText;
    Ref<Text> _nameText;
    Ref<Image> _rarityImage;
    Ref<TemplateCreate> _iconHolder;
    Ref<AttachmentIcon> _attachmentIcon;
};

} // namespace drevan
