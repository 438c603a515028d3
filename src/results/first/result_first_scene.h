#pragma once

#include "battle/rules/quest_enums.h"
#include "battle/rules/quest_type.h"
#include "results/bonus/result_bonus_text.h"
#include "shell/state_machine.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"

namespace drevan {

struct Growth;

class AllAlphaAnimation;
class PositionAnimation;
class Camera;
class AutoCountUp;
class PartyBuildupAnimController;
class Texture;
class Image;
class CharaParam;
class RawImage;
class ResultModePage;
class ResultPartyUnit;
class ResultScene;
class ResultTotalDamageDialog;
class ResultInvasionHeader;
class Text;
class TextFadeChanger;
struct QuestGroupData;
struct ReportedGains;

/// The first page of a quest's result: it reports the win, then counts up the credit, the player's experience with
/// its rank-ups and each unit's experience, and turns to the rewards page.
class ResultFirstScene : public UIBase {
public:
    ENUM(Progress, None, Affiliation, RewardInvasionPoint, RewardGold, RewardExp, RewardUnitExp, CountUpEnd, End, Wait);

    using ResultData = ResultGains;

    /// The host's entry: the kind of result and the objects of the page that follows.
    void StartResultScene(QuestType questType, std::vector<Ref<SceneObject>> nextPage);
    /// `endCallback` runs once, after the report succeeded, with the gains filled in.
    void RequestQuestClearApiCall(Callback<void()> endCallback);
    /// The same for the battle of an event mode, which its page reports.
    void RequestModeResultApiCall(Callback<void()> endCallback);
    void Init();
    Progress NextProgress(bool skipWait);

    bool IsEnableChangeNextPage() const;
    void NextPage();
    /// Opens the damage of each unit, unless the page is turning.
    void OnClickTotalDamage();
    bool IsPlayerRankMax(int rank) const;

    bool isOnTransitMode(TransitMode mode) const override;
    void Open() override { Super::Open(); }
    /// Lets the ability-release picture go.
    void Close() override;
    /// The event mode's page that follows this one, once its answer came; none after a quest.
    Ref<ResultModePage> ModePage() const;
    void BackKeyClose() override;
    void OnFrame() override;
    void OnLateFrame() override;

    const ResultData& resultData() const { return _resultData; }
    Progress progress() const { return _stateMachine ? _stateMachine->CurrentState() : Progress::None; }

private:
    COMPONENT(ResultFirstScene, UIBase);

    Routine StartRoutineResult();
    void OnQuestClear(const Response_quest_clear& response);
    void TakeGains(const ReportedGains& reported);
    /// The page of the event mode whose battle ended, which reports it.
    Ref<ResultModePage> ReportingPage() const;
    void InitStoryData();
    void InitEventData();
    /// The event that holds the quest just played.
    /// The first event group that holds the battle's quest; with `openOnly`, the first of them that is also valid
    /// and open now.
    std::shared_ptr<QuestGroupData> FindEventGroup(bool openOnly = false) const;
    void InitInvasion();
    void InitHeader();
    std::vector<std::string> GetBonusTextArray(ResultBonusText::RewardType type);
    void LeaveAfterFailure(ResponseCode code);
    /// For the reports whose failure callbacks are told no code: the code of the answer that failed.
    void LeaveAfterLastFailure();
    void RegisterStates();
    static void StartBonus(const Ref<TextFadeChanger>& fader, std::vector<std::string> texts);

    // The points of both sides and the credit (result_first_scene_steps.cpp).
    Progress EnterAffiliation();
    Progress UpdateAffiliation();
    Progress EnterInvasionPoint();
    Progress EnterGold();
    Progress UpdateCount();
    void ExitCount();
    Progress EnterWait();
    Progress UpdateWait();
    Progress EnterCountUpEnd();
    void NextProgressByCount();

    // The player's experience (result_first_scene_rank.cpp).
    void InitRank();
    Progress EnterExp();
    Progress UpdateExp();
    void NextCount();
    void SkipCountUpRewardExp();
    /// Where the gain takes the player's rank by the rank table, from the figures before the battle.
    Growth PlayerRankGrowth() const;
    void ShowNextRank(int rest, int max);
    Routine PlayRankUpAnimation();
    Ref<Camera> EffectCamera() const;
    void OpenPlayerRankUpDetailDialog();

    // The units (result_first_scene_units.cpp).
    void InitUnits();
    Progress EnterUnitExp();
    Progress UpdateUnitExp();
    void UnitExpCountEnd();
    void UnitResonanceCountEnd(size_t slot);
    void ResonanceMaxCheck();
    /// The ability-release banner, after which the attachments of the units at full resonance are shown.
    Routine StartAnim();
    Routine LoadImage();
    void PlayAbilityReleaseEffect();
    std::string GetBonusTextResonancePercent() const { return GetBonusTextResonance(true); }
    std::string GetBonusTextResonanceAdd() const { return GetBonusTextResonance(false); }
    std::string GetBonusTextResonance(bool percent) const;

