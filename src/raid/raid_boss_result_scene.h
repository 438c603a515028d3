#pragma once

#include "engine/scene/component.h"
#include "raid/raid_calls.h"
#include "results/first/result_mode_page.h"
#include "shell/state_machine.h"

namespace drevan {

class AffiliationGauge;
class Image;
class QuestBossType;
class RawImage;
class ResultAnimController;
class RewardIconGroup;
class Slider;
class Text;
class Tweener;

/// The boss's HP on the raid's result: a gauge and "now/most".
class ResultRaidHp : public Component {
public:
    void SetData(int64_t nowHp, int64_t maxHp);
    static float GetPercent(int64_t now, int64_t max);
    static int Digit(int64_t value);

private:
    COMPONENT(ResultRaidHp, Component);

    Ref<Slider> _hpSlider;
    Ref<Text> _hpText;
};

/// The raid's page of the result: the boss's HP counts down from before the fight to after it, the drops come out one
/// by one, a fallen boss is announced, and a fight that earned an appraisal counts up its damage, shows its grade and
/// the bonus that it adds to the drops. The end and retry buttons close it; retry starts the next fight at once. It
/// reports the fight for the first page, and says under the invasion points whether the boss still stands when the
/// fight paid none.
class RaidBossResultScene : public ResultModePage {
public:
    NESTED_ENUM(Progress, None, Damage, Appraisal, AppraisalBonusTitle, AppraisalBonus, CountHP, Defeat, DropItem,
                DropBonus, End);

    static constexpr float HPCountAnimTime = 2.0f;
    static constexpr float DamageAnimTime = 2.0f;
    static constexpr float AppraisalBonusAnimTime = 0.5f;

    /// `afterRaid` is the reported raid as the answer lists it; without one, the raid as it was fought stands in.
    void RequestResult(Callback<void(const ReportedGains&)> reported, Callback<void()> failed) override;
    bool HasResult() const override { return _report != nullptr; }
    void FillHeader(ResultInvasionHeader& header, int wardNum, Ids itemEffects, Ids invasionBonuses,
                    Ids areaEffects) const override;
    std::optional<std::string> InvasionPointNote() const override;
    std::optional<std::string> Heading() const override;
    void ShowResult() override { Init(_report, _reportedRaid); }
    /// The page takes the key whenever it shows.
    bool TakeBackKey() override {
        BackKeyClose();
        return true;
    }

    void Init(std::shared_ptr<Response_raid_battleresult> resultData, std::shared_ptr<RaidData> afterRaid);
    void DispStart() override;
    /// True once it has ended the result.
    bool BackKeyClose();

    void ResultEndButton();
    void ResultRetryButton();
    void FinishAppraisalTitleAnim() { _isFinishAnim = true; }

    /// "HO_EVA_BONUS_003" with a percentage given in hundredths, to one decimal: 1234 gives 12.3.
    static std::string ChangeBonusPercentText(int64_t percent);

    Progress CurrentProgress() const { return _stateMachine ? _stateMachine->CurrentState() : Progress::None; }
    const std::vector<Progress>& progressList() const { return _progressList; }

private:
    COMPONENT(RaidBossResultScene, ResultModePage);
    void OnFrame() override;

    Progress NextProgress() const;
    Progress NextAppraisalProgress();
    bool IsAppraisal() const;

    Progress CountHp();
    Progress UpdateCountHp();
    Progress StartDropItemArea();
    Progress UpdateDropItem();
    Progress StartDefeat();
    Progress UpdateDefeat();
    Progress CountDamge();
    Progress UpdateCountDamage();
    Progress StartAppraisal();
    Progress UpdateAppraisal();
    Progress StartAppraisalBonusTitle();
    Progress UpdateAppraisalBonusTitle();
    Progress CountAppraisalBonus();
    Progress UpdateCountAppraisalBonus();
    Progress StartDropBonusItemArea();
    Progress DispBottomButton();

    void SkipCountHp();
    void SkipDropItem();
    void SkipCountDamage();
    void SkipAppraisal();
    void SkipCountAppraisal();
    void SkipAppraisalTitle();
    void FinishAppraisalAnim();
    void FinishItem() { isNextAnim = true; }
    bool CreateDefeatDialog();
    void OnCloseDefeatDialog();
    void UpdateObjEnable(bool enable);
    void InitBossStatus();
    void InitAffiliationGauge();
    void InitDropItem(const std::vector<RaidDropServerItemData>& items);
    void InitBossImage();
    void InitAppraisalObj();
    void InitProgressList();
    void ShowButtons();

    void RequestRaidTokenCraete();
    void RequestRaidQuestSneak(int raidId, int adventId, int areaNumber, int level, const std::string& token);
    void StartRaidBattle();
    /// Both sides' points in the ward after the fight.
    std::pair<uint64_t, uint64_t> WardPoints() const;

    Ref<SceneObject> _hpCreate;
    Ref<SceneObject> _appraisalHpCreate;
    Ref<SceneObject> _retryButtonObj;
    Ref<SceneObject> _buttonAreaObj;
    Ref<Tweener> _buttonAreaTween;
    Ref<AffiliationGauge> _gaugePreafab;
    Ref<SceneObject> _bannerAreaObj;
    Ref<RawImage> _mainBannerImage;
    Ref<QuestBossType> _bossType;
    Ref<SceneObject> _notDropItemObj;
    Ref<RewardIconGroup> _rewardIconGroup;
    Ref<SceneObject> _appraisalObj;
    Ref<SceneObject> _bossNameAreaObj;
    Ref<Text> _bossNameText;
    Ref<SceneObject> _damageTitleObj;
    Ref<Text> _damageText;
    Ref<SceneObject> _plainDamageObj;
    Ref<Text> _plainDamageText;
    Ref<SceneObject> _appraisalTitleObj;
    Ref<Image> _appraisalImage;
    Ref<ResultAnimController> _appraisalAnim;
    Ref<SceneObject> _bonusTitleObj;
    Ref<Tweener> _bonusTitleAnim;
    Ref<Text> _bonusValueText;

    bool _isDispStart = false;
    std::unique_ptr<StateMachine<Progress>> _stateMachine;
    std::vector<Progress> _progressList;
    std::shared_ptr<Response_raid_battleresult> _resultData;
    std::shared_ptr<RaidData> _afterRaid;
    Ref<AffiliationGauge> _gauge;
    Ref<ResultRaidHp> _raidHp;
    bool _isSkip = false;
    bool _isFinishAnim = false;
    bool _isCloseDialog = false;
    float _waitTime = 0;
    int64_t _maxValue = 0;
    int64_t _nowValue = 0;
    int64_t _endValue = 0;
    float _currentTime = 0;
    int itemIndex = 0;
    int itemMaxNum = 0;
    bool isNextAnim = false;
    /// The answer to the report of the fight, and the raid as it lists it, if it does.
    std::shared_ptr<Response_raid_battleresult> _report;
    std::shared_ptr<RaidData> _reportedRaid;
};

} // namespace drevan
