#pragma once

#include "areafight/server/area_fight_calls.h"
#include "engine/core/routine.h"
#include "results/first/result_gains.h"
#include "results/result_own_pages.h"
#include "shell/state_machine.h"
#include "ui/pages/transit_mode.h"

#include <optional>

namespace drevan {

class AffiliationGauge;
class AllAlphaAnimation;
class AssetBundleTexture;
class AutoCountUp;
class Image;
class ObjectTemplate;
class PositionAnimation;
class RewardIconGroup;
class ResultInvasionHeader;
class ResultRPAnimController;
class TemplateCreate;
class Text;
class TextFadeChanger;
class UiRect;

/// What the area fight's result pages show of a report, besides what every battle result brings.
struct AreaFightResultData : ResultGains {
    bool isWin = false;
    AreaFightUserData areaFightPlayer;
    int beforeRate = 0;
    int totalEarningRP = 0;
    int winLoseRP = 0;
    int straightWinRP = 0;
    int tacticsEffectPercent = 0;
    int specialEffectPercent = 0;
};

/// The second page of the area fight's result: the reward items one by one, the reward-up line, and the button back
/// to the area fight's top page. Leaving its items applies the player's new values.
class AreaFightResultSecondScene : public Component {
public:
    ENUM(Progress, None, RewardItem, End);
    static constexpr float RewardItemWaitTime = 0.6f;
    /// The slots of the row; further items are not shown.
    static constexpr size_t kRewardSlots = 8;

    void Init(std::shared_ptr<Response_areafight_result> areafightData, const AreaFightResultData& resultData);
    void DispStart();
    bool BackKeyClose();
    void OnResultEndButton();
    void FinishItem() { _isNextAnim = true; }
    bool IsRewardUpItem() const { return !_rewardUpText.empty(); }
    Progress progress() const { return _stateMachine ? _stateMachine->CurrentState() : Progress::None; }
    /// The reward-up line of the first item effect that raises rewards, or nothing.
    static std::string CheckRewardUpItem(const std::vector<InvResBattleInvasionEffect>& effects);

private:
    COMPONENT(AreaFightResultSecondScene, Component);
    void OnFrame() override;
    void InitRewardItem();
    void InitProgressList();
    Progress NextProgress() const;
    Progress EnterRewardItem();
    Progress UpdateRewardItem();
    void ExitRewardItem();
    void SkipDropItem();
    void UpdateUserData();
    void ShowItem(size_t index, bool atOnce);

    Ref<Text> _tacticsEffectText;
    Ref<SceneObject> _notDropItemObj;
    Ref<RewardIconGroup> _rewardIconGroup;
    /// What each icon is, by name and amount, one text a reward under the row, shown once every icon has come in.
    Ref<Text> _dropNameTemplate;
    Ref<SceneObject> _dropNames;
    Ref<SceneObject> _buttonAreaObj;
    Ref<AllAlphaAnimation> _buttonAreaTween;

    bool _isDispStart = false;
    std::unique_ptr<StateMachine<Progress>> _stateMachine;
    std::vector<Progress> _progressList;
    std::shared_ptr<Response_areafight_result> _areafightData;
    AreaFightResultData _resultData;
    bool _isSkip = false;
    float _currentTime = 0;
    int _itemIndex = 0;
    int _itemMaxNum = 0;
    bool _isNextAnim = false;
    std::string _rewardUpText;
};

/// The first page of the area fight's result: it reports the fight with its proof, deletes the resume record once the
/// server has taken it, and counts up the invasion points, the credit and the player's experience, then the rating:
/// the points of the win or loss and of the wins in a row, the effects' percents, the total, the rate score, the rate
/// rank and the points to the next. Its button turns to the second page; a tap speeds the counts up.
class AreaFightResultScene : public ResultOwnPages {
public:
    ENUM(Progress, None, Affiliation, RewardInvasionPoint, RewardGold, RewardExp, RankUpDialog, WinLose, StraightWin,
         TacticsEffect, SpecialEffect, EarningRP, RateScore, RateImage, NextRate, PageEnd, End);
    static constexpr float AffiliationWaitTime = 0.5f;
    static constexpr float RankUpWaitTime = 1.0f;
    static constexpr std::string_view CountUpPlusDispText = "{0:+#;<color=red>-#</color>}";
    /// The rate score's own form, which groups no thousands: a rate reads as one figure, as on the battle's page.
    static constexpr std::string_view CountUpPlusHideText = "{0:#;<color=red>-#</color>}";
    /// Update ticks that a percent line and the next rank's line stay before the next step: a fifth of a second, short
    /// like the counts' twelve steps, so that each figure of the result stands within half a second of its line and
    /// the page does not keep the player waiting between them.
    static constexpr int WAIT_FOR_MULTIPLE = 12;
    /// The built-in animation of the rate rank's change.
    static constexpr std::string_view PATH_RATING_ANIM = "2DProductions/Result/ResultRatingAnim";

    void StartResultScene() override;
    bool isOnTransitMode(TransitMode mode) const override;
    void BackKeyClose() override;
    bool IsEnableChangeNextPage() const;
    void NextPage();
    bool IsUserRankMax(int rank) const;
    Progress progress() const { return _stateMachine ? _stateMachine->CurrentState() : Progress::None; }

