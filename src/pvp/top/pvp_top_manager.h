#pragma once

#include "pvp/pvp_data_info.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/way_back.h"
#include "units/items/boost_data.h"
#include "units/items/item_data.h"

namespace drevan {

class AffiliationGauge;
class Button;
class Image;
class PvPCradleBonusDetailsDialog;
class PvPCradleBonusDialog;
class PvPItemDialog;
class PvPSoulManager;
class RawImage;
class ResultDialog;
class SoulRecovertDialog;
class TemplateCreate;
class Text;
struct ItemInfo;

/// The PvP top of the home scene: the season of the selected ward with its area and effect, the player's place and
/// medals, the cradle and what it holds when full, the run of wins and the souls; the reward notices the server has
/// waiting, one after another; and every button's road. All PvP state and calls are `PvPDataInfo`'s. Where its back
/// key leads is kept on the stack of screens, across the battle plan and the party pages.
class PvPTopManager : public HomeUIBase, public WayBack {
public:
    PvPTopManager() : WayBack(transit::PvP_PvPTop, transit::Home_InvasionTop) {}

    using Status = PvPStatus;
    enum class RewardType { Ranking, Arrival, Cradle };

    void SetData(Callback<void(Status)> pvpButton, Callback<void()> onAreaSelectButtonCallback,
                 Callback<void(int)> onAreaButtonCallback, Callback<void(int)> onRankingButtonCallback,
                 Callback<void(int, RewardType)> onRewardButtonCallback, Callback<void(bool)> onHistoryCallback);

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::PvP_PvPTop; }

    // The buttons.
    void OnClickPvPButton();
    void OnClickSoulRecovery();
    void OnClickAreaSelectButton();
    void OnClickAreaButton();
    void OnClickRankingButton();
    void OnClickReward();
    void OnClickArrivalCompensationButton();
    void OnClickPartyEdit();
    void OnClickRuleButton();
    void OnClickRanking();
    /// A placeholder of the ranking, which the ranking page has replaced: nothing calls it but `OnClickRanking`.
    static void CreateRankingDialog();
    void OnClickAcceptanceButton() { RequestRecieveReward(); }
    void OnClickItemButton();
    void OnClickBattlePlan();
    void OnClickBack();
    void OnClickAffiliasionGaugeSwitch();
    /// A pickup reward's icon: its detail.
    void OnClickItem(int slot);

    void OnUseItem(const ItemData& item);
    void OnReuseItem(const BoostData& boost, const ItemInfo& info, Callback<void()> done);

    void OpenRankingRewardDialog();
    void OpenRateBonusRewardDialog();

    void InitUI();
    void ClosePvPUI();
    void SetWinCountBonusText();
    void BoostItemUI();
    void SetEnableItemButton(bool) const;

    const std::vector<BoostData>& boostDataList() const { return _boostDataList; }
    const std::vector<ItemData>& pickupItems() const { return _pickupItem; }
    Ref<PvPSoulManager> soulManager() const { return _soulManager; }

private:
    COMPONENT(PvPTopManager, HomeUIBase);

    void SetBackTransitMode();
    void RequestPvPGetDataApiCall(Callback<void()> endCallback);
    /// A fight that was started and never reported counts as lost; the reward chain follows the report.
    void ReportUnfinishedBattle();
    /// The chain of reward notices, each step going on to the next when it has nothing to show.
    void RequestRecieveReward();
    void OpenCounterRewardDialog();
    void OpenMedalRewardDialog();
    void CheckGetReward();
    void CheckCradleGauge();
    void OpenCradleBonusDialog();
    /// The ranking and rate notices share the counter notice's form.
    static bool OpenRewardNotice(const CounterReward& reward, bool withJingle, Callback<void()> onClose);
    void AffiliationGaugeCreate();
    void AffiliasionGaugeChange();
    int EventId() const;
    int InvasionId() const;

    Ref<SceneObject> _blackCover;
    Ref<SceneObject> _closedSeasonObj;
    Ref<SceneObject> _battleButtonObj;
    Ref<Text> _battleButtonText;
    Ref<Text> _termText;
    Ref<Text> _wardAreaText;
    Ref<Text> _wardBonusText;
    Ref<Text> _wardEffectText;
    Ref<Text> _affiliationAreaText;
    Ref<Text> _rankText;
    Ref<Text> _medalText;
    Ref<Text> _cradlePointText;
    Ref<SceneObject> _winCountArea;
    Ref<Text> _winCountText;
    Ref<RawImage> _bannerImage;
    Ref<TemplateCreate> _soulAreaCreate;
    Ref<TemplateCreate> _affiliationGaugeCreate;
    std::vector<Ref<SceneObject>> _pickupObjs;
    std::vector<Ref<TemplateCreate>> _pickupItemCreates;
    std::vector<Ref<Text>> _pickupCountTexts;
    std::vector<Ref<SceneObject>> _cradleObjs;
    Ref<Button> _ruleButton;
    Ref<SceneObject> _itemButtonObj;
    Ref<SceneObject> _soulRecoveryButton;
    Ref<ResultDialog> _itemDialog;
    Ref<PvPItemDialog> _itemDialogContent;
    Ref<ResultDialog> _cradleBonusDialog;
    Ref<PvPCradleBonusDialog> _cradleBonusContent;
    Ref<ResultDialog> _cradleDetailsDialog;
    Ref<PvPCradleBonusDetailsDialog> _cradleDetailsContent;
    Ref<SoulRecovertDialog> _soulRecoveryDialog;
    Ref<SceneObject> _battlePlanBadge;
    Ref<Text> _battlePlanText;
    Ref<SceneObject> _noCradleNote;

    PvPDataInfo* _pvpData = nullptr;
    Callback<void(Status)> _onPvPButtonCallback;
    Callback<void()> _onAreaSelectButtonCallback;
    Callback<void(int)> _onAreaButtonCallback;
    Callback<void(int)> _onRankingButtonCallback;
    Callback<void(int, RewardType)> _onRewardCallback;
    Callback<void(bool)> _onHistoryCallback;

    bool _isOpenCounterRewardDialog = false;
    bool _isOpenMedalRewardDialog = false;
    bool _isOpenRankingRewardDialog = false;
    bool _isOpenRateBonusRewardDialog = false;
    CounterReward _counterRewardInfo;
    std::vector<CounterReward> _medalRewardInfo;
    int _medalRewardInfoCount = 0;
    CounterReward _rankingReward;
    CounterReward _rateBonusReward;
    std::vector<ItemData> _pickupItem;
    std::vector<Ref<SceneObject>> _pickupIcons;
    Ref<AffiliationGauge> _affiliationGauge;
    bool _affiliasionGaugeAllArea = true;
    Ref<PvPSoulManager> _soulManager;
    std::vector<BoostData> _boostDataList;
};

} // namespace drevan
