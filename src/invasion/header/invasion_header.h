#pragma once

#include "battle/rules/quest_type.h"
#include "engine/scene/single_component.h"
#include "invasion/server/boost_records.h"

namespace drevan {

struct AreaFightData;
class Button;
class CircleLoading;
class InvHeaderInfo;
class RawImage;
class Text;
class TextFadeChanger;
struct InvasionBoostItemData;
struct PvpData;
struct QuestGroupData;
struct RaidData;

/// The bar of the event over the content screens: the ward, the world, the player's points, the banner of the
/// content, a rotating line of the boosts and effects in force, the event's period and the side's standing, and, on
/// an event's quests, its story buttons and the countdown of a sudden event. The home scene shows or hides it; each
/// screen puts it in its own mode with one call.
class InvasionHeader : public SingleComponent<InvasionHeader> {
public:
    // Each puts the bar in its mode, starting that mode afresh only when it changes, and refreshes it.

    /// The party screens.
    void SetTeamSelect();
    /// The event list.
    void SetEventCatalogData();
    /// With the button for the rewards for points; during the preparation the notice takes the points' place.
    void SetInvasionData(Callback<void()> rewardCallback);
    /// One event's quests.
    void SetEventData(std::shared_ptr<QuestGroupData> groupData, Callback<void()> proCallback,
                      Callback<void()> epiCallback, Callback<void()> errorCallback);
    /// The PvP top while no season runs.
    void SetNotPvPData(Callback<void()> buttonCallback);
    void SetEnablePvPData(const PvpData& pvpData, Callback<void()> buttonCallback, Callback<void()> errorCallback);
    /// The raid boss's page: its button only, as the page shows its banner itself.
    void SetRaidData(const RaidData* raidData, Callback<void()> buttonCallback, Callback<void()> errorCallback);
    /// The legion battle's top: its button only, as no record of the battle shows here.
    void SetAreaFightData(const AreaFightData* areaFightData, Callback<void()> buttonCallback);

    void ChangeQuestType(QuestType questType);
    void Init();
    /// Refreshes what every mode shows.
    void SetData();
    /// Loads the banner of that kind of content into its image, and hides the other.
    void ChangeBanner(QuestType questType, const std::string& url, Callback<void()> errorCallback);
    void SetEventButtonActive(bool prologue, bool epilogue);
    /// The line shows these first, then the bar's own texts, which stay as they are.
    void SetPvPWinCountBonusData(const std::vector<std::string>& textList);
    /// Whether the ward's area effect is told: not for PvP or the legion battle.
    bool IsOpenAreaEffect() const { return _questType != QuestType::PvP && _questType != QuestType::AreaFight; }

    void OnClickReward();
    void OnClickArea();
    void OnClickPrologue();
    void OnClickEpilogue();

    /// Created with the bar.
    Ref<InvHeaderInfo> headerInfo() const { return _headerInfo; }
    QuestType questType() const { return _questType; }
    BoostCategory boostCategory() const { return category; }
    const std::vector<std::string>& bonusTextList() const { return _bonusTextList; }
    /// The boost category of a mode.
    static BoostCategory CategoryOf(QuestType questType);

private:
    COMPONENT(InvasionHeader, SingleComponent<InvasionHeader>);
    void OnFrame() override;
    void UpdateEffectItem();
    void UpdateRemainTime();
    void AddBoostTexts();
    void AddEffectTexts();

    Ref<InvHeaderInfo> _headerInfo;
    Ref<Text> _invasionAreaText;
    Ref<RawImage> _image;
    Ref<CircleLoading> _circleLoading;
    Ref<RawImage> _pvpImage;
    Ref<CircleLoading> _pvpCircleLoading;
    Ref<SceneObject> invasionAreaObj;
    Ref<Text> _worldText;
    Ref<SceneObject> _totalPointObj;
    Ref<Text> _totalPointTitleText;
    Ref<Text> _totalPointText;
    Ref<Text> _totalPointCheckButtonText;
    /// Greyed while no screen takes the tap.
    Ref<Button> _totalPointCheckButton;
    Ref<TextFadeChanger> _invasionBonusTextChanger;
    Ref<SceneObject> _invasionAreaButton;
    Ref<SceneObject> _invasionPreparationObj;
    Ref<Text> _invasionPreparationText;
    Ref<SceneObject> _eventTopObj;
    Ref<Button> _prologueButton;
    Ref<Button> _epilogueButton;
    Ref<Text> _periodText;

    Callback<void()> onClickRewardCallback;
    Callback<void()> _buttonCallback;
    QuestType _questType = QuestType::Max;
    BoostCategory category = BoostCategory::EventQuest;
    // Read by the same index: a boost with a countdown, its text with "{0}" left for the time, and where the line
    // holds it.
    std::vector<std::shared_ptr<InvasionBoostItemData>> _effectItemData;
    std::vector<std::string> _effectTextList;
    std::vector<int> _effectTextIndex;
    /// How many lines were put before the bar's own, so that the countdowns still find their lines.
    int _effectTextOffset = 0;
    bool _isCountdown = false;
    std::shared_ptr<QuestGroupData> _eventGroup;
    Callback<void()> onCallbackPrologue;
    Callback<void()> onCallbackEpilogue;
    std::vector<std::string> _bonusTextList;
};

} // namespace drevan
