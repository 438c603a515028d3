#include "home/top/home_top_manager.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "results/achievements/popup_achievement_manager.h"
#include "shell/header/marquee.h"
#include "shell/player/user_data.h"
#include "ui/widgets/home_top_button.h"
#include "units/player/player_data.h"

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
    Marquee::Disable();
    if (PopupAchievementManager::IsExist()) {
        PopupAchievementManager::Instance().CheckUpdateNotice();
    }
}

void HomeTopManager::SetAvailable(bool story, bool event, bool pvp, bool raid, bool areaFight) {
    const std::pair<Ref<HomeTopButton>, bool> doors[] = {{_storyButton, story},
                                                         {_eventButton, event},
                                                         {_pvpButton, pvp},
                                                         {_raidButton, raid},
                                                         {_areaFightButton, areaFight}};
    for (const auto& [button, available] : doors) {
        if (button) {
            button->SetInteractable(available);
        }
    }
}

bool HomeTopManager::RunChecked(const Callback<void()>& action) {
    if (Player().userData.MaxSearchPossession()) {
        return false;
    }
    if (action) {
        const auto copy = action;
        copy();
    }
    return true;
}

void HomeTopManager::OnClickStoryButton() {
    Sound().PlaySeSwipe();
    RunChecked(_onStoryCallback);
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

bool HomeTopManager::OnTransitToEvent() {
    return RunChecked(_onEventCallback);
}

bool HomeTopManager::OnTransitToPvP() {
    return RunChecked(_onPvPCallback);
}

bool HomeTopManager::OnTransitToRaidBoss() {
    return RunChecked(_onRaidBossCallback);
}

bool HomeTopManager::OnTransiToAreaFight() {
    return RunChecked(_onAreaFightCallback);
}

bool HomeTopManager::OnTransitTo(HubDoor door) {
    switch (door) {
    case HubDoor::Story: return RunChecked(_onStoryCallback);
    case HubDoor::Event: return OnTransitToEvent();
    case HubDoor::PvP: return OnTransitToPvP();
    case HubDoor::RaidBoss: return OnTransitToRaidBoss();
    case HubDoor::AreaFight: return OnTransiToAreaFight();
    }
    return false;
}

} // namespace drevan