    // Scene references.
    Ref<UiRect> _contentRectTransform;
    Ref<UiRect> _contentRectTransformF;
    float _pageWidth = 750;
    std::vector<Ref<SceneObject>> _bottomButton;
    Ref<SceneObject> _rewardRoot;
    Ref<SceneObject> _rewardInvasionPoint;
    Ref<SceneObject> _rewardGold;
    /// The coin beside the credit, the same picture as the header's.
    Ref<Image> _rewardGoldImage;
    Ref<SceneObject> _noUnitExpNote;
    Ref<Text> _headingText; ///< The first page's heading, which a mode's page may word.
    Ref<SceneObject> _rewardExp;
    Ref<SceneObject> _rewardUnitExp;
    Ref<SceneObject> _rewardUnitExpF;
    /// Where the reward areas stand while the invasion is in preparation.
    Ref<UiRect> _preparationRewardArea;
    Ref<UiRect> _prepartionUnitExpArea;
    Ref<PositionAnimation> _affiliationAnimPos;
    Ref<AllAlphaAnimation> _affiliationAnimAlpha;
    Ref<TextFadeChanger> _effectTextInvasionPoint;
    Ref<TextFadeChanger> _effectTextGolod;
    Ref<TextFadeChanger> _effectTextExp;
    Ref<TextFadeChanger> _effectTextUnitExp;
    Ref<AutoCountUp> _countUpRewardInvasionPoint;
    Ref<AutoCountUp> _countUpRewardGold;
    /// The sides' gauge of the invasion, which the invasion draws (`InvasionResultLink`).
    Ref<SceneObject> _affiliationGauge;
    Ref<ResultInvasionHeader> _header;
    Ref<ResultScene> _storyResult;
    /// The raid's page, which follows this one after a raid.
    Ref<ResultModePage> _raidResult;
    /// The PvP page, which follows this one after a PvP battle.
    Ref<ResultModePage> _pvpResult;
    bool _isStoryResult = false;
    Ref<Text> _questNameText;
    Ref<Text> _questGroupNumText;
    Ref<Text> _questRankText;
    Ref<SceneObject> _normalImage;
    Ref<SceneObject> _hardImage;
    Ref<SceneObject> _hellImage;
    Ref<RawImage> _questImage;
    Ref<ResultTotalDamageDialog> totalDamageDialog;

    // Player experience.
    Ref<AutoCountUp> _countUpRewardExp;
    Ref<AutoCountUp> _countUpRewardExpSlider;
    Ref<AutoCountUp> _countUpRewardExpNext;
    Ref<Text> _playerRankText;
    Ref<SceneObject> _rankUpAnimObj;
    Ref<Camera> _uiCamera;

    // Units.
    std::vector<Ref<ResultPartyUnit>> _resultPartyUnit;
    Ref<AutoCountUp> _countUpRewardUnitExp;
    std::vector<Ref<SceneObject>> _effectTextResonancePercent;
    std::vector<Ref<SceneObject>> _effectTextResonanceAdd;
    Ref<PartyBuildupAnimController> _abilityReleaseAnim;
    std::shared_ptr<Texture> _abilityReleaseTex;

    // Run-time state.
    QuestType _resultType = QuestType::None;
    std::vector<Ref<SceneObject>> _nextPageObj;
    bool _isHeld = false;
    std::unique_ptr<StateMachine<Progress>> _stateMachine;
    std::vector<Progress> _progressList;
    bool _isSkip = false;
    bool _inputSkip = false;
    int _beforePlayerRank = 0;
    int _beforePlayerRankExp = 0;
    std::vector<std::shared_ptr<CharaParam>> _beforePartyUnitData;
    std::shared_ptr<Response_quest_clear> _storyData;
    ResultData _resultData;
    ResultBonusText _resultBonusTextCreat;
    uint64_t _invasionPointDrevan = 0;
    uint64_t _invasionPointHuman = 0;
    float timeCnt = 0;
    float _stateWaitTime = 0;
    Progress _nextProgress = Progress::None;
    bool _isAnimating = false;
    Vec2 _destPosition{};
    Vec2 _initialPosition{};
    float _animationStart = 0;
    bool _isDialogDisp = false;
    std::string _questgroupNumStr;
    std::string _questNumStr;
    std::string _questTitleStr;
    std::string _questImageStr;
    std::string _questEventBanner;
    DifficaltyType _questDifficaltyType = DifficaltyType::None;

    int _currentPlayerRank = 0;
    int _restExp = 0;
    bool _isPlayerRankUp = false;
    bool _levelCountEnd = false;
    bool _levelUpDialogFlg = false;
    int _waitCnt = 0;

    int _endCountUnitExpNum = 0;
    std::vector<bool> _resonanceReported;
    bool _unitResonanceMaxCheck = false;
    size_t _unitResonanceMaxCheckCnt = 0;
};

} // namespace drevan
