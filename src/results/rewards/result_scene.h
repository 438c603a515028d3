#pragma once

#include "battle/rules/quest_enums.h"
#include "battle/rules/quest_type.h"
#include "results/bonus/result_bonus_text.h"
#include "shell/state_machine.h"
#include "ui/widgets/text_fade_changer.h"

namespace drevan {

class Button;
class Image;
class ItemData;
class RawImage;
class ItemCreate;
class ResultDialog;
class RewardIcon;
class RewardIconGroup;
class Text;
struct Response_quest_clear;
struct SeverItemData;

/// The rewards page of a quest's result: the quest's trophies light up, the dropped units and items appear one by
/// one, and the bottom button leads back home or on to the epilogue.
class ResultScene : public Component {
public:
    ENUM(Progress, DispAchievement, OpenAllAchievementDialog, DispChara, OpenNewCharaDialog, DispMaterial,
         OpenNewMaterialDialog, End);

    /// The frames over which the first page spreads each count.
    static constexpr int _countFrameNum = 120;
    static constexpr float jingleStopTime = 5.6f;
    static constexpr int jingleFadeoutTime = 1000;

    void Init(std::shared_ptr<Response_quest_clear> clearData, QuestType questType);
    void InitStoryData(const std::string& title, const std::string& groupNum, const std::string& questNum,
                       DifficaltyType type, const std::string& imageStr);
    /// Heads an event quest: its event's name and banner, its title and its part.
    void InitEventData(const std::string& eventName, const std::string& title, const std::string& part,
                       const std::string& bannerURL);
    void DispStart();
    /// True when the page took the key.
    bool BackKeyClose();

    void LastNextButton(Ref<Button> button);
    void OnBottomButton() { LastNextButton(_bottomButton); }
    void OkButton();
    /// Once, like the OK button: on to the shop.
    void ShopButton();
    void HideBottomButton(int id);
    /// Checks the login and the day's quest plays, and tells the player that they are back.
    void RequestDailyQuestRecovery();
    /// Takes the battle's quest afresh from the home data.
    void UpdateQuestData();
    void ToHomeTop();
    /// The notice that the event of this quest is over.
    void OpenErrorDialog();
    static void PlayStartJingle();

    void OnFrame() override;
    Progress progress() const { return _stateMachine ? _stateMachine->CurrentState() : Progress::DispAchievement; }

private:
    COMPONENT(ResultScene, Component);

    Progress NextProgress() const;
    Progress StartDispAchievement();
    Progress UpdateDispAchievement();
    Progress StartAllAchievementDialog();
    Progress UpdateAllAchievementDialog();
    Progress StartDropArea(bool units);
    Progress UpdateDrop(bool units);
    Progress UpdateRemaining(bool units);
    Progress DispBottomButton();
    void PlayAchivement(size_t no);
    std::vector<SeverItemData> GetAchiveReward(size_t no) const;
    bool IsClearedTrophy(int id) const;
    bool IsNewUnit(size_t index) const;
    void FinishOpenUnitItem();
    void FinishOpenItem();
    void ShowItemData(const ItemData& item);
    /// The detail has closed: back to the rewards, whose glows play again.
    void PlayCloseNewCharaDialog();
    void CloseAllAchievementDialog();
    void End();
    void ShowBottomButton();
    void UpdateUserData();
    void ToHome();
    void ToShop();
    static void ResetParty();
    bool IsDialogShown() const;

    Ref<Button> _bottomButton;
    Ref<Text> _bottomLabel;
    std::vector<Ref<RewardIcon>> _rewardIcon;
    std::vector<Ref<SceneObject>> _achievementTextObjs;
    std::vector<Ref<Text>> _achievementText;
    std::vector<Ref<SceneObject>> _achievementItemNumTextObjs;
    std::vector<Ref<SceneObject>> _achievementClearIcons;
    Ref<ResultDialog> _allAchievementDialog;
    Ref<ResultDialog> _newCharaDialog;
    Ref<Text> _allAchievementText;
    std::vector<Ref<Image>> _allAchievementImage;
    /// How many of each completion reward, under its picture.
    std::vector<Ref<Text>> _allAchievementNum;
    Ref<RewardIconGroup> _rewardUnitIconGroup;
    Ref<TextFadeChanger> _bonusUnitReward;
    Ref<SceneObject> _rewardUnitEmptyArea;
    Ref<RewardIconGroup> _rewardItemIconGroup;
    Ref<ResultDialog> _newMaterialDialog;
    Ref<Text> _newMaterialText;
    /// The new attachment itself, in the dialog that announces it.
    Ref<ItemCreate> _itemCreate;
    Ref<TextFadeChanger> _bonusItemReward;
    Ref<SceneObject> _rewardItemEmptyArea;
    Ref<Text> _questName;
    Ref<Text> _questGroupNum;
    Ref<Text> _questNum;
    Ref<Text> _questRank;
    Ref<SceneObject> _normalImage;
    Ref<SceneObject> _hardImage;
    Ref<SceneObject> _hellImage;
    Ref<RawImage> _questImage;

    bool _isDispStart = false;
    std::unique_ptr<StateMachine<Progress>> _stateMachine;
    std::vector<Progress> _progressList;
    float _waitTime = 0;
    std::shared_ptr<Response_quest_clear> _clearData;
    std::vector<int> _trophyIds;
    std::vector<int> _clearedTrophy;
    bool _isSkip = false;
    int _clearAchieveNum = 0;
    size_t itemIndex = 0;
    bool isNextAnim = false;
    size_t _unitMaxNum = 0;
    size_t _dispUnitIndex = 0;
    size_t _itemMaxNum = 0;
    size_t _dispItemIndex = 0;
    ResultBonusText _resultBonusTextCreat;
    size_t achieveNum = 0;
    bool IsOpenAllAchievementDialog = false;
    bool isOpenDispCharaDialog = false;
    bool _isPushOkButton = false;
    bool _isUserDataUpdated = false;
};

} // namespace drevan
