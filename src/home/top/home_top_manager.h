#pragma once

#include "ui/dialogs/application_close_dialog.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/quest_modes.h"

namespace drevan {

class HomeTopButton;

/// The quest hub's top panel: the doors into the story, event, PvP, raid and area-fight hubs. The back key here offers
/// to quit.
class HomeTopManager : public HomeUIBase {
public:
    void SetData(Callback<void()> onStory, Callback<void()> onEvent, Callback<void()> onPvP,
                 Callback<void()> onRaidBoss, Callback<void()> onAreaFight);
    void SetOnClickRaidBoss(Callback<void()> onClickRaidBoss) { _onRaidBossCallback = std::move(onClickRaidBoss); }
    void SetOnClickAreaFight(Callback<void()> onClickAreaFight) { _onAreaFightCallback = std::move(onClickAreaFight); }

    void OnClickStoryButton();
    void OnClickEventButton();
    void OnClickPvPButton();
    void OnClickRaidBoss();
    void OnClickAreaFight();
    // Each answers false when the full unit box stopped it.
    bool OnTransitToEvent();
    bool OnTransitToPvP();
    bool OnTransitToRaidBoss();
    bool OnTransiToAreaFight();
    /// The one of those (the story's without its sound) that runs that door's action.
    bool OnTransitTo(HubDoor door);

    /// Greys out the doors whose hubs this scene lacks.
    void SetAvailable(bool story, bool event, bool pvp, bool raid, bool areaFight);

    bool isOnTransitMode(TransitMode transitMode) const override { return transitMode == transit::Home_HomeTop; }
    void BackKeyClose() override { OpenApplicationCloseDialog(); }

private:
    COMPONENT(HomeTopManager, HomeUIBase);
    /// Runs the action unless the unit box is over its limit.
    static bool RunChecked(const Callback<void()>& action);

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
