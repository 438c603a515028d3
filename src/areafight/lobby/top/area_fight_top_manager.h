#pragma once

#include "areafight/server/area_fight_records.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/way_back.h"
#include "units/items/item_data.h"

#include <map>
#include <optional>

namespace drevan {

class AffiliationGauge;
class AreaFightPracticeMatchTop;
class AreaFightDataInfo;
class Button;
class Image;
class ItemCreate;
class RawImage;
class TemplateCreate;
class Text;
namespace PracticeMatch {
struct MatchItem;
}

/// The way into the legion battle: its term and banner, the player's place, rate and record, the time left in the
/// phase, what a fight costs against what the player holds, and the two sides' points in its wards. From here the
/// player starts a fight, practises, and looks at the rankings and the past battles. Where its back key leads is kept
/// on the stack of screens, across the battle plan and the party pages.
class AreaFightTopManager : public HomeUIBase, public WayBack {
public:
    /// An end time from which on there is no end.
    static constexpr int kPermanentUtcTime = 2145884399;

    using RankingCallback = Callback<void(int, Callback<void()>)>;
    using HistoryCallback = Callback<void(Callback<void()>)>;
    using PracticeCallback = Callback<void(const PracticeMatch::MatchItem&)>;

    AreaFightTopManager();
    void SetData(Callback<void()> onClickBattleStart, PracticeCallback onClickPracticeMatch,
                 RankingCallback onClickRanking, HistoryCallback onClickHistory);

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode transitMode) const override;

    void OnBattleStart();
    /// The practice page, which stands beside this one in the hub.
    void SetPracticeMatchTop(Ref<AreaFightPracticeMatchTop> page) { _practiceMatchTop = std::move(page); }
    void OnPracticeMatchButton();
    void OnCurrentRankingButton();
    void OnHistoryButton();
    void OnBackPracticeMatch() { OnBackToTop(); }
    void OnBackRanking() { OnBackToTop(); }
    void OnBackHistory() { OnBackToTop(); }
    void OnClickReward();
    void OnRuleButton();
    void OnClickBattlePlan();
    void OnAffiliasionGaugeSwitch();
    void OnClickBack();
    void OnItem(const ItemData& item);

    /// The status line's countdown to `endUtcTime` under `key`, at `now`.
    static std::string CountDownText(int endUtcTime, int now, const std::string& key);

protected:
    void OnFrame() override;

private:
    COMPONENT(AreaFightTopManager, HomeUIBase);
    void Init();
    void OnBackToTop();
    /// What follows the standing's arrival, or at once when it is not asked for again.
    void ShowPage();
    void InitAreaFightUI();
    void InitBanner();
    void InitSpendItem();
    void InitTerm();
    void InitRanking();
    void InitInvasionInfo();
    void InitAffiliationGauge();
    void SetBackTransitMode();
    void UpdateStatus();
    void SetItem(const Ref<TemplateCreate>& slot, const ItemData& item);
    void Recover();

    Ref<RawImage> _mainBannerImage;
    Ref<TemplateCreate> _affiliationCreate;
    Ref<Text> _affiliasionDispAreaText;
    Ref<SceneObject> _battlePlanBadge;
    Ref<Text> _battlePlanText;
    Ref<Text> _termText;
    Ref<Text> _rankText;
    Ref<Text> _ratePointText;
    Ref<Text> _recordText;
    Ref<Image> _rateRankImage;
    Ref<Text> _statusText;
    Ref<TemplateCreate> _possessItemCreate;
    Ref<TemplateCreate> _spendItemCreate;
    Ref<Text> _spendItemText;
    Ref<Text> _spendItemTotalText;
    Ref<Button> _startBtn;
    Ref<AreaFightPracticeMatchTop> _practiceMatchTop;

    Ref<AffiliationGauge> _affiliationGauge;
    AreaFightDataInfo* _areaFightInfo = nullptr;
    AreaFightUserData _areaFightUserData;
    ItemData _areaFightSpendItem;
    std::optional<ItemData> _areaFightSubSpendItem;
    std::map<const TemplateCreate*, Ref<ItemCreate>> _spendItemList;
    int _possessionItemNum = 0;
    int _phaseExpireUtcTime = 0;
    bool _affiliasionGaugeAllArea = true;
    Callback<void()> _onClickBattleStart;
    PracticeCallback _onClickPracticeMatch;
    RankingCallback _onClickRanking;
    HistoryCallback _onClickHistory;
};

} // namespace drevan
