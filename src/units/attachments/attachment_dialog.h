#pragma once

#include "ui/dialogs/dialog_base.h"
#include "units/items/item_data.h"

#include <functional>

namespace drevan {

class AttachmentData;
class AttachmentIcon;
class CharaParamBase;
class ItemIcon;
class TemplateCreate;
class Text;

/// The detail of an attachment, of an item, or of a unit's skill: an icon, a name and what it does.
class AttachmentDialog : public DialogBase {
public:
    NESTED_ENUM(DetailMode, PlayerAttachment = 1, EquipAttachment, GashaResult, PictureBook, Resonance);

    void Open() override;
    void Close() override;
    void onClickClose() override;
    bool IsOpen() const { return object().active(); }

    void SetData(std::shared_ptr<AttachmentData> attachment, Callback<void()> onBack, DetailMode mode);
    void SetItemData(const std::optional<ItemData>& data, bool isOpenDrop);
    void SetSkillLevelUpData(std::shared_ptr<CharaParamBase> unit, Callback<void()> onBack);
    void InitResonance(DetailMode /*mode*/) {}

    /// Where the item drops.
    void OnDropInfo();
    /// The formation that the attachment's formation ability grants.
    void OnFormationInfo();
    /// Shows a formation by its id, read-only. The area fight, which owns formations and their dialog, sets it;
    /// without it the formation button stays hidden.
    static std::function<void(int formationId)>& FormationOpener();
    void OnChangeFavorite();

private:
    COMPONENT(AttachmentDialog, DialogBase);
    void ShowItemIcon(const ItemData& data, bool isOpenDrop);
    void SetTitle(const std::string& title);
    /// Shows the attachment's icon, the item's or neither: the column of icons is as tall as the one shown.
    void ShowIcons(bool attachment, bool item);
    /// Shows the drop spots' button and the formation's, or not, and the row of both with nothing in it.
    void ShowInfoButtons(bool drop, bool formation);
    /// The formation that the attachment's ability grants, or 0.
    int FormationId() const;

    Ref<Text> _titleText;
    /// The title's line, hidden with an empty title.
    Ref<SceneObject> _headerObj;
    Ref<Text> _nameText;
    Ref<Text> _detailText;
    Ref<TemplateCreate> _attachmentIconCreate;
    Ref<TemplateCreate> _itemIconCreate;
    Ref<SceneObject> _dropInfoObj;
    Ref<SceneObject> _formationInfoObj;
    /// The row of those two buttons, so that it takes no room when both are hidden.
    Ref<SceneObject> _infoRowObj;

    Ref<AttachmentIcon> _attachmentIcon;
    Ref<ItemIcon> _itemIcon;
    std::shared_ptr<AttachmentData> _attachment;
    std::optional<ItemData> _item;
    Callback<void()> _onBack;
};

} // namespace drevan
