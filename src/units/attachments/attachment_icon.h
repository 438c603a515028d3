#pragma once

#include "ui/lists/scroll_manager_item.h"

#include <memory>

namespace drevan {

class AbilityInfo;
class AttachmentData;
class Button;
class ConditionalAbilityIcon;
class Image;
class RawImage;
class Sprite;
class Text;

/// One attachment as a cell: its icon in a frame of its rarity, its bonus, and the marks of the list it stands in.
class AttachmentIcon : public ScrollManagerItem {
public:
    NESTED_ENUM(ViewMode, PlayerAttachment = 1, GashaResult, PicutreBook);

    using Attachment = std::shared_ptr<AttachmentData>;
    using ClickCallback = Callback<void(Attachment, int)>;
    using IconCallback = Callback<void(Ref<AttachmentIcon>)>;
    using LongPressCallback = Callback<void(Attachment)>;

    /// The bonus of a status-upper attachment as a short text; empty for none, and for an ability.
    static std::string GetValue(const AttachmentData& data);

    void Init();
    void SetData(int index, Attachment data, bool isSelect, ClickCallback onClickCallback,
                 LongPressCallback onLongPressCallback, ViewMode mode);
    void SetData(int index, Attachment data, ClickCallback onClickCallback, LongPressCallback onLongPressCallback);
    void SetData(int index, Attachment data, bool isSelect, IconCallback onClickCallback,
                 LongPressCallback onLongPressCallback);
    /// The form of the weapon's slots: no bonus, NEW marker, star or set button.
    void SetData(int index, Attachment data, ClickCallback onClickCallback);
    /// The form of the detail dialog and of the formation screens.
    void SeDetailtDialogData(Attachment data);
    void SetAbilityData(int abilityID);
    void SetAbilityData(std::shared_ptr<const AbilityInfo> ability);
    void PictureBookSetData(Attachment data, ClickCallback onClickCallback);
    void EmptySetData(ClickCallback onClickCallback);

    void SetBlind(bool isBlind);
    void SelectEnabled(bool enabled);
    void AllSetSelectEnable(bool enabled);
    /// An index beyond the sprites shows the first.
    void SetSelectNumber(int index);
    void ResetSelectNumber();
    void ChangeFavorite(bool favorite);

    const Attachment& attachment() const { return _data; }
    int NumberIndex() const { return _numberIndex; }
    void SetOnClickCallback(ClickCallback callback) { _onClickCallback = std::move(callback); }
    /// The place that a tap reports.
    void SetIndex(int index) { _index = index; }
    void SetOnIconCallback(IconCallback callback) { _onIconCallback = std::move(callback); }
    void SetOnSetCallback(IconCallback callback) { _onSetCallback = std::move(callback); }

    void OnClick();
    void OnLongPress();
    void OnSetClick();
    void OnItemView() override;
    void OnItemNotView() override;

private:
    COMPONENT(AttachmentIcon, ScrollManagerItem);
    /// The icon, main and group, of an attachment row; the frame is the caller's.
    void ShowIcons(const std::string& main, const std::string& sub, int rarity);
    void HideListMarks();

    Ref<SceneObject> _topObj;
    Ref<RawImage> _image;
    Ref<SceneObject> _removeObj;
    Ref<SceneObject> _selectImage;
    Ref<SceneObject> _valueObj;
    Ref<Text> _valueText;
    Ref<SceneObject> _newObj;
    Ref<SceneObject> _starObj;
    Ref<SceneObject> _numberObj;
    Ref<Text> _numberText;
    Ref<SceneObject> _emptyObj;
    Ref<Button> _iconButton;
    Color _blindColor = Color(0.45f, 0.47f, 0.55f, 1);
    Ref<Image> _frameImage;
    Ref<Image> _uniqueIconImage;
    Ref<Image> _groupFrameImage;
    Ref<RawImage> _groupIconImage;
    Ref<SceneObject> _setBtnObj;
    /// The selection number.
    Ref<Image> _valueImage;
    std::vector<std::shared_ptr<Sprite>> _numberSprite;
    Ref<ConditionalAbilityIcon> _conditionalAbilityIcon;

    int _index = 0;
    int _numberIndex = -1;
    ClickCallback _onClickCallback;
    IconCallback _onIconCallback;
    IconCallback _onSetCallback;
    LongPressCallback _onLongPressCallback;
    Attachment _data;
};

} // namespace drevan
