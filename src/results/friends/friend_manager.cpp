/*
 * Runs the friend screen: builds its pages, fetches the player's lists and switches between lists,
 * search, detail and filter dialog. Entering calls CreateFirstPage and then InitRequest, whose
 * answer is stored before Init wires the callbacks and ChangeMode shows the friends. A page's
 * button opens a confirmation, OnClickConfirmDialog picks the call by `_dialogMode`, and
 * AfterChange merges the answer, reloads a list and shows a notice. `_mode`, `_selectFriend` and
 * `_dialogMode` carry the state between these steps, so each must be set before the step that
 * reads it.
 */
#include "results/friends/friend_manager.h"

#include "api/login/login.h"
#include "api/user_auth_info.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/ui_rect.h"
#include "results/friends/friend_calls.h"
#include "results/friends/friend_filter_sort_dialog.h"
#include "results/friends/friend_pages.h"
#include "shell/header/marquee.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects_player.h"
#include "story/quests/home_info.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "units/detail/unit_detail_mode.h"
#include "units/detail/unit_pages.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(FriendManager, HANDLERS(OnModeChange, OpenAllRejectConfirmDialog));

namespace {

using namespace transit;

/// Runs `then` once the login check has passed; otherwise nothing happens.
void AfterLogin(Callback<void()> then) {
    // `then` is captured by copy, because the parameter is gone once this function returns and the
    // result may come later.
    QvApi::Boot_Login([then](BootLoginResultCode result, const std::vector<std::string>&) {
        if (result == BootLoginResultCode::Ok) {
            then();
        }
    });
}

PageNavigator& Host() {
    return PageNavigator::Instance();
}

} // namespace

void FriendManager::Open() {
    Super::Open();
    // The pages take the back key.
    IsBackKeyEnable = false;
}

void FriendManager::Close() {
    Super::Close();
}

FriendManager::FriendManager() : WayBack(Friend_ListManager, Home_HomeTop) {}

bool FriendManager::isOnTransitMode(TransitMode mode) const {
    // Compares by order, so the friend modes have to stay together in the enumeration, with the
    // list first and the sort dialog last. A mode placed between them counts as a friend page.
    return mode >= Friend_ListManager && mode <= Friend_FriendSortDialog;
}

void FriendManager::OnItemView() {
    Super::OnItemView();
    // The pages hang under the first child, so switching that one object shows or hides them all
    // while the manager's own object is left alone.
    if (const auto child = ChildObj()) {
        child->SetActive(true);
    }
}

void FriendManager::OnItemNotView() {
    Super::OnItemNotView();
    if (const auto child = ChildObj()) {
        child->SetActive(false);
    }
}

// Finds the first child on first use and keeps it. Without children it gives null and looks again
// at the next call.
Ref<SceneObject> FriendManager::ChildObj() {
    if (!_childObj && object().childCount() > 0) {
        _childObj = object().child(0);
    }
    return _childObj;
}

// Builds a page under the child object and stretches it over its parent. A missing template throws
// instead of giving null, so callers can use the result at once. `isFirst` puts the page ahead of
// its siblings, as the list and the search are; the header, the detail and the dialog stay behind
// them in the order.
Ref<SceneObject> FriendManager::CreateUIPage(std::string_view path, bool isFirst) {
    const auto layout = Resources::Load<ObjectTemplate>(path);
    if (!layout) {
        throw Fault("there is no friend page " + std::string(path));
    }
    const Ref<SceneObject> page = layout->Instantiate(ChildObj());
    if (isFirst) {
        page->MakeFirstSibling();
    }
    page->rect()->Fill();
    page->SetLocalScale(Vec3(1));
    page->SetLocalPosition(Vec3(0));
    return page;
}

// Builds the header, the list and the detail once. The flag is set only at the end and each page
// has its own test, so if a template is missing and the call throws, the next call goes on with
// the pages not yet built. The header is not added to the navigator: this class opens and closes
// it by hand.
void FriendManager::CreateFirstPage() {
    if (_isFirstCreate) {
        return;
    }
    if (!_friendHeader) {
        _friendHeader = CreateUIPage(FriendHeaderPath, false)->GetComponent<FriendHeader>();
    }
    if (!_listManager) {
        _listManager = CreateUIPage(FriendListManagerPath, true)->GetComponent<FriendListManager>();
        Host().AddPage(_listManager);
    }
    if (!_friendDetail) {
        _friendDetail = CreateUIPage(FriendDetailPath, false)->GetComponent<FriendDetail>();
        Host().AddPage(_friendDetail);
    }
    _isFirstCreate = true;
}

