/*
 * Runs the quest hub: it keeps the current quest mode and opens each mode through its entry in the
 * quest mode table. SetData takes the request in NextHome and either follows the entry's returnTo
 * or calls ChangeQuestMode. Mode Top goes by way of HomeScene, whose invasion request comes back
 * with ChangeQuestMode for InvasionTop. OwnMode ties table entries, which are global, to whichever
 * hub is registered when they are called.
 */
#include "home/hub/home_manager.h"
#include "lists/catalog/unit_catalog.h"

#include "assets/sound/sound_manager.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "home/home_scene.h"
#include "home/top/home_top_manager.h"
#include "invasion/model/invasion_info.h"
#include "party/deck/party_manager.h"
#include "party/hub/party_edit_manager.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_parties.h"
#include "story/quests/home_info.h"
#include "story/quests/quest_data.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/quest.h"
#include "units/player/player_data.h"

#include <algorithm>

namespace drevan {

SCHEMA(HomeManager, OPTIONAL_FIELDS(_homeTop, _partySelect, _unitCatalog));

namespace {

void ShowInvasionBackground() {
    if (Bg2DManager::IsExist()) {
        Bg2DManager::Instance().SetBgFromCache(Bg2DManager::Bg::InvasionBg, Bg2DManager::Layer::Bg_1);
    }
}

// The ranges include both ends and leave gaps: 110 and 112 belong to the hub, while 111 and 113 do
// not.
bool IsPageOfHub(int mode) {
    return (mode >= 100 && mode <= 110) || mode == 112 || mode == 114 || (mode >= 600 && mode <= 623) || mode == 161 ||
           mode == 163 || (mode >= 165 && mode <= 168) || mode == 1200;
}

} // namespace

bool HomeManager::isOnTransitMode(TransitMode transitMode) const {
    return IsPageOfHub(static_cast<int>(transitMode));
}

void HomeManager::Open() {
    Super::Open();
    // Set after the base has opened, so that nothing done there can turn the back key on again.
    IsBackKeyEnable = false;
}

// Finds the first child on first use and keeps it; the result is null while there are no children.
// The view callbacks switch this child, so the hub object itself stays active.
Ref<SceneObject> HomeManager::ChildObj() {
    if (!_childObj && object().childCount() > 0) {
        _childObj = object().child(0);
    }
    return _childObj;
}

void HomeManager::OnItemView() {
    Super::OnItemView();
    if (const Ref<SceneObject> child = ChildObj()) {
        child->SetActive(true);
    }
}

void HomeManager::OnItemNotView() {
    Super::OnItemNotView();
    if (const Ref<SceneObject> child = ChildObj()) {
        child->SetActive(false);
    }
}

void HomeManager::Init(LaunchCallback selectCallback, LaunchCallback pvStartCallback) {
    _onSelect = std::move(selectCallback);
    _pvStartCallback = std::move(pvStartCallback);
    Player().ResetAllPartyData();
    ResetPartyData();
    _partyMode = PartyMode::QuestEdit;
    _partyWay = {};
    _partyIndex = PartyHub().GetPartyIndex(_partyMode);
}

void HomeManager::SetData(LaunchCallback selectCallback, LaunchCallback pvStartCallback) {
    Init(std::move(selectCallback), std::move(pvStartCallback));
    HomeInfo& homeInfo = NextHome();
    // An event's hub is entered through the invasion's state, which still needs the request; any other mode spends it.
    if (const QuestModeEntry* entry = FindQuestMode(homeInfo.firstDispMode); entry && entry->returnTo) {
        // An entry with its own way back leaves firstDispMode untouched, because RequestInvasion
        // reads it to recognise a return from battle.
        const auto enter = entry->returnTo;
        enter();
        return;
    }
    ChangeQuestMode(homeInfo.firstDispMode, true);
    // Spent only after the mode has opened, so that opening it can still read the request.
    homeInfo.firstDispMode = QuestMode::Top;
}

// A mode counts only if it can be opened. An entry without a present test is taken as present.
bool HomeManager::HasMode(QuestMode mode) const {
    const QuestModeEntry* entry = FindQuestMode(mode);
    return entry && entry->open && (!entry->present || entry->present());
}

void HomeManager::SetTopData() {
    if (!_homeTop) {
        return;
    }
    _homeTop->SetDoors([this](QuestMode mode) { return HasMode(mode); });
}

// Records where the visit came from before opening the new mode. Going from Story to PartySelect
// sets _beforeMode to Story, and going on to UnitCatalog keeps Story, since PartySelect is
// skipped. The fields are set before open runs, because open may change the mode again. A mode
// without an entry is still recorded, but nothing opens.
void HomeManager::ChangeQuestMode(QuestMode mode, bool isTransit) {
    // Party selection and the catalogue are never where a visit started.
    const bool fromSelection = _questMode == QuestMode::PartySelect || _questMode == QuestMode::UnitCatalog;
    const QuestMode leftBehind = fromSelection ? _beforeMode : _questMode;
    _questMode = mode;
    _beforeMode = leftBehind;
    Marquee::Disable();
    if (const QuestModeEntry* entry = FindQuestMode(mode); entry && entry->open) {
        entry->open(isTransit);
    }
}

// Wraps plain functions on a hub into the entry's callbacks. The hub is looked up at each call,
// because the entries are built as global objects before a scene exists. With no hub, present
// gives false and open and back do nothing.
QuestModeEntry HomeManager::OwnMode(QuestModeEntry entry, bool (*present)(const HomeManager&),
                                    void (*open)(HomeManager&, bool isTransit), void (*back)(HomeManager&)) {
    // The hub in the scene is the quest hub that registered itself.
    const auto hub = []() -> HomeManager* {
        return QuestHub::IsExist() ? dynamic_cast<HomeManager*>(&QuestHub::Instance()) : nullptr;
    };
    if (present) {
        entry.present = [hub, present] {
            const HomeManager* found = hub();
            return found && present(*found);
        };
    }
    entry.open = [hub, open](bool isTransit) {
        if (HomeManager* found = hub()) {
            open(*found, isTransit);
        }
    };
    if (back) {
        entry.back = [hub, back] {
            if (HomeManager* found = hub()) {
                back(*found);
            }
        };
    }
    return entry;
}

void HomeManager::OnCreate() {
    Super::OnCreate();
    QuestHub::Register(this);
    AreaFightDeckHub::Register(this);
}

void HomeManager::Cleanup() {
    // Both registrations are undone before the base cleans up, so no lookup finds a hub that is
    // half gone.
    AreaFightDeckHub::Unregister(this);
    QuestHub::Unregister(this);
    Super::Cleanup();
}

void HomeManager::OpenTop(bool) {
    ShowInvasionBackground();
    SetTopData();
    // The page itself is not opened here: a successful request ends in OpenInvasionTop, and until
    // then _questMode stays at Top.
    HomeScene::Instance().TransitToInvasion(true);
}

// Clears the quest ids in NextHome and makes the invasion top the place to come back to. With
// isTransit false the state, header and music are still set, but the page, its background and the
// start callback are left to the caller.
void HomeManager::OpenInvasionTop(bool isTransit) {
    HomeInfo& homeInfo = NextHome();
    homeInfo.openQuestGroupId = 0;
    homeInfo.firstDispMode = QuestMode::InvasionTop;
    homeInfo.battleQuestID = 0;
    homeInfo.nextQuestId = 0;
    ResetUnitList();
    SetTopData();
    HomeScene& home = HomeScene::Instance();
    home.DispHeaderFooter(true);
    if (SharedInvasion()) {
        Sound().PlayBgm(Invasion().GetBgmId());
    }
    if (isTransit && home.TransitTo(transit::Home_InvasionTop)) {
        ShowInvasionBackground();
        if (_pvStartCallback) {
            // A copy is called, because the callback could lead back into Init, which replaces the
            // member while it runs.
            const auto start = _pvStartCallback;
            start();
        }
    }
}

const QuestModeEntry::Maker
    HomeManager::topMode(OwnMode({.mode = QuestMode::Top, .jumpable = true}, nullptr,
                                 [](HomeManager& hub, bool isTransit) { hub.OpenTop(isTransit); }));
const QuestModeEntry::Maker
    HomeManager::invasionTopMode(OwnMode({.mode = QuestMode::InvasionTop}, nullptr,
                                         [](HomeManager& hub, bool isTransit) { hub.OpenInvasionTop(isTransit); }));

void HomeManager::OnClickOpenAchievemnt() {
    Sound().PlaySeOk();
    ChangeQuestMode(QuestMode::Achievement, true);
}

void HomeManager::DirectPageJump(QuestMode mode) {
    // Of the two modes registered above, Top may be jumped to and InvasionTop may not.
    if (const QuestModeEntry* entry = FindQuestMode(mode); entry && entry->jumpable) {
        ChangeQuestMode(mode, true);
    }
}

void HomeManager::OnTransitToStory() {
    if (_homeTop) {
        _homeTop->OnClickStoryButton();
    }
}

bool HomeManager::OnTransitToEvent() {
    return _homeTop && _homeTop->OnTransitToEvent();
}

bool HomeManager::OnTransitThrough(HubDoor door) {
    return _homeTop && _homeTop->OnTransitTo(door);
}

void HomeManager::OnClickChangeButton() {
    Sound().PlaySeCancel();
    // The sound plays in any mode, but only Story and Event lead back to the top.
    if (_questMode == QuestMode::Story || _questMode == QuestMode::Event) {
        ChangeQuestMode(QuestMode::Top, true);
    }
}

void HomeManager::OnClickBackButton() {
    Sound().PlaySeCancel();
    if (const QuestModeEntry* entry = FindQuestMode(_questMode); entry && entry->back) {
        const auto back = entry->back;
        back();
    }
}

// Sorts by falling index, with equal ones keeping their order, and lays the groups out in a zigzag
// counted from the end, so the last is on the left with no arrow. Indexes 1, 2, 3 become 3 on the
// left with a right arrow, 2 on the right with a left arrow, and 1 on the left. For an empty list
// the loop never runs, so n - 1 is not evaluated.
std::vector<QuestGroupData> HomeManager::AlignmentStoryData(std::vector<QuestGroupData> data) {
    std::stable_sort(data.begin(), data.end(),
                     [](const QuestGroupData& a, const QuestGroupData& b) { return a.index > b.index; });
    const size_t n = data.size();
    for (size_t i = 0; i < n; ++i) {
        const bool left = (n - 1 - i) % 2 == 0;
        data[i].posType = left ? QuestStoryPosType::Left : QuestStoryPosType::Right;
        data[i].arrowType = i + 1 == n ? QuestStoryArrowType::None
                            : left     ? QuestStoryArrowType::Right
                                       : QuestStoryArrowType::Left;
    }
    return data;
}

} // namespace drevan