    /// The rank reached from `rank` with `experience` into it, and the experience left in that rank, by the ranks'
    /// thresholds: a rank is passed only when a next one exists.
    struct RankJump {
        int rank = 0;
        int rest = 0;
        int passed = 0;
    };
    static RankJump JumpRanks(int rank, int experience, const Callback<std::optional<int>(int)>& rankExp);

protected:
    void OnFrame() override;

private:
    COMPONENT(AreaFightResultScene, ResultOwnPages);
    Routine StartRoutine();
    void RequestAreaFightTokenCreateApiCall(Callback<void()> endCallback);
    void RequestAreaFightResultApiCall(Callback<void()> endCallback, const std::string& token);
    void FillResultData(const Response_areafight_result& response);
    void Init();
    void InitRank();
    void RegisterStates();
    Progress NextProgress() const;
    std::vector<std::string> GetBonusTextArray(int rewardType) const;

    Progress EnterAffiliation();
    Progress UpdateAffiliation();
    Progress EnterCount(Ref<AutoCountUp> count, int64_t value, Ref<TextFadeChanger> bonus, int rewardType);
    Progress UpdateCount();
    void ExitCount();
    Progress EnterExp();
    Progress UpdateExp();
    void StartNextRankCount();
    void JumpToFinalRank();
    Routine PlayRankUpAnimation();
    Progress EnterRankUpDialog();
    Progress UpdateRankUpDialog();
    void OpenRankUpDialog();
    static void ShowRatingLine(const Ref<AutoCountUp>& count, bool shown);
    Progress ProcessStartCommon(Ref<AutoCountUp> count, int value, std::string_view format);
    Progress ProcessMomentaryStartCommon(Ref<AutoCountUp> count, int value);
    Progress UpdateSkipKeep();
    Progress UpdateWaitTicks(bool tapShortens);
    static std::shared_ptr<ObjectTemplate> LoadResultRatingAnim();
    Progress EnterRateImage();
    Progress EnterNextRate();
    Progress UpdatePageEnd();

    Ref<SceneObject> _root;
    Ref<TemplateCreate> _headerCreater;
    Ref<TemplateCreate> _createAffiliationGauge;
    Ref<PositionAnimation> _affiliationAnimPos;
    Ref<AllAlphaAnimation> _affiliationAnimAlpha;
    Ref<SceneObject> _rewardInvasionPoint;
    Ref<SceneObject> _rewardGold;
    Ref<SceneObject> _rewardExp;
    Ref<TextFadeChanger> _effectTextInvasionPoint;
    Ref<TextFadeChanger> _effectTextGold;
    Ref<TextFadeChanger> _effectTextExp;
    Ref<AutoCountUp> _countUpRewardInvasionPoint;
    Ref<AutoCountUp> _countUpRewardGold;
    Ref<AutoCountUp> _countUpRewardExp;
    Ref<AutoCountUp> _countUpRewardExpSlider;
    Ref<AutoCountUp> _countUpRewardExpNext;
    Ref<SceneObject> _rankUpAnimObj;
    Ref<Text> _playerRankText;
    Ref<SceneObject> _buttonAreaObj;
    Ref<AllAlphaAnimation> _buttonAreaTween;
    Ref<UiRect> _contentRectTransform;
    Ref<UiRect> _contentRectTransformF;
    float _pageWidth = 750;
    Ref<AssetBundleTexture> _winLoseAssetBundleTexture;
    Ref<AutoCountUp> _countUpWinLosePoint;
    Ref<AutoCountUp> _countUpStraightWinPoint;
    Ref<AutoCountUp> _countUpTacticsEffectPercent;
    Ref<AutoCountUp> _countUpSpecialEffectPercent;
    Ref<AutoCountUp> _countUpTotalEarningPoint;
    Ref<AutoCountUp> _countUpRateScore;
    Ref<Text> _nextRateText;
    Ref<SceneObject> _rateAnimRoot;
    Ref<ResultRPAnimController> _resultAnimController;
    Ref<AreaFightResultSecondScene> _resultSecond;

    std::shared_ptr<Response_areafight_result> _areafightData;
    Ref<ResultInvasionHeader> _header;
    std::unique_ptr<StateMachine<Progress>> _stateMachine;
    std::vector<Progress> _progressList;
    AreaFightResultData _resultData;
    bool _isHeld = true;
    bool _isSkip = true;
    bool _isDialogClose = false;
    Ref<AffiliationGauge> _affiliationGauge;
    uint64_t _invasionPointDrevan = 0;
    uint64_t _invasionPointHuman = 0;
    int _beforePlayerRank = 0;
    int _beforePlayerRankExp = 0;
    int _currentPlayerRank = 0;
    int _restExp = 0;
    bool _levelCountEnd = false;
    bool _isPlayerRankUp = false;
    bool _isOpenRankUpDialog = false;
    float _currentTime = 0;
    bool _isAnimating = false;
    Vec2 _destPosition{0};
    Vec2 _initialPosition{0};
    float _scrollStart = 0;
    int _waitForMultiple = 0;
    bool _isRateChange = false;
};

} // namespace drevan