// Search and filter dialog are put off until one of them is wanted; either mode then builds both.
// Other modes build nothing.
void FriendManager::CreateOtherPage(TransitMode mode) {
    if (mode != Friend_FriendSearch && mode != Friend_FriendSortDialog) {
        return;
    }
    if (!_searchManager) {
        _searchManager = CreateUIPage(FriendSearchManagerPath, true)->GetComponent<FriendSearchManager>();
        Host().AddPage(_searchManager);
    }
    if (!_friendDialog) {
        _friendDialog = CreateUIPage(FriendFilterSortDialogPath, false)->GetComponent<FriendFilterSortDialog>();
        Host().AddPage(_friendDialog);
    }
}

void FriendManager::InitRequest() {
    // Read now and captured by value, because later changes of page would alter what the navigator
    // gives. The way back leads to this page however many friend pages are visited in between.
    const TransitMode from = Host().previousTransitMode();
    OpenWayBack([from](TransitMode) { return from; });
    // The friends are no button of the footer: none is lit while they are shown, and their back lights the one that
    // was lit as they opened.
    if (PageFooter::IsExist()) {
        PageFooter::Instance().SetScrollPos(TopSceneMode::FriendTop);
    }
    if (_friendHeader) {
        _friendHeader->Open();
    }
    RequestGetFriendList();
}

// Reads the player's stored lists, so it has to run after an answer has been put there.
void FriendManager::UpdateBadge() {
    if (_friendHeader) {
        _friendHeader->ChangeBadge(Player().hasFriendRequest());
    }
}

void FriendManager::RequestGetFriendList() {
    if (_friendHeader) {
        // The badge is off and the friends' tab is marked until the answer comes; UpdateBadge then
        // sets the real state.
        _friendHeader->ChangeBadge(false);
        _friendHeader->ChangeToggle(Friend_ListManager);
    }
    AfterLogin(Bind([this] {
        QvApi::Call_friend_getList({}, Bind([this](bool success, std::shared_ptr<Response_friend_getList> response) {
                                       // Without the lists there is nothing to show, so a failed
                                       // fetch takes the player to the home top instead of leaving
                                       // an unfilled page.
                                       if (!success) {
                                           NextHome().firstDispMode = QuestMode::Top;
                                           PageFooter::ButtonCallbackStart(TopSceneMode::HomeTop);
                                           return;
                                       }
                                       // The lists are replaced by a new object, and both calls
                                       // below read it: the badge first, then Init, which takes
                                       // its own pointer to it.
                                       Player().FriendListData = response->Lists();
                                       UpdateBadge();
                                       Init();
                                   }));
    }));
}

// Wires the detail page and the header to this manager and shows the friends with a reload. It
// does nothing while the player has no lists, so the fetch has to come first.
void FriendManager::Init() {
    _friendDatas = Player().FriendListData;
    if (!_friendDatas) {
        return;
    }
    if (_friendDetail) {
        _friendDetail->InitSetData({}, Bind(&FriendManager::OpenFriendReqestConfirmDialog));
    }
    if (_friendHeader) {
        _friendHeader->_changeMode = Bind(&FriendManager::ChangeMode);
    }
    Marquee::Set(Localize("HO_TEA_FRD_MQ_01"));
    ChangeMode(Friend_ListManager, true);
}

