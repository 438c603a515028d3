#pragma once

#include "data/save/party_mode.h"
#include "engine/scene/component.h"
#include "party/widgets/party_view_mode.h"
#include "units/status/display_chara_status.h"
#include "units/status/display_equip_status.h"

#include <vector>

namespace drevan {

class Button;
class CharaParam;
class EquipAttachmentArea;
class Text;

/// One unit panel of a party card: its icon, AP badge, and the status, weapon or attachment area. A tap reports the
/// slot; a long press opens the unit's detail.
class PartyUnitItem : public Component {
public:
    using ClickCallback = Callback<void(int64_t unitId, int partyPos)>;

    /// The story look, as opposed to the invasion one.
    bool IsStory() const { return _partyMode == PartyMode::QuestSelect || _partyMode == PartyMode::QuestEdit; }
    /// The unit's icon on the card, which the swap dialog's slot covers.
    Ref<Button> iconButton() const { return _iconButton; }
    const std::shared_ptr<CharaParam>& data() const { return _data; }

    /// `data` may be null. A blind panel stands behind an empty front slot and takes no taps.
    void SetData(std::shared_ptr<CharaParam> data, int posIndex, PartyViewMode viewMode, PartyMode partyMode,
                 bool isBlind, ClickCallback onClick, Callback<void()> onFavorite);
    /// Shows the area of the view mode and hides the others.
    void UpdateViewStatus(PartyViewMode viewMode);
    /// Fills the area of that view mode with another unit, as a preview.
    void UpdateUnitViewArea(const std::shared_ptr<CharaParam>& param, PartyViewMode viewMode);
    /// Fills every area with the panel's own unit again.
    void InitInfoArea(PartyMode partyMode);
    void SetIconActive(bool isActive);
    /// -1 without a unit.
    int GetCharaId() const;

    void OnClick();
    void OnLongPress();

private:
    COMPONENT(PartyUnitItem, Component);
    void SetCharaStatus(const std::shared_ptr<CharaParam>& unit);
    void SetEquipStatus(const std::shared_ptr<CharaParam>& unit);
    void SetAttachment(const std::shared_ptr<CharaParam>& unit);
    void SetSpecialEffect(const std::shared_ptr<CharaParam>& unit);

    DisplayCharaStatus _displayStatus;
    Ref<SceneObject> _charaStatusObj;
    DisplayEquipStatus _displayEquip;
    Ref<Text> _equipArealevelText;
    Ref<SceneObject> _equipStatusObj;
    Ref<Text> _attachArealevelText;
    Ref<SceneObject> _attachmentArea;
    Ref<EquipAttachmentArea> _equipAttachmentArea;
    Ref<SceneObject> _storyWindowBgObj;
    Ref<SceneObject> _invasionWindowBgObj;
    Ref<Button> _iconButton;
    Ref<SceneObject> _blindObj;
    Ref<Text> _positionText;
    Ref<SceneObject> _apInfoObj;
    Ref<Text> _apInfoText;
    Ref<SceneObject> _specialEffectArea;

    std::shared_ptr<CharaParam> _data;
    PartyMode _partyMode = PartyMode::QuestSelect;
    /// Every text under the panel, gathered on first use.
    std::vector<Ref<Text>> _allTextList;
    int _posIndex = 0;
    ClickCallback _onClickUnit;
    Callback<void()> _onFavorite;
};

} // namespace drevan
