#pragma once

#include "ui/pages/modes/friend.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/ui_base.h"
#include "ui/pages/way_back.h"
#include "units/party/friend_data.h"

namespace drevan {

class FriendDetail;
class FriendFilterSortDialog;
class FriendHeader;
class FriendListManager;
class FriendSearchManager;
struct FriendListChanges;

/// The friend screen: loads the player's lists, makes the pages on first need, asks before every friend action, makes
/// the call and shows the lists again after it. Where the list's back leads, the page it was opened from, is kept on
/// the stack of screens across the friend's and the unit's pages.
class FriendManager : public UIBase, public WayBack {
public:
    NESTED_ENUM(FriendDialogMode, Request, RequestCancel, Accept, Reject, AllReject, Remove);
    NESTED_ENUM(FriendMode, Top, Apporoval, Request, Search, Partner, Detail, Max);

    static constexpr std::string_view FriendListManagerPath = "Prefabs/Home/Friend/FriendList";
    static constexpr std::string_view FriendHeaderPath = "Prefabs/Home/Friend/FriendHeader";
    static constexpr std::string_view FriendDetailPath = "Prefabs/Home/Friend/FriendDetail";
    static constexpr std::string_view FriendSearchManagerPath = "Prefabs/Home/Friend/FriendSearch";
    static constexpr std::string_view FriendFilterSortDialogPath = "Prefabs/Home/Friend/FriendSortDialog";

    FriendManager();

    void Open() override;
    void Close() override;
    bool isOnTransitMode(TransitMode mode) const override;
    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    void OnItemView() override;
    void OnItemNotView() override;

    void CreateFirstPage();
    void InitRequest();
    void Init();
    void ChangeMode(TransitMode mode, bool isReload);
    void OnModeChange(int modeIndex);
    void OpenFilterDialog();
    void SelectUnit(std::shared_ptr<CharaParam> unit);
    void SelectFriend(std::shared_ptr<FriendData> data);
    void OnClickBack();

    void OpenFriendRemoveConfirmDialog(std::shared_ptr<FriendData> data);
    void OpenFriendRequestCancelConfirmDialog(std::shared_ptr<FriendData> data);
    void OpenAcceptConfirmDialog(std::shared_ptr<FriendData> data);
    void OpenRejectConfirmDialog(std::shared_ptr<FriendData> data);
    void OpenAllRejectConfirmDialog();
    /// At the limit of sent requests only the warning shows.
    void OpenFriendReqestConfirmDialog(int64_t userId);
    /// 0 is yes, 1 no, 2 the left button of the three-button dialog.
    void OnClickConfirmDialog(int index);

    void OpenRemoveFinishDialog() { OpenNotice("HO_TEA_FRD_06"); }
    void OpenFriendRequestCancelDialog() { OpenNotice("HO_TEA_FRD_16"); }
    void OpenAcceptFinishDialog() { OpenNotice("HO_TEA_FRD_18"); }
    void OpenRejectFinishDialog() { OpenNotice("HO_TEA_FRD_20"); }
    void OpenAllRejectFinishDialog() { OpenNotice("HO_TEA_FRD_22"); }
    void OpenFriendReqestFinishDialog() { OpenNotice("HO_TEA_FRD_24"); }
    void OpenFriendReqestWarrningDialog() { OpenNotice("HO_TEA_FRD_25"); }

    void RequestGetFriendList();
    void RequestFriendRequest(int64_t userId);
    void RequestFriendCancel(std::shared_ptr<FriendData> data);
    void RequestFriendAccept(std::shared_ptr<FriendData> data);
    void RequestFriendReject(std::shared_ptr<FriendData> data);
    void RequestFriendAllReject();
    void RequestFriendRemove(int64_t userId);
    void RequestFriendSearch(int64_t userId);

    Ref<SceneObject> ChildObj();
    void CreateOtherPage(TransitMode mode);
    Ref<SceneObject> CreateUIPage(std::string_view path, bool isFirst);

private:
    COMPONENT(FriendManager, UIBase);
    void OpenNotice(std::string_view messageKey);
    void OpenConfirm(FriendDialogMode mode, std::string_view titleKey, std::string_view messageKey);
    /// After a changing call: the player's lists in use, the received badge, and the page shown again with a notice.
    void AfterChange(const FriendListChanges& changes, TransitMode page, void (FriendManager::*notice)());
    void UpdateBadge();

    Ref<FriendListManager> _listManager;
    Ref<FriendSearchManager> _searchManager;
    Ref<FriendFilterSortDialog> _friendDialog;
    Ref<FriendDetail> _friendDetail;
    Ref<FriendHeader> _friendHeader;
    bool _isFirstCreate = false;
    TransitMode _mode = transit::Friend_ListManager;
    FriendDialogMode _dialogMode = FriendDialogMode::Request;
    std::shared_ptr<FriendData> _selectFriend;
    int64_t _serachUserId = 0;
    std::shared_ptr<UserFriendListData> _friendDatas;
    Ref<SceneObject> _childObj;
};

} // namespace drevan