// Makes `mode` the current page and fills it. `isReload` is passed on to the list page: true after
// a fetch or a change of the lists, false when the player merely moves between pages.
void FriendManager::ChangeMode(TransitMode mode, bool isReload) {
    // Kept before `_mode` is overwritten, since the detail page has to know where it was opened
    // from.
    const TransitMode previous = _mode;
    _mode = mode;
    if (_friendHeader) {
        _friendHeader->Open();
        _friendHeader->ChangeToggle(mode);
    }
    // The three lists share one page object and differ in their data and in the action of the
    // row's button: remove a friend, answer a request, or call off one's own.
    const auto showList = [&](const FriendDataList& list, void (FriendManager::*action)(std::shared_ptr<FriendData>)) {
        if (!_listManager || !_friendDatas) {
            return;
        }
        Host().TransitTo(mode);
        _listManager->SetFriendData(list, mode, isReload, Bind(&FriendManager::SelectUnit), Bind(action),
                                    Bind(&FriendManager::OpenRejectConfirmDialog),
                                    Bind(&FriendManager::OpenFilterDialog), Bind(&FriendManager::OnClickBack),
                                    Bind(&FriendManager::OpenAllRejectConfirmDialog));
    };
    switch (mode) {
    case Friend_ListManager: showList(_friendDatas->friendList, &FriendManager::OpenFriendRemoveConfirmDialog); break;
    case Friend_ListApporoval: showList(_friendDatas->approvalList, &FriendManager::OpenAcceptConfirmDialog); break;
    case Friend_ListRequest:
        showList(_friendDatas->requestList, &FriendManager::OpenFriendRequestCancelConfirmDialog);
        break;
    case Friend_FriendSearch:
        // The search page does not exist until its first use, so it has to be built before it is
        // transited to and filled.
        CreateOtherPage(Friend_FriendSearch);
        Host().TransitTo(Friend_FriendSearch);
        _searchManager->SetData(QvApi::AuthInfo().userId, Bind(&FriendManager::RequestFriendSearch));
        break;
    case Friend_FriendDetail:
        if (_friendDetail) {
            // The detail page is shown without the header; `back` opens it again.
            if (_friendHeader) {
                _friendHeader->Close();
            }
            // Captures `previous` by value, as `_mode` is already the detail page by now. Opened
            // from the search, `_mode` is Friend_FriendDetail and `previous` is
            // Friend_FriendSearch, so back returns to the search without a reload.
            const auto back = Bind([this, previous] {
                Sound().PlaySeOk();
                if (_friendHeader) {
                    _friendHeader->Open();
                }
                ChangeMode(previous, false);
            });
            _friendDetail->SetData(_selectFriend, previous, back, back, Bind(&FriendManager::SelectUnit));
            Host().TransitTo(Friend_FriendDetail);
        }
        break;
    default: break;
    }
}

void FriendManager::OnModeChange(int modeIndex) {
    static constexpr TransitMode pages[] = {Friend_ListManager, Friend_ListApporoval, Friend_ListRequest,
                                            Friend_FriendSearch};
    // The index counts the header's tabs from 0: 2 opens the sent requests. An index outside 0 to
    // 3 is ignored without a sound.
    if (modeIndex >= 0 && modeIndex < int(std::size(pages))) {
        Sound().PlaySeTurnPage();
        ChangeMode(pages[modeIndex], false);
    }
}

// Closes the pages and the header and opens the filter dialog over them. `_mode` is left unchanged
// on purpose of the return: the dialog's callback passes it to ChangeMode and so lands on the page
// it was opened from.
void FriendManager::OpenFilterDialog() {
    Sound().PlaySeWindowOpen();
    for (const Ref<HomeUIBase>& page :
         {Ref<HomeUIBase>(_listManager), Ref<HomeUIBase>(_searchManager), Ref<HomeUIBase>(_friendDetail)}) {
        if (page) {
            page->Close();
        }
    }
    if (_friendHeader) {
        _friendHeader->Close();
    }
    CreateOtherPage(Friend_FriendSortDialog);
    if (_friendDialog) {
        Host().TransitTo(Friend_FriendSortDialog);
        _friendDialog->SetData(Bind([this] {
                                   _friendDialog->Close();
                                   ChangeMode(_mode, false);
                               }),
                               Friend_ListManager);
    }
}

void FriendManager::SelectUnit(std::shared_ptr<CharaParam> unit) {
    if (unit) {
        UnitPages::Instance().OpenUnitDetail(*unit, UnitDetailMode::FriendUnit, {});
    }
}

void FriendManager::SelectFriend(std::shared_ptr<FriendData> data) {
    Sound().PlaySeOk();
    _selectFriend = std::move(data);
}

void FriendManager::OnClickBack() {
    Sound().PlaySeCancel();
    Marquee::Disable();
    // The button that led here is lit again only if the navigator accepted the move; otherwise the
    // friend screen is still the current one.
    if (Host().TransitTo(wayBack())) {
        RelightOpener();
    }
}

void FriendManager::OpenConfirm(FriendDialogMode mode, std::string_view titleKey, std::string_view messageKey) {
    // The answer brings only the index of the button, so what was asked is noted here for
    // OnClickConfirmDialog. Opening another confirmation overwrites it.
    _dialogMode = mode;
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateYesNoDialog(titleKey.empty() ? "" : Localize(titleKey), Localize(messageKey), Localize("HO_BTN_02"),
                              Localize("HO_BTN_01"), Bind(&FriendManager::OnClickConfirmDialog));
}

