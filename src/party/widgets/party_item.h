#pragma once

#include "data/save/party_mode.h"
#include "party/widgets/party_view_mode.h"
#include "ui/lists/scroll_manager_item.h"

#include <map>
#include <memory>

namespace drevan {

class CharaParam;
class PartyData;
class PartyUnitItem;
struct SelectPartyUnit;

/// The card of one deck: six unit panels laid out as the deck stands, front row over back row.
class PartyItem : public ScrollManagerItem {
public:
    using ViewMode = PartyViewMode;
    using SelectCallback = Callback<void(SelectPartyUnit)>;

    /// `index` is the deck's place in the list.
    void SetData(std::shared_ptr<PartyData> data, int index, PartyMode partyMode, ViewMode viewMode,
                 SelectCallback onSelectUnit, Callback<void()> onFavorite);
    /// Every panel shows that area; the card keeps the view mode it was set up with.
    void ChangeViewMode(ViewMode viewMode);
    void SetActiveUnitIconAll(bool isActive);
    Ref<PartyUnitItem> GetUnitItem(int partyPos) const;
    /// -1 when the slot is empty.
    int GetCharaId(int partyPos) const;
    /// Every panel shows its own unit again, after a preview.
    void InitUnitIcon();
    /// The panel at `index` previews `param` in the area of `viewMode`.
    void UpdateUnitIcon(const std::shared_ptr<CharaParam>& param, ViewMode viewMode, int index);
    void SelectUnit(int64_t unitID, int partyPos);

    const std::shared_ptr<PartyData>& data() const { return _data; }

private:
    COMPONENT(PartyItem, ScrollManagerItem);
    void SetUnitIcon(int partyPos);

    Ref<PartyUnitItem> _unitIconLeader;
    Ref<PartyUnitItem> _unitIconLeft;
    Ref<PartyUnitItem> _unitIconRight;
    Ref<PartyUnitItem> _unitIconSubLeader;
    Ref<PartyUnitItem> _unitIconSubLeft;
    Ref<PartyUnitItem> _unitIconSubRight;
    Ref<SceneObject> _storyUiObjects;
    Ref<SceneObject> _invasionUiObjects;

    std::shared_ptr<PartyData> _data;
    PartyMode _partyMode = PartyMode::QuestSelect;
    int _index = 0;
    ViewMode _viewMode = ViewMode::CharaStatus;
    /// From position (1 to 6) to panel.
    std::map<int, Ref<PartyUnitItem>> _itemDic;
    SelectCallback _selectUnitCallback;
    Callback<void()> _onFavoriteCallback;
};

} // namespace drevan
