#pragma once

#include "story/quests/quest_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/quest.h"

namespace drevan {

class AffiliationGauge;
class Button;
class QuestAchievement;
class QuestEpisodeCreate;
class QuestEpisodeItem;
class Text;
class ToggleGroup;
struct QuestInfo;

/// The quests of one event: a grid of rows that choose one, the trophies of the chosen quest, the ward's points, the
/// battle plan and the battle button. The event's banner and story buttons stand in the invasion header above.
class QuestEventEpisode : public HomeUIBase {
public:
    using OnQuest = Callback<void(std::shared_ptr<QuestData>)>;

    /// Selects `openEpisode`, or the first quest there is to play; 0 for none.
    void SetData(const QuestDataList& datas, int openEpisode, std::shared_ptr<QuestGroupData> chapterData,
                 OnQuest onSelect, Callback<void()> onBack, Callback<void()> onBannerError);
    void ChangeQuest(std::shared_ptr<QuestData> data, int index);
    void OnClickButton();
    void OnClickPrologue();
    void OnClickEpilogue();
    void SaveNowQuestData();
    /// The quest that the next battle is for, and that the home scene comes back to.
    static void SaveQuestData(const QuestGroupData& group, std::shared_ptr<QuestData> quest);
    void OnClickBattlePlan();
    void OnClickBack();
    /// Says that the event has nothing to play; closing it leaves the page.
    void OpenErrorDialog();

    /// The listed quest that the page opens on: `openEpisode` if it can be chosen, else the first, and in a group
    /// played once the first not yet cleared; -1 when there is none.
    static int SelectionOf(const QuestDataList& listed, bool playOnce, int openEpisode);

    int GetItemCount() const { return int(_items.size()); }
    /// The rows in use, in order.
    std::vector<Ref<QuestEpisodeItem>> shownItems() const;
    const std::shared_ptr<QuestData>& selectQuest() const { return _selectQuest; }

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_QuestEventEpisode; }
    std::string titleTextTag() const override { return "HO_EVE_01"; }
    void Open() override;
    void Close() override;
    void BackKeyClose() override { OnClickBack(); }

private:
    COMPONENT(QuestEventEpisode, HomeUIBase);
    QuestDataList CreateEpisoce(const QuestDataList& datas);
    /// Where the selection starts; -1 when nothing can be chosen.
    int SelectRow(const QuestDataList& listed, int openEpisode);
    void SetBattlePlanBadge();

    Ref<ToggleGroup> _toggleGroup;
    Ref<QuestEpisodeCreate> _episodeCreate;
    Ref<QuestAchievement> _createAchivement;
    Ref<AffiliationGauge> _affiliationGauge;
    Ref<SceneObject> _battlePlanBadge;
    Ref<Text> _battlePlanText;
    Ref<SceneObject> _weakPointUI;
    Ref<Button> _battleButton;

    bool _isGaugeInitialized = false;
    std::shared_ptr<QuestGroupData> _groupData;
    std::shared_ptr<QuestData> _selectQuest;
    std::shared_ptr<const QuestInfo> _selectQuestInfo;
    OnQuest _onSelect;
    Callback<void()> _onBack;
    std::vector<Ref<QuestEpisodeItem>> _items;
    int _shownCount = 0;
};

} // namespace drevan
