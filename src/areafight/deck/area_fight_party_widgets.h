#pragma once

#include "data/save/party_mode.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/page_snap.h"
#include "units/party/area_fight_party_data.h"
#include "units/status/display_chara_status.h"

#include <map>

namespace drevan {

class Badge;
class Button;
class Text;
struct SelectPartyUnit;

/// An up mark for a value that supporters raise, a down mark for one they lower.
class AreaFightRankChange : public Component {
public:
    void SetData(int64_t value);

private:
    COMPONENT(AreaFightRankChange, Component);

    Ref<SceneObject> _rankUpObj;
    Ref<SceneObject> _rankDownObj;
};

/// One legion of a deck card: its leader with what the supporters bring, the two supporters, and whether they raise
/// or lower the leader's speeds and range.
class AreaFightPartyUnitItem : public Component {
public:
    using LeaderClick = Callback<void(int64_t, int)>;
    using SupportClick = Callback<void(int64_t, int, int)>;

    void SetData(const AreaFightParty& data, int posIndex, int viewMode, PartyMode partyMode, bool isBlind,
                 LeaderClick onClick, SupportClick onSupportClick, Callback<void()> onFavorite);
    void UpdateViewStatus(int viewMode);
    void SetIconActive(bool isActive);
    /// Draws that legion in place of the panel's own.
    void UpdateUnitIcon(const AreaFightParty& party);
    void InitInfoArea(PartyMode partyMode);
    void UpdateUnitViewArea(const AreaFightParty& param, int viewMode);
    /// The panel's own leader with `supporter` in the slot `supportIndex` (1 or 2).
    void UpdateUnitViewArea(std::shared_ptr<AreaFightSupportParam> supporter, int viewMode, int supportIndex);
    const AreaFightParty& data() const { return _data; }
    /// The leader's icon on the card, and a supporter's (slot 0 or 1), which the swap dialog's slots cover.
    Ref<Button> iconButton() const { return _iconButton; }
    Ref<Button> supportIconButton(size_t slot) const {
        return slot < _supportIconButton.size() ? _supportIconButton[slot] : nullptr;
    }

    void OnClick();
    void OnClickSupporterLeft() { OnClickSupporter(0); }
    void OnClickSupporterRight() { OnClickSupporter(1); }
    void OnLongPress();
    void OnLongSupporterLeft() { OnLongSupporter(0); }
    void OnLongSupporterRight() { OnLongSupporter(1); }

    /// Party-scene look (black texts) rather than the invasion's.
    static bool IsStory(PartyMode mode);

private:
    COMPONENT(AreaFightPartyUnitItem, Component);
    void InitUI(bool isBlind);
    void OnClickSupporter(int slot);
    void OnLongSupporter(int slot);
    void ShowDetail(std::shared_ptr<CharaParamBase> unit);

    DisplayCharaStatus _leaderDisplayStatus;
    std::vector<DisplayCharaStatus> _supportDisplayStatus;
    Ref<SceneObject> _page01Obj;
    Ref<SceneObject> _page02Obj;
    Ref<SceneObject> _page03Obj;
    Ref<SceneObject> _page04Obj;
    Ref<AreaFightRankChange> _atkSpeedRankChange;
    Ref<AreaFightRankChange> _moveSpeedRankChange;
    Ref<AreaFightRankChange> _rangeRankChange;
    Ref<AreaFightRankChange> _skillChargeRankChange;
    Ref<SceneObject> _storyWindowBgObj;
    Ref<SceneObject> _invasionWindowBgObj;
    Ref<Button> _iconButton;
    Ref<SceneObject> _blindObj;
    std::vector<Ref<Button>> _supportIconButton;
    std::vector<Ref<SceneObject>> _supportBlindObj;
    std::vector<Ref<SceneObject>> _supportEmptyObj;
    std::vector<Ref<SceneObject>> _specialEffectBadges;

    AreaFightParty _data;
    PartyMode _partyMode = PartyMode::AreaFightEdit;
    std::vector<Ref<Text>> _allTextList;
    int _posIndex = 1;
    int _viewMode = 2;
    LeaderClick _onClickLeaderUnit;
    SupportClick _onClickSupporterLeftUnit;
    SupportClick _onClickSupporterRightUnit;
    Callback<void()> _onFavorite;
};

/// The card of one area-fight deck: its six legions, front row over back row.
class AreaFightPartyItem : public Component {
public:
    NESTED_ENUM(ViewMode, Level = 1, BaseStatus, RankStatus, Other);
    using SelectCallback = Callback<void(SelectPartyUnit)>;

