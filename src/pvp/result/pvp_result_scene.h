#pragma once

#include "pvp/server/pvp_battle_calls.h"
#include "pvp/server/pvp_lobby_calls.h"
#include "results/first/result_mode_page.h"
#include "shell/state_machine.h"

#include <array>

namespace drevan {

class AffiliationGauge;
class AllAlphaAnimation;
class Camera;
class Image;
class ScaleAnimation;
class ResultDialog;
class Slider;
class Text;
class TextFadeChanger;
struct CradleRewardInfo;
struct OpponentData;

/// The PvP page of the result, one screen to the right of the counts: the medals and the place, the cradle filling
/// with the treasure points of the fight (opened by the server each time it reaches its key, with the treasures
/// shown), the rewards the new medals have reached, and the run of wins. Its buttons lead back to the PvP top or on to
/// the next fight of the run. It reports the battle for the first page, and adds its season's lines to the header and
/// to the invasion points.
class PvPResultScene : public ResultModePage {
public:
    NESTED_ENUM(Progress, None, DispPvpResult, Cradle, DispPvpResultEnd, DispWinCountArea, End);
    NESTED_ENUM(CradleStep, request, display, setting, slideUp, Delay, Dialog, End);

    static constexpr float kStateWait = 1.0f;
    static constexpr float kFillPause = 0.5f;
    /// Frames over which one fill of the gauge runs.
    static constexpr float kFillFrames = 120.0f;

    void RequestResult(Callback<void(const ReportedGains&)> reported, Callback<void()> failed) override;
    bool HasResult() const override { return _report != nullptr; }
    void FillHeader(ResultInvasionHeader& header, int wardNum, Ids itemEffects, Ids invasionBonuses,
                    Ids areaEffects) const override;
    std::vector<std::string> InvasionPointBonusLines() const override;
    std::optional<std::string> Heading() const override;
    void ShowResult() override { Init(_report); }
    bool TakeBackKey() override { return BackKeyClose(); }

    void Init(std::shared_ptr<Response_pvp_battleresult> resultDate);
    void DispStart() override;
    /// True when the page took the key.
    bool BackKeyClose();

    void ResultEndButton();
    void RestartBattleButton();
    void RestartBattleYesButton();

    Progress NextProgress() const;
    void SkipWinCountArea() {}
    void SoulUpdateTime(const Response_pvp_getdata&) {}
    /// Cradles 1 to 3 have pictures; another id leaves the image as it is.
    static void SetCradleSprite(int treasureId, const Ref<Image>& cradleImage);
    /// The medals' rate from hundredths: 150 is "1.5", 125 "1.25", 105 "1.05", 100 "1.0".
    static std::string MedalRateText(int percent);
    /// The key of a cradle's reward row, 0 without one.
    static int CradleKey(int rewardMasterId);

    void ToHome(bool isRequestRevive);
    void ToBattle();
    void StartContinueBattle();
    void OpenSelectEnemyDialog(std::shared_ptr<Response_pvp_matching> response);
    void OpenBattleContinueDialog(int i, const OpponentData& opponentData);

    Progress CurrentProgress() const { return _stateMachine ? _stateMachine->CurrentState() : Progress::None; }
    CradleStep currentStep() const { return step; }
    int openedCount() const { return _openCradleCnt; }
    const std::array<int, 3>& openedBySize() const { return _openCradleSizeNum; }
    bool isDialogShown() const { return _isDialogDisp; }
    bool isRestartPushed() const { return _isPushRestartBattleButton; }

private:
    COMPONENT(PvPResultScene, ResultModePage);
    void OnFrame() override;

    /// The cradle that the gauge shows now: see `Init`.
    const PvpTreasureData* ShownCradle() const;
    void ShowGain(int gained);
    void ShowCradle(int point, int gained, int key, int treasureId);
    void ShowOpened(int treasureId);
    void ShowOpenedRow();
    void SwellGlow(float point, float key);
    void PlayOpening();

    Progress ResultAreaEnter();
    Progress ResultAreaUpdate();
    Progress ShowResultArea();
    Progress CradleEnter();
    Progress CradleUpdate();
    Progress SlideUp();
    Progress RewardEnter();
    Progress RewardUpdate();
    Progress WinCountEnter();
    Progress WinCountUpdate();
    Progress EndEnter();

    void TakeCradlePoints();
    void RequestOpenTresuerApiCall(Callback<void()> onComplete);
    void CradleSkip();
    void AfterCradleMax();
    void OpenCradleBonusDetails();
    void RequestPvPRecieveReward(Callback<void()> onComplete);
    void OpenMedalRewardDialog();
    void TimeUpdate();
    void InitAffiliationGauge();

