/*
 * Keeps the hub's place in the gacha list and switches between the catalog, the page of one gacha
 * and the scene that shows a draw. SetData rebuilds the lists, restores the place from
 * firstGashaNo and picks the page. Later moves change _gashaIndex or _ticketGashaIndex and then go
 * through OpenGashaTop, which hands the page its data and callbacks afresh. The ticket gachas
 * share one place in the main list and have an index of their own beneath it. While the area is
 * active, the opening times are checked from frame to frame, with a callback that runs SetData
 * again on the stored arguments.
 */
#include "gacha/hub/gasha_manager.h"

#include "api/time/time_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "gacha/catalog/gasha_catalog.h"
#include "gacha/gacha_lineup.h"
#include "gacha/hub/gasha_lists.h"
#include "gacha/top/gasha_top_manager.h"
#include "gacha/top/gasha_top_widgets.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_scenes.h"
#include "story/quests/home_info.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/lists/pager_manager.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/title.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/template_create.h"
#include "units/player/player_data.h"

namespace drevan {

// The ticket widgets are optional, so their users check them for null.
SCHEMA(GashaManager, FIELDS(_gashaCatalog, _gashaTopManager),
       OPTIONAL_FIELDS(_ticketPagerManager, _ticketSelectObject, _ticketChangeItemCreate));

namespace {

/// Wraps below 0 to the last entry, and past the end to the first.
int Wrap(int index, int count) {
    // With a count of 0 the result is 0 or -1, and neither is a usable place; GetGashaData checks
    // the range before it reads.
    if (index < 0) {
        return count - 1;
    }
    return index >= count ? 0 : index;
}

} // namespace

void GashaManager::SetData(const GashaDataList& data, const std::string& gachatoken,
                           Callback<void(bool)> footerChangeActive) {
    _gashaToken = gachatoken;
    // The unsplit list is kept because the split ones no longer hold what had expired, and a
    // rebuild has to start from everything. On a rebuild from UpdateGashaTime `data` is this very
    // member, so the assignment changes nothing.
    _reloadGashaDatas = data;
    GashaLists lists = BuildGashaLists(data, TimeManager::GetNowUtcTime());
    _openCheckGashaDataList = std::move(lists.notOpen);
    _gashaDatas = IsTutorialUser() ? std::move(lists.tutorial) : std::move(lists.normal);
    // The group index counts places in the normal list and would point at the wrong entry in the
    // tutorial list. The -1 also turns off the ticket lookups below and in GetGashaData.
    _ticketGroupIndex = IsTutorialUser() ? -1 : lists.ticketGroupIndex;
    _ticketGashaDatas = std::move(lists.tickets);
    _gashaIndex = 0;
    _ticketGashaIndex = 0;
    _footerChangeActive = std::move(footerChangeActive);

    HomeInfo& homeInfo = NextHome();
    bool found = false;
    // The search goes on after a match, so the last entry with the number wins.
    for (int i = 0; i < int(_gashaDatas.size()); ++i) {
        if (_gashaDatas[size_t(i)]->no == homeInfo.firstGashaNo) {
            _gashaIndex = i;
            found = true;
        }
    }
    // A ticket gacha can be asked for even if another one holds the group's place. With the group
    // at 2 and the wanted ticket second in the sorted list, _gashaIndex becomes 2 and
    // _ticketGashaIndex 1.
    for (int i = 0; i < int(_ticketGashaDatas.size()); ++i) {
        if (_ticketGashaDatas[size_t(i)]->no == homeInfo.firstGashaNo && _ticketGroupIndex >= 0) {
            _gashaIndex = _ticketGroupIndex;
            _ticketGashaIndex = i;
            found = true;
        }
    }
    // The request serves once. A later SetData without a new one does not jump back to this gacha.
    homeInfo.firstGashaNo = 0;
    if (_gashaIndex >= int(_gashaDatas.size())) {
        _gashaIndex = 0;
    }
    if (_ticketGashaIndex >= int(_ticketGashaDatas.size())) {
        _ticketGashaIndex = 0;
    }
    ResetTicketPager();

    // gashaPlay is set by an answered draw and is cleared in both branches, so it opens the page
    // only once. If the drawn gacha is gone but others remain, the page opens on the first entry.
    GachaLineup& lineup = Gachas();
    // A draw that used up or closed the only gacha leaves nothing to show on the top page: the catalog says so.
    if ((!lineup.gashaPlay && !found) || _gashaDatas.empty()) {
        lineup.gashaPlay = false;
        ChangeGashaMode(transit::Gasha_GashaCatalog);
    } else {
        lineup.gashaPlay = false;
        ChangeGashaMode(transit::Gasha_GashaTop);
    }
}

void GashaManager::ResetTicketPager() {
    ResetTicketChangeItems();
    if (!_ticketPagerManager) {
        return;
    }
    // One empty page per ticket gacha keeps the pager's count equal to the list. SetPage comes
    // last, when the page it names has been added.
    _ticketPagerManager->ClearPage();
    for (int i = 0; i < int(_ticketGashaDatas.size()); ++i) {
        _ticketPagerManager->AddPage({});
    }
    _ticketPagerManager->SetPage(_ticketGashaIndex);
}

void GashaManager::ResetTicketChangeItems() {
    if (!_ticketChangeItemCreate) {
        return;
    }
    // Entries are added but not removed; the surplus is hidden and used again when the list grows.
    // With five entries and three tickets, the entries at 3 and 4 are switched off.
    while (_ticketChangeItems.size() < _ticketGashaDatas.size()) {
        _ticketChangeItems.push_back(_ticketChangeItemCreate->Create()->GetComponentInTree<GashaChangeItem>());
    }
    for (size_t i = 0; i < _ticketChangeItems.size(); ++i) {
        const Ref<GashaChangeItem>& item = _ticketChangeItems[i];
        item->object().SetActive(i < _ticketGashaDatas.size());
        if (i < _ticketGashaDatas.size()) {
            item->Setup(Bind(&GashaManager::SelectTicketGasha), _ticketGashaDatas[i], int(i) == _ticketGashaIndex);
        }
    }
}

void GashaManager::SelectTicketGasha(int no) {
    const auto found = std::ranges::find_if(_ticketGashaDatas, [no](const auto& data) { return data->no == no; });
    if (found != _ticketGashaDatas.end()) {
        // ChangeTicketGashaTop takes a step, not a place: going from the ticket at 1 to the one at
        // 3 passes 2.
        ChangeTicketGashaTop(int(found - _ticketGashaDatas.begin()) - _ticketGashaIndex);
    }
}

void GashaManager::ChangeGashaMode(TransitMode mode) {
    switch (mode) {
    case transit::Title_TitleTop: SceneHub().OnChangeScene(SceneNames::Home, SceneNames::Title); break;
    case transit::Gasha_GashaTop:
        if (_gashaTopManager) {
            OpenGashaTop();
        }
        break;
    case transit::Gasha_GashaCatalog:
        if (_gashaCatalog) {
            PageNavigator::Instance().TransitTo(transit::Gasha_GashaCatalog);
            _gashaCatalog->SetData(_gashaDatas, Bind([this](int no) { OpenGashaTop(no); }));
        }
        break;
    case transit::Gasha_GashaProduct: ToProduct(); break;
    default: break;
    }
}

void GashaManager::OpenGashaTop() {
    // An index outside the list, as with an empty one, leads to the catalog instead.
    const auto data = GetGashaData(_gashaIndex);
    if (!data) {
        ChangeGashaMode(transit::Gasha_GashaCatalog);
        return;
    }
    PageNavigator::Instance().TransitTo(transit::Gasha_GashaTop);
    _gashaTopManager->SetData(data, data->promotionBannerURL,
                              Bind([this](std::shared_ptr<GashaData> gasha, int m) { RequestPlayGasha(gasha, m); }),
                              Bind(&GashaManager::NextGashaTop), Bind(&GashaManager::BackGashaTop),
                              Bind([this](int add) { ChangeTicketGashaTop(add); }),
                              Bind([this](std::shared_ptr<CharaParam> unit) { SelectUnit(std::move(unit)); }),
                              Bind([this] { ChangeGashaMode(transit::Gasha_GashaCatalog); }));
    // The switcher appears only on the ticket group, and only with at least two tickets to switch
    // between.
    if (_ticketSelectObject) {
        _ticketSelectObject->SetActive(_ticketGashaDatas.size() >= 2 && IsTicketGasha(data->category));
    }
    PollingDialog();
}

void GashaManager::OpenGashaTop(int no) {
    ChangeGashaTopByNo(no);
    OpenGashaTop();
}

std::shared_ptr<GashaData> GashaManager::GetGashaData(int index) const {
    if (index < 0 || index >= int(_gashaDatas.size())) {
        return nullptr;
    }
    // The group's place resolves to the ticket chosen in the sorted list, not to the entry stored
    // in _gashaDatas.
    if (index == _ticketGroupIndex && _ticketGashaIndex < int(_ticketGashaDatas.size())) {
        return _ticketGashaDatas[size_t(_ticketGashaIndex)];
    }
    return _gashaDatas[size_t(index)];
}

void GashaManager::ChangeGashaTop(int index) {
    _gashaIndex = Wrap(index, int(_gashaDatas.size()));
    if (_gashaTopManager) {
        OpenGashaTop();
    }
}

void GashaManager::ChangeTicketGashaTop(int addIndex) {
    // The page, the pager and the switcher entries below all follow this index, so it is set
    // before them.
    _ticketGashaIndex = Wrap(_ticketGashaIndex + addIndex, int(_ticketGashaDatas.size()));
    if (_gashaTopManager) {
        OpenGashaTop();
    }
    if (_ticketPagerManager) {
        _ticketPagerManager->SetPage(_ticketGashaIndex);
    }
    for (size_t i = 0; i < _ticketChangeItems.size(); ++i) {
        _ticketChangeItems[i]->SetSelect(int(i) == _ticketGashaIndex);
    }
}

void GashaManager::ChangeGashaTopByNo(int no) {
    bool matched = false;
    for (int i = 0; i < int(_gashaDatas.size()); ++i) {
        if (_gashaDatas[size_t(i)]->no == no) {
            matched = true;
            _gashaIndex = Wrap(i, int(_gashaDatas.size()));
        }
    }
    // Without a ticket group there is no place to show a ticket at. A number found in neither list
    // leaves the current place as it was.
    if (matched || _ticketGroupIndex < 0) {
        return;
    }
    for (int i = 0; i < int(_ticketGashaDatas.size()); ++i) {
        if (_ticketGashaDatas[size_t(i)]->no == no) {
            _gashaIndex = _ticketGroupIndex;
            _ticketGashaIndex = i;
            return;
        }
    }
}

void GashaManager::MoveGashaTop(int index, bool) {
    // Unlike ChangeGashaTop this does not wrap; OpenGashaTop answers an index out of range with
    // the catalog.
    _gashaIndex = index;
    if (_gashaTopManager) {
        OpenGashaTop();
    }
}

void GashaManager::PollingDialog() {
    GachaLineup& lineup = Gachas();
    // Shows one bonus at a time: closing its dialog calls this method again until the queue is
    // empty. Only then is the possession limit checked, and its result is not used here.
    if (lineup.PeekGashaBonus()) {
        OpenGashaBonusDialog(lineup.DequeueGashaBonus());
        return;
    }
    Player().userData.MaxSearchPossession();
}

void GashaManager::OpenGashaBonusDialog(const GachaBonus& bonus) {
    std::string body = bonus.body;
    // The text spells a line break as a backslash followed by the letter n. Each pair shrinks to
    // one real newline, so the search can go on one character further.
    for (size_t at = body.find("\\n"); at != std::string::npos; at = body.find("\\n", at + 1)) {
        body.replace(at, 2, "\n");
    }
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog(bonus.subject, body, Bind([this](int) { PollingDialog(); }));
}

bool GashaManager::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Gasha_GashaTop || mode == transit::Gasha_GashaCatalog ||
           mode == transit::Gasha_GashaDialog || mode == transit::Gasha_GashaTopUnitDetail;
}

void GashaManager::Open() {
    Super::Open();
    IsBackKeyEnable = false;
    Sound().PlayBgm(BgmId::BGM_HOM_02);
    if (const Ref<PageFooter> footer = PageFooter::Existing()) {
        footer->ChangeBackButtonActive(true);
    }
}

void GashaManager::Close() {
    Super::Close();
}

void GashaManager::OnItemView() {
    // Only the first child is switched; the object itself keeps its state.
    if (object().childCount() > 0) {
        object().child(0)->SetActive(true);
    }
}

void GashaManager::OnItemNotView() {
    if (object().childCount() > 0) {
        object().child(0)->SetActive(false);
    }
}

void GashaManager::OnFrame() {
    Super::OnFrame();
    // The check can rebuild the lists and change the page, so it waits until the area is active
    // and IsStable holds.
    if (object().activeInHierarchy() && IsStable()) {
        UpdateGashaTime();
    }
}

void GashaManager::UpdateGashaTime() {
    GashaData::CheckOpenGashaTime(_openCheckGashaDataList, _gashaDatas,
                                  Bind([this] { SetData(_reloadGashaDatas, _gashaToken, _footerChangeActive); }));
}

} // namespace drevan