// Tells something and asks nothing: it has a close button without a callback and leaves
// `_dialogMode` alone.
void FriendManager::OpenNotice(std::string_view messageKey) {
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog("", Localize(messageKey), Localize("HO_BTN_03"), {});
}

void FriendManager::OpenFriendRemoveConfirmDialog(std::shared_ptr<FriendData> data) {
    // The player is noted before the question is put, because the answer does not say whom it
    // concerns.
    _selectFriend = std::move(data);
    OpenConfirm(FriendDialogMode::Remove, "HO_TEA_FRD_45", "HO_TEA_FRD_32");
}

void FriendManager::OpenFriendRequestCancelConfirmDialog(std::shared_ptr<FriendData> data) {
    _selectFriend = std::move(data);
    OpenConfirm(FriendDialogMode::RequestCancel, "HO_TEA_FRD_44", "HO_TEA_FRD_15");
}

// Has three answers, unlike the other confirmations: Yes accepts the request, Close refuses it,
// and No leaves it waiting.
void FriendManager::OpenAcceptConfirmDialog(std::shared_ptr<FriendData> data) {
    _selectFriend = std::move(data);
    _dialogMode = FriendDialogMode::Accept;
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateYesNoCloseDialog(Localize("HO_TEA_FRD_43"), Localize("HO_TEA_FRD_17"), Localize("HO_TEA_FRD_09"),
                                   Localize("HO_BTN_04"), Localize("HO_TEA_FRD_08"),
                                   Bind(&FriendManager::OnClickConfirmDialog));
    // The back key only closes: it must not refuse the request, which is the left button.
    dialog->SetBackKeyCallback([dialog] {
        if (dialog) {
            dialog->onClickNo();
        }
    });
}

void FriendManager::OpenRejectConfirmDialog(std::shared_ptr<FriendData> data) {
    _selectFriend = std::move(data);
    OpenConfirm(FriendDialogMode::Reject, "", "HO_TEA_FRD_19");
}

void FriendManager::OpenAllRejectConfirmDialog() {
    OpenConfirm(FriendDialogMode::AllReject, "", "HO_TEA_FRD_21");
}

void FriendManager::OpenFriendReqestConfirmDialog(int64_t userId) {
    const auto& lists = Player().FriendListData;
    // Without game parameters the limit is 0, and as any list holds at least 0 requests, the
    // warning then appears each time. With a limit of 3, two sent requests still lead to the
    // question and three to the warning. If the player has no lists, the limit is not tested.
    const int limit = PlayerHub().gameParams ? PlayerHub().gameParams->friends.maxFriendRequest : 0;
    if (lists && int(lists->requestList.size()) >= limit) {
        OpenFriendReqestWarrningDialog();
        return;
    }
    // Only the id is noted, apart from `_selectFriend`, as the detail page reports an id and not
    // an entry.
    _serachUserId = userId;
    OpenConfirm(FriendDialogMode::Request, "HO_TEA_FRD_46", "HO_TEA_FRD_23");
}

void FriendManager::OnClickConfirmDialog(int index) {
    if (index == int(ClickType::Yes)) {
        switch (_dialogMode) {
        case FriendDialogMode::Request: RequestFriendRequest(_serachUserId); break;
        case FriendDialogMode::RequestCancel: RequestFriendCancel(_selectFriend); break;
        case FriendDialogMode::Accept: RequestFriendAccept(_selectFriend); break;
        case FriendDialogMode::AllReject: RequestFriendAllReject(); break;
        case FriendDialogMode::Remove:
            // The id is read here, so the null test is needed here; the calls that take the entry
            // test it themselves.
            if (_selectFriend) {
                RequestFriendRemove(_selectFriend->userId);
            }
            break;
        case FriendDialogMode::Reject: break;
        }
    } else if (index == int(ClickType::Close) && _dialogMode == FriendDialogMode::Accept) {
        RequestFriendReject(_selectFriend);
    }
}

// Common end of every call that changes the lists. The order matters: the answer is merged first,
// then the badge and the page are drawn from the merged lists, and the notice opens last, after
// the change of page. Lists that the answer leaves out stay as they were.
void FriendManager::AfterChange(const FriendListChanges& changes, TransitMode page, void (FriendManager::*notice)()) {
    if (Player().FriendListData) {
        changes.ApplyTo(*Player().FriendListData);
    }
    _friendDatas = Player().FriendListData;
    UpdateBadge();
    ChangeMode(page, true);
    (this->*notice)();
}