    // Set in the layout.
    Ref<Camera> _uiCamera;
    Ref<ResultDialog> _selectEnemyDialog;
    Ref<ResultDialog> _battleContinueDialog;
    Ref<ResultDialog> _cradleBonusDialog;
    Ref<ResultDialog> _cradleBonusDetailsDialog;
    Ref<ResultDialog> _newCradleDialog;
    Ref<SceneObject> _battleContinueItemTemplate;
    Ref<SceneObject> _battleContinueItemRoot;
    Ref<AffiliationGauge> _gaugeTemplate;
    Ref<Text> _currentMedalText;
    Ref<Text> _gainMedalText;
    Ref<Text> _rankingText;
    Ref<Text> _cradlePointText;
    Ref<Text> _cradleMaxText;
    Ref<Text> _cradleGainText;
    Ref<SceneObject> _cradleGainPool;
    Ref<Text> _winCountText;
    Ref<Text> _medalRateText;
    Ref<Text> _appearTimeText;
    Ref<Text> _awakeTimeText;
    Ref<TextFadeChanger> _medalBonusText;
    Ref<Image> _cradleImage;
    Ref<Slider> _cradleSlider;
    /// The cradle's bounce at each opening, and the burst of light and pearls around it.
    Ref<ScaleAnimation> _cradlePop;
    Ref<ScaleAnimation> _openBurst;
    Ref<AllAlphaAnimation> _openBurstFade;
    /// Swells as the gauge fills.
    Ref<SceneObject> _cradleGlow;
    /// What holds the rays and the glow: shown only while the cradle holds treasure points.
    Ref<SceneObject> _cradleLight;
    std::vector<Ref<AllAlphaAnimation>> _cradleDispAnimations;
    std::vector<Ref<SceneObject>> _openedCradleObjs;
    Ref<SceneObject> _openedRow;
    std::vector<Ref<Text>> _openedCradleTexts;
    std::vector<Ref<Image>> _openedCradleImages;
    Ref<SceneObject> _winCountRoot;
    std::vector<Ref<SceneObject>> _assaultLevelIcons;
    Ref<SceneObject> _bottomButtonObj;
    Ref<SceneObject> _restartButtonObj;
    Ref<SceneObject> _wonMark;  ///< Beside the page's title after a win,
    Ref<SceneObject> _lostMark; ///< and after a loss.
    Ref<Text> _noSoulsText;     ///< Says why the next match is not offered.

    std::unique_ptr<StateMachine<Progress>> _stateMachine;
    std::vector<Progress> _progressList;
    bool _isDispStart = false;
    bool _isSkip = false;
    bool _inputSkip = false;
    std::shared_ptr<Response_pvp_battleresult> _resultData;
    std::shared_ptr<Response_pvp_treasure_open> _tresureDate;
    float waitTime = 0;
    bool _isDialogDisp = false;
    bool _isCradleRequest = false;
    bool _isCradleMax = false;
    int _openCradleCnt = 0;
    int _nowTreasuresPoint = 0;
    int _getTreasuresPoint = 0;
    std::array<int, 3> _openCradleSizeNum{};
    float addGaugeNum = 0;
    float currentNum = 0;
    float getNum = 0;
    int cradleMaxNum = 0;
    CradleStep step = CradleStep::request;
    float cradleGaugeWait = 0;
    float cradleDialogWait = 0;
    bool _isRequestMedalReward = false;
    bool _isOpenMedalRewardDialog = false;
    std::vector<CounterReward> _medalRewardInfo;
    int _medalRewardInfoCount = 0;
    bool _isPushEndButton = false;
    bool _isPushRestartBattleButton = false;
    Ref<SceneObject> _battleContinueItem;
    Ref<AffiliationGauge> affiliationGauge;
    /// The answer to the report of the battle, which the page shows.
    std::shared_ptr<Response_pvp_battleresult> _report;
};

/// A small panel of four texts: the medals, what they gained, and the place before and after. Nothing opens it.
class PvPResultDialog : public Component {
public:
    void SetData(int medal, const std::string& gainMedal, int beforeRanking, int afterRanking);

private:
    COMPONENT(PvPResultDialog, Component);

    Ref<Text> _medalText;
    Ref<Text> _gainMedalText;
    Ref<Text> _beforeRankingText;
    Ref<Text> _afterRankingText;
};

} // namespace drevan
