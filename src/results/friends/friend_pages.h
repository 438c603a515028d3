#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/friend.h"
#include "units/party/friend_data.h"
#include "units/status/display_chara_status.h"

namespace drevan {

class AllAlphaAnimation;
class AlphaAnimation;
class Button;
class EquipAttachmentArea;
class InputField;
class ScrollManager;
class Text;
class Toggle;

/// The tabs of the friend screen: friends, requests received, requests sent and the search, with a badge on the
/// received tab.
class FriendHeader : public Component {
public:
    using ChangeMode = Callback<void(TransitMode, bool)>;

    void SetData(ChangeMode changeModeCallback) { _changeMode = std::move(changeModeCallback); }
    void ChangeToggle(TransitMode mode);
    void ChangeBadge(bool isBadge);
    void OnModeChange(int modeIndex);
    void Open() { object().SetActive(true); }
    void Close() { object().SetActive(false); }
    void OnDestroy() override;

    ChangeMode _changeMode;

private:
    COMPONENT(FriendHeader, Component);

    Ref<Toggle> _friendToggle;
    Ref<Toggle> _aqpporovalToggle;
    Ref<Toggle> _requestToggle;
    Ref<Toggle> _searchToggle;
    Ref<SceneObject> _aqpporovalBadge;
};

/// What a friend row shows of its player: name, rank, last visit, the leader unit and the row's action.
class FriendListItemInfo : public Component {
public:
    void SetFriendData(std::shared_ptr<FriendData> data, TransitMode friendMode,
                       Callback<void(std::shared_ptr<FriendData>)> onSelect);
    void SetLeaderUnit(const std::shared_ptr<FriendData>& data);
    void SetParamData(std::shared_ptr<FriendData> data, Callback<void(std::shared_ptr<FriendData>)> onSelect);
    void SetSelectData(std::shared_ptr<FriendData> data, Callback<void(std::shared_ptr<FriendData>)> onSelect);
    void OnSelectFriend();
    void Open() { object().SetActive(true); }
    void Close() { object().SetActive(false); }
    /// What a tap on the leader's icon does.
    void SetOnUnitTap(Callback<void()> onTap) { _onUnitTap = std::move(onTap); }

private:
    COMPONENT(FriendListItemInfo, Component);
    void SetNameAndRank();

    Ref<Text> _nameText;
    Ref<Text> _rankText;
    Ref<Text> _rateText;
    Ref<SceneObject> _buttonObj;
    Ref<Text> _buttonText;
    Ref<EquipAttachmentArea> _equipAttachmentArea;
    /// The leader unit's status panel; a tap on its icon opens the unit.
    DisplayCharaStatus _displayStatus;
    std::shared_ptr<FriendData> _data;
    Callback<void(std::shared_ptr<FriendData>)> _onSelect;
    Callback<void()> _onUnitTap;
};

/// One row of the friend lists.
class FriendListItem : public ScrollManagerItem {
public:
    using UnitCallback = Callback<void(std::shared_ptr<CharaParam>)>;

    void SetData(std::shared_ptr<FriendData> data, bool isChangeMode, TransitMode friendMode,
                 Callback<void(std::shared_ptr<FriendData>)> onSelect, UnitCallback onCharaDetail);
    void OnUnitDetail();

private:
    COMPONENT(FriendListItem, ScrollManagerItem);

    Ref<FriendListItemInfo> _friendInfo;
    std::shared_ptr<FriendData> _data;
    TransitMode _friendMode = transit::Friend_ListManager;
    UnitCallback _onCharaDetail;
};

/// The list page: friends, requests received or requests sent, filtered and sorted, with the count and the sort
/// button.
class FriendListManager : public HomeUIBase {
public:
    using Select = Callback<void(std::shared_ptr<FriendData>)>;

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override;
    std::string titleTextTag() const override { return "HO_TEA_FRD_01"; }