void FriendManager::RequestFriendRequest(int64_t userId) {
    AfterLogin(Bind([this, userId] {
        QvApi::Call_friend_request(Request_friend_request(userId),
                                   Bind([this](bool success, std::shared_ptr<Response_friend_request> response) {
                                       if (success) {
                                           // Ends on the sent requests, so the player sees the new
                                           // one. A failed call changes neither the lists nor the
                                           // page.
                                           AfterChange(response->Changes(), Friend_ListRequest,
                                                       &FriendManager::OpenFriendReqestFinishDialog);
                                       }
                                   }));
    }));
}

void FriendManager::RequestFriendCancel(std::shared_ptr<FriendData> data) {
    if (!data) {
        return;
    }
    // The id is copied out now, so selecting someone else while the login check runs cannot
    // redirect the call.
    AfterLogin(Bind([this, id = data->userId] {
        QvApi::Call_friend_cancel(
            Request_friend_cancel(id), Bind([this](bool success, std::shared_ptr<Response_friend_cancel> response) {
                if (success) {
                    AfterChange(response->Changes(), Friend_ListRequest, &FriendManager::OpenFriendRequestCancelDialog);
                }
            }));
    }));
}

void FriendManager::RequestFriendAccept(std::shared_ptr<FriendData> data) {
    if (!data) {
        return;
    }
    AfterLogin(Bind([this, id = data->userId] {
        QvApi::Call_friend_accept(
            Request_friend_accept(id), Bind([this](bool success, std::shared_ptr<Response_friend_accept> response) {
                if (success) {
                    // Accepting alters two lists, the friends and the waiting requests, but the
                    // page stays on the waiting ones so that the next can be answered.
                    AfterChange(response->Changes(), Friend_ListApporoval, &FriendManager::OpenAcceptFinishDialog);
                }
            }));
    }));
}

// Reached from the accept dialog's Close answer. A null entry sends nothing.
void FriendManager::RequestFriendReject(std::shared_ptr<FriendData> data) {
    if (!data) {
        return;
    }
    AfterLogin(Bind([this, id = data->userId] {
        QvApi::Call_friend_reject(
            Request_friend_reject(id), Bind([this](bool success, std::shared_ptr<Response_friend_reject> response) {
                if (success) {
                    AfterChange(response->Changes(), Friend_ListApporoval, &FriendManager::OpenRejectFinishDialog);
                }
            }));
    }));
}

// Needs no selected player, since the call concerns all waiting requests and goes out with an
// empty request.
void FriendManager::RequestFriendAllReject() {
    AfterLogin(Bind([this] {
        QvApi::Call_friend_allReject(
            {}, Bind([this](bool success, std::shared_ptr<Response_friend_allReject> response) {
                if (success) {
                    AfterChange(response->Changes(), Friend_ListApporoval, &FriendManager::OpenAllRejectFinishDialog);
                }
            }));
    }));
}

void FriendManager::RequestFriendRemove(int64_t userId) {
    AfterLogin(Bind([this, userId] {
        QvApi::Call_friend_remove(
            Request_friend_remove(userId), Bind([this](bool success, std::shared_ptr<Response_friend_remove> response) {
                if (success) {
                    // Returns to the friends, the one list this answer changes.
                    AfterChange(response->Changes(), Friend_ListManager, &FriendManager::OpenRemoveFinishDialog);
                }
            }));
    }));
}

// Looks a player up by id and opens the detail page on the result. The player's lists are not
// touched, so this does not go through AfterChange.
void FriendManager::RequestFriendSearch(int64_t userId) {
    AfterLogin(Bind([this, userId] {
        QvApi::Call_friend_search(Request_friend_search(userId),
                                  Bind([this](bool success, std::shared_ptr<Response_friend_search> response) {
                                      if (!success) {
                                          return;
                                      }
                                      // An answer that names nobody is told as the server tells an unknown id.
                                      if (!response->friendData) {
                                          OpenNotice("ER_TXT_008");
                                          return;
                                      }
                                      // Set before ChangeMode, which hands `_selectFriend` to the
                                      // detail page.
                                      _selectFriend = response->friendData;
                                      ChangeMode(Friend_FriendDetail, false);
                                  }));
    }));
}

} // namespace drevan
