/*
 * Turns presses on the hub's buttons into the actions stored for them. Those actions come either
 * as callbacks through `SetData` or from the declared modes through `SetDoors`, and both finish
 * with `Shown`. A press plays its sound, then `OnTransitTo` looks up the door's row in `doors` and
 * hands the stored action to `RunChecked`, which drops it while `MaxSearchPossession` holds.
 */
#include "home/top/home_top_manager.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "results/achievements/popup_achievement_manager.h"
#include "shell/header/marquee.h"
#include "shell/player/user_data.h"
#include "ui/widgets/home_top_button.h"
#include "units/player/player_data.h"

#include <algorithm>

namespace drevan {

SCHEMA(HomeTopManager, OPTIONAL_FIELDS(_storyButton, _eventButton, _pvpButton, _raidButton, _areaFightButton),
       HANDLERS(OnClickStoryButton, OnClickEventButton, OnClickPvPButton, OnClickRaidBoss, OnClickAreaFight));

void HomeTopManager::SetData(Callback<void()> onStory, Callback<void()> onEvent, Callback<void()> onPvP,
                             Callback<void()> onRaidBoss, Callback<void()> onAreaFight) {
    _onStoryCallback = std::move(onStory);
    _onEventCallback = std::move(onEvent);
    _onPvPCallback = std::move(onPvP);
    _onRaidBossCallback = std::move(onRaidBoss);
    _onAreaFightCallback = std::move(onAreaFight);
    Shown();
}

void HomeTopManager::Shown() {
    Marquee::Disable();
    if (PopupAchievementManager::IsExist()) {
        PopupAchievementManager::Instance().CheckUpdateNotice();
    }
}

// Each row ties a door to its two fields by member pointer, so `SetDoors` and `OnTransitTo` share
// one list. A door without a row makes `DoorOf` return null and `OnTransitTo` return false.
const HomeTopManager::Door HomeTopManager::doors[] = {
    {HubDoor::Story, &HomeTopManager::_onStoryCallback, &HomeTopManager::_storyButton},
    {HubDoor::Event, &HomeTopManager::_onEventCallback, &HomeTopManager::_eventButton},
    {HubDoor::PvP, &HomeTopManager::_onPvPCallback, &HomeTopManager::_pvpButton},
    {HubDoor::RaidBoss, &HomeTopManager::_onRaidBossCallback, &HomeTopManager::_raidButton},
    {HubDoor::AreaFight, &HomeTopManager::_onAreaFightCallback, &HomeTopManager::_areaFightButton},
};

const HomeTopManager::Door* HomeTopManager::DoorOf(HubDoor door) {
    const auto found = std::ranges::find(doors, door, &Door::door);
    return found == std::ranges::end(doors) ? nullptr : found;
}

void HomeTopManager::SetDoors(FunctionRef<bool(QuestMode)> has) {
    for (const Door& door : doors) {
        // The lambda captures the door's value alone, so it needs neither the row nor this panel
        // when it runs.
        this->*door.action = [which = door.door] { EnterThroughDoor(which); };
        // The buttons are optional fields: where one is unset, its door still gets an action.
        if (const Ref<HomeTopButton>& button = this->*door.button) {
            const QuestModeEntry* entry = FindHubDoor(door.door);
            button->SetInteractable(entry && has(entry->mode));
        }
    }
    Shown();
}

bool HomeTopManager::RunChecked(const Callback<void()>& action) {
    if (Player().userData.MaxSearchPossession()) {
        return false;
    }
    // An empty action still returns true, as nothing stopped it.
    if (action) {
        // `action` refers to a field of the panel. Running a copy keeps the callable alive even if
        // the call replaces that field or destroys the panel.
        const auto copy = action;
        copy();
    }
    return true;
}

void HomeTopManager::OnClickStoryButton() {
    Sound().PlaySeSwipe();
    OnTransitTo(HubDoor::Story);
}

void HomeTopManager::OnClickEventButton() {
    Sound().PlaySeOk();
    OnTransitToEvent();
}

void HomeTopManager::OnClickPvPButton() {
    Sound().PlaySeOk();
    OnTransitToPvP();
}

void HomeTopManager::OnClickRaidBoss() {
    Sound().PlaySeOk();
    OnTransitToRaidBoss();
}

void HomeTopManager::OnClickAreaFight() {
    Sound().PlaySeOk();
    OnTransiToAreaFight();
}

bool HomeTopManager::OnTransitTo(HubDoor door) {
    const Door* found = DoorOf(door);
    return found && RunChecked(this->*found->action);
}

} // namespace drevan