    void SetFriendData(const FriendDataList& data, TransitMode mode, bool isInit,
                       FriendListItem::UnitCallback onCharaDetailCallback, Select onSelectCallback,
                       Select onSecondSelectCallback, Callback<void()> openDialogCallback,
                       Callback<void()> onBackCallback, Callback<void()> onAllRejectCallback);
    void SetData(const FriendDataList& data, TransitMode mode, bool isInit,
                 FriendListItem::UnitCallback onCharaDetailCallback, Select onSelectCallback,
                 Callback<void()> openDialogCallback, Callback<void()> onBackCallback,
                 Callback<void()> onAllRejectCallback);
    void CreateItems(Select onSelect, FriendListItem::UnitCallback onCharaDetailCallback, TransitMode mode,
                     bool isInit);
    void UpdateEmpty(const FriendDataList& viewData, TransitMode mode);
    void OnClickBack() { BackKeyClose(); }
    void OnOpenDialog();
    /// The decline-all button: what the host gave for it.
    void OnAllReject();
    void OnLateFrame() override;

    /// The key of the empty list's text.
    static std::string EmptyTextKey(int filter, TransitMode mode);

private:
    COMPONENT(FriendListManager, HomeUIBase);
    void SetSortCaption();

    Ref<ScrollManager> _scrollManager;
    Ref<FriendListItem> _itemTemplate;
    Ref<SceneObject> _content;
    Ref<Text> _sortButtonText;
    Ref<SceneObject> _friendNumObj;
    Ref<Text> _friendNumText;
    Ref<Text> _emptyText;
    /// Declines every request received; shown on that list while it has any.
    Ref<SceneObject> _allRejectButtonObj;
    FriendDataList _data;
    std::vector<Ref<FriendListItem>> _items;
    bool _hasList = false;
    int _selectId = -1;
    Callback<void()> _openDialogCallback;
    Callback<void()> _onAllRejectCallback;
};

/// The search page: the player's own id to share, and a twelve-digit id to look for.
class FriendSearchManager : public HomeUIBase {
public:
    static constexpr int USER_ID_DIGIT = 12;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Friend_FriendSearch; }
    std::string titleTextTag() const override { return "HO_TEA_FRD_01"; }
    void BackKeyClose() override;

    void SetData(const std::string& userID, Callback<void(int64_t)> onSearch);
    void OnEndInputText(const std::string& text);
    void OnSearchStart();
    void OnIdCopy();
    /// The id that a text names: twelve decimal digits, the first not 0.
    static std::optional<int64_t> ParseUserId(const std::string& text);

private:
    COMPONENT(FriendSearchManager, HomeUIBase);

    Ref<InputField> _inputField;
    Ref<Text> _playerIDText;
    Ref<Text> _userIdText;
    Ref<Button> _searchButton;
    Ref<AlphaAnimation> _searchButtonAnim;
    Callback<void(int64_t)> _onSearch;
};

/// One player found by the search, with the friend request and the favourite mark.
class FriendDetail : public HomeUIBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Friend_FriendDetail; }
    std::string titleTextTag() const override { return "HO_TEA_FRD_01"; }
    void BackKeyClose() override;

    void SetData(std::shared_ptr<FriendData> data, TransitMode friendMode, Callback<void()> onBackCallback,
                 Callback<void()> onSelectCallback, FriendListItem::UnitCallback onDetailCallback);
    void InitSetData(Callback<void(int64_t)> removeCallback, Callback<void(int64_t)> requestCallback);
    void ItemCreate(FriendListItem::UnitCallback onDetailCallback);
    void OnClickBack() { BackKeyClose(); }
    void OnClickSelect();
    void OnClickRequest();
    void OnClickFavorite();
    /// Favourites are kept by the low 32 bits of the id.
    static int64_t FavoriteKey(int64_t userId);

private:
    COMPONENT(FriendDetail, HomeUIBase);

    Ref<Text> _userIdText;
    Ref<AllAlphaAnimation> _friendReleaseAnim;
    Ref<FriendListItem> _friendItem;
    Ref<SceneObject> _friendRequestbuttonObj;
    std::shared_ptr<FriendData> _data;
    TransitMode _friendMode = transit::Friend_FriendSearch;
    Callback<void()> _onSelectCallback;
    Callback<void(int64_t)> _requestCallback;
};

} // namespace drevan
