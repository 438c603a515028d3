#pragma once

#include "home/home_modes.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class HomeTopManager;
class QuestStoryManager;
struct QuestGroupData;

/// The quest hub: one panel that shows, one at a time, the hubs from which every kind of battle starts. Changing the
/// mode sets the sub-panel of that mode up and asks the page host for its page.
class HomeManager : public UIBase {
public:
    using QuestMode = drevan::QuestMode;
    using LaunchCallback = Callback<void()>;

    /// Takes the launch actions and fresh copies of the parties.
    void Init(LaunchCallback selectCallback, LaunchCallback selectRaidCallback, LaunchCallback selectAreaFightCallback,
              LaunchCallback pvStartCallback);
    /// `Init`, then opens the mode that the return point asks for.
    void SetData(LaunchCallback selectCallback, LaunchCallback selectRaidCallback,
                 LaunchCallback selectAreaFightCallback, LaunchCallback pvStartCallback);
    void ChangeQuestMode(QuestMode mode, bool isTransit);
    QuestMode questMode() const { return _questMode; }
    QuestMode beforeMode() const { return _beforeMode; }
    bool IsPvPScene() const;
    bool IsRadeScene() const;
    /// Whether this scene has the sub-panel that the mode shows.
    bool HasMode(QuestMode mode) const;

    void OnClickChangeStory() { ChangeQuestMode(QuestMode::Story, true); }
    /// A story episode was chosen: party selection comes next.
    void OnSelectStoryQuest() { ChangeQuestMode(QuestMode::PartySelect, true); }
    void OnClickChangeEvent() { ChangeQuestMode(QuestMode::Event, true); }
    void OnClickOpenPvP();
    void OnClickOpenAchievemnt();
    void OnClickOpenRaidBoss();
    void OnClickOpenAreaFight();
    /// Only the top, story, event and PvP hubs can be jumped to.
    void DirectPageJump(QuestMode mode);
    void OnTransitToStory();
    bool OnTransitToEvent();
    bool OnTransitToPvP();
    bool OnTransitToRaid();
    bool OnTransitToAreaFight();
    /// The story and event hubs' back action.
    void OnClickChangeButton();
    /// The event hub leaves by itself: only the mode changes.
    void ResetMode() { _questMode = QuestMode::Top; }
    void OnClickBackButton();

    /// Newest group first, standing left and right in turn from the oldest, each arrow pointing at the next.
    static std::vector<QuestGroupData> AlignmentStoryData(std::vector<QuestGroupData> data);

    void Open() override;
    bool isOnTransitMode(TransitMode transitMode) const override;

private:
    COMPONENT(HomeManager, UIBase);
    void OnItemView() override;
    void OnItemNotView() override;
    void SetTopData();
    Ref<SceneObject> ChildObj();

    Ref<HomeTopManager> _homeTop;
    Ref<QuestStoryManager> _questStory;
    // TODO(quests): the event hub `_questEvent`, set up by the Event mode.
    // TODO(party): the party page `_partySelect` and the unit picker `_unitCatalog`.

    QuestMode _questMode = QuestMode::Max;
    QuestMode _beforeMode = QuestMode::Max;
    LaunchCallback _onSelect;
    LaunchCallback _onSelectRaid;
    LaunchCallback _onSelectAreaFight;
    LaunchCallback _pvStartCallback;
    Ref<SceneObject> _childObj;
};

} // namespace drevan