    void SetData(std::shared_ptr<AreaFightPartyData> data, int index, PartyMode partyMode, ViewMode viewMode,
                 SelectCallback onSelectUnit, Callback<void()> onFavorite);
    void ChangeViewMode(ViewMode viewMode);
    void SetActiveUnitIconAll(bool isActive);
    /// None for a number that is not a position.
    Ref<AreaFightPartyUnitItem> GetUnitItem(int partyPos) const;
    /// Ends every preview.
    void InitUnitIcon();
    void UpdateUnitIcon(const AreaFightParty& param, ViewMode viewMode, int index);
    void UpdateUnitIcon(std::shared_ptr<AreaFightSupportParam> param, ViewMode viewMode, int index, int supportIndex);
    void SelectUnit(int64_t unitID, int partyPos);
    void SelectSupportUnit(int64_t unitID, int partyPos, int posType);
    const std::shared_ptr<AreaFightPartyData>& data() const { return _data; }

private:
    COMPONENT(AreaFightPartyItem, Component);
    void InitEffect();
    void SetUnitIcon(const Ref<AreaFightPartyUnitItem>& unitIcon, int index);

    std::vector<Ref<AreaFightPartyUnitItem>> _unitIcons;
    Ref<SceneObject> _storyUiObjects;
    Ref<SceneObject> _invasionUiObjects;

    std::shared_ptr<AreaFightPartyData> _data;
    PartyMode _partyMode = PartyMode::AreaFightEdit;
    std::map<int, Ref<AreaFightPartyUnitItem>> _itemDic;
    int _index = 0;
    ViewMode _viewMode = ViewMode::BaseStatus;
    SelectCallback _selectUnitCallback;
    Callback<void()> _onFavoriteCallback;
};

using AreaFightPartyDataPtr = std::shared_ptr<AreaFightPartyData>;

class AreaFightPartyInfiniteScrollItem : public InfiniteScrollItem<AreaFightPartyDataPtr> {
public:
    Ref<AreaFightPartyItem> Item() const { return _partyItem; }
    void SetData(int index, PartyMode partyMode, AreaFightPartyItem::ViewMode viewMode,
                 AreaFightPartyItem::SelectCallback onSelectUnit, Callback<void()> onFavorite,
                 Callback<void(Ref<AreaFightPartyItem>)> onUpdate);
    void UpdateContent(const AreaFightPartyDataPtr& data, Callback<void(int)> onClick,
                       Callback<void(AreaFightPartyDataPtr)> onClickData) override;
    void SetActiveUnitIcons(bool isActive);

private:
    COMPONENT(AreaFightPartyInfiniteScrollItem, InfiniteScrollItem<AreaFightPartyDataPtr>);

    Ref<AreaFightPartyItem> _partyItem;
    int _index = 0;
    PartyMode _partyMode = PartyMode::AreaFightEdit;
    AreaFightPartyItem::ViewMode _viewMode = AreaFightPartyItem::ViewMode::BaseStatus;
    AreaFightPartyItem::SelectCallback _onSelectUnit;
    Callback<void()> _onFavorite;
    Callback<void(Ref<AreaFightPartyItem>)> _onUpdate;
};

/// The area-fight decks as cards, one a page: a drag that comes to rest turns at most one page, and only when it went
/// further than `_scrollDistance`.
class AreaFightPartyInfiniteScroll : public InfiniteScroll<AreaFightPartyDataPtr> {
public:
    /// Replaces the entries at each index, appends beyond the end and keeps those beyond the new array.
    void SetData(const std::vector<AreaFightPartyDataPtr>& datas);
    void SetDataCatalog(const std::vector<AreaFightPartyDataPtr>& datas, int selectIndex, PartyMode partyMode,
                        AreaFightPartyItem::ViewMode viewMode, AreaFightPartyItem::SelectCallback onSelectUnit,
                        Callback<void()> onFavorite, Callback<void(Ref<AreaFightPartyItem>)> onUpdate,
                        Callback<void(int)> onMoveFinish, Callback<void(int)> onMoveUpdate);
    void SetActiveUnitIcons(bool isActive);
    /// The card that shows the deck numbered `partyIndex + 1`.
    Ref<AreaFightPartyItem> GetPartyItem(int partyIndex) const;
    void RefreshItems();

    void OnFrame() override;

private:
    COMPONENT(AreaFightPartyInfiniteScroll, InfiniteScroll<AreaFightPartyDataPtr>);

    float _scrollDistance = 80;
    PageSnap _snap;
};

} // namespace drevan
