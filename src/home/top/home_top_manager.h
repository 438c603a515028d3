#pragma once

#include "engine/core/function_ref.h"
#include "ui/dialogs/application_close_dialog.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/quest_modes.h"

namespace drevan {

class HomeTopButton;

/// The quest hub's top panel: its own buttons, the doors into the story, event, PvP, raid and area-fight hubs. Which
/// mode stands behind a door, and what the door does, the mode declares (`QuestModeEntry::door`). The back key here
/// offers to quit.
class HomeTopManager : public HomeUIBase {
public:
    void SetData(Callback<void()> onStory, Callback<void()> onEvent, Callback<void()> onPvP,
                 Callback<void()> onRaidBoss, Callback<void()> onAreaFight);
    /// `SetData` with each door doing what the mode behind it declares (`EnterThroughDoor`), and the doors greyed out
    /// whose modes `has` says the hub lacks, or that no mode declares.
    void SetDoors(FunctionRef<bool(QuestMode)> has);
    void SetOnClickRaidBoss(Callback<void()> onClickRaidBoss) { _onRaidBossCallback = std::move(onClickRaidBoss); }
    void SetOnClickAreaFight(Callback<void()> onClickAreaFight) { _onAreaFightCallback = std::move(onClickAreaFight); }

    void OnClickStoryButton();
    void OnClickEventButton();
    void OnClickPvPButton();
    void OnClickRaidBoss();
    void OnClickAreaFight();
    /// Runs that door's action, as its button does after the sound; false when the full unit box stopped it.
    bool OnTransitTo(HubDoor door);
    // The same for one door each.
    bool OnTransitToEvent() { return OnTransitTo(HubDoor::Event); }
    bool OnTransitToPvP() { return OnTransitTo(HubDoor::PvP); }
    bool OnTransitToRaidBoss() { return OnTransitTo(HubDoor::RaidBoss); }
    bool OnTransiToAreaFight() { return OnTransitTo(HubDoor::AreaFight); }

    bool isOnTransitMode(TransitMode transitMode) const override { return transitMode == transit::Home_HomeTop; }
    void BackKeyClose() override { OpenApplicationCloseDialog(); }

private:
    COMPONENT(HomeTopManager, HomeUIBase);
    /// What follows new actions: the header's notice line hides and the goals' pop-ups due play.
    static void Shown();
    /// Runs the action unless the unit box is over its limit.
    static bool RunChecked(const Callback<void()>& action);

    /// A door of the page: its button and its action.
    struct Door {
        HubDoor door;
        Callback<void()> HomeTopManager::* action;
        Ref<HomeTopButton> HomeTopManager::* button;
    };
    static const Door doors[];
    static const Door* DoorOf(HubDoor door);

    Callback<void()> _onStoryCallback;
    Callback<void()> _onEventCallback;
    Callback<void()> _onPvPCallback;
    Callback<void()> _onRaidBossCallback;
    Callback<void()> _onAreaFightCallback;
    // A door whose hub this scene lacks is greyed out.
    Ref<HomeTopButton> _storyButton;
    Ref<HomeTopButton> _eventButton;
    Ref<HomeTopButton> _pvpButton;
    Ref<HomeTopButton> _raidButton;
    Ref<HomeTopButton> _areaFightButton;
};

} // namespace drevan
