#pragma once

#include "invasion/server/raid_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/raid_boss.h"
#include "ui/pages/way_back.h"

namespace drevan {

class AffiliationGauge;
class Image;
class QuestBossType;
class RaidBossAttachmentDialog;
class RaidDataInfo;
class RawImage;
class Slider;
class SoulRecovertDialog;
class Text;
class Toggle;
struct QuestInfo;
struct Responce_raidquest_sneak;

/// One difficulty of the raid: its number and the souls that a fight costs.
class RaidBossDifficultyButton : public Component {
public:
    void SetData(int id, int soul, Callback<void(int)> callback);
    void OnClickButton();
    /// White while chosen, grey otherwise.
    void ChangeToggle(bool isActive);
    void SetFontSize(int size);

private:
    COMPONENT(RaidBossDifficultyButton, Component);

    Ref<Image> _image;
    Ref<Text> _text;
    Ref<Text> _soulText;
    int _id = 0;
    Callback<void(int)> _callback;
};

/// The raid boss of the selected ward: its banner and health, the difficulties with their soul costs, the chosen
/// one's damage bonus, boss types and turn limit, the countdown to the boss's next action, both sides' points in the
/// ward and the player's souls. It starts a fight or edits the party through the home scene, asks the server again
/// when the boss acts or its refresh time comes, and announces a fallen boss. Where its back key leads is kept on the
/// stack of screens, across the battle plan and the party pages.
class RaidBossTopManager : public HomeUIBase, public WayBack {
public:
    RaidBossTopManager() : WayBack(transit::RaidBoss_Top, transit::Home_InvasionTop) {}

    static constexpr int MAX_DAMAGE_BONUS_DIGIT = 10;
    /// The boost category of raids.
    static constexpr int RaidBoostCategory = 3;

    /// The back action is not kept: back always leads where `SetBackTransitMode` says.
    void SetData(Callback<void()> onBack, Callback<void()> onClickPartyEdit, Callback<void()> onClickBattleStart);

    void OnClickDifficultyButton(int id);
    void OnClickBackButton();
    void OnClickAttachmentButton();
    void OnClickPartyEdit();
    void OnClickBattleStart();
    void OnClickToStore();
    void OnClickOpenNews();
    void OnClickRule();
    void OnClickBack();
    void OnClickRecoverSoul();
    void OnClickBattlePlan();
    void OnClickMoveConfirmationDialog(int index);

    void InitUI(int currentButtonId);
    void InitHeader();
    void InitAffiliationGauge();
    void SetDifficultyUI(int id);
    /// The difficulty of the last fight, as a button index.
    int GetQuestIndex() const;
    /// Chooses the current raid again: true when there is none.
    bool IsClose();
    void CloseRaidBossUI();
    void CreateDefeatDialog();
    void CreateRecoverSoul(bool isWarning);
    void RequestRefreshData(bool isReload);
    void OpenActionConfirmationDialog(int actionType);
    /// Opens the action dialog for a move or a burst; no caller.
    bool FinishAction(int actionId);
    /// Where back leads from the page opened from `openedFrom`, the page shown as it was asked for: the raid's
    /// list or the invasion's map, the way back kept from a party page or the battle plan, else the map.
    void SetBackTransitMode(TransitMode openedFrom);
    /// "HO_GSA_12" and the bonus in tenths: 150 gives 15, 155 gives 15.5.
    static std::string ChangeDamageBonusText(int damageBonus);

    void UpdateSoul();
    void ActionTimeUpdate();

    /// The battle start once the raid's party is saved: a battle token, the raid's start, then the battle. A refused
    /// token shows the home top again with the parties as the server has them; a refused start leaves the page.
    void OnSelectRaid();
    void RequestRaidTokenCreate();
    void RequestRaidQuestSneak(int raidId, int adventId, int areaNumber, int level, const std::string& token);
    void StartRaidBattle();
    int costSoul() const { return _costSoul; }
    int currentButtonId() const { return _currentButtonId; }
    bool isRefreshing() const { return _isRefreshing; }

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::RaidBoss_Top; }
    void Open() override;
    void Close() override;
    void BackKeyClose() override;

private:
    COMPONENT(RaidBossTopManager, HomeUIBase);
    void OnCreate() override;
    void OnFrame() override;
    void OnRefreshed(bool isReload, int actionBefore);
    void OnRaidSneak(const std::string& token, const Responce_raidquest_sneak& response);
    void TransitToPage();
    std::shared_ptr<RaidData> CurrentRaid() const;

    Ref<RawImage> _mainBannerImage;
    Ref<SceneObject> _difficultyArea;
    std::vector<Ref<RaidBossDifficultyButton>> _difficultyButton;
    std::vector<Ref<Toggle>> _difficultyToggle;
    Ref<Text> _hpStatusText;
    Ref<Slider> _hpStatusSlider;
    Ref<Text> _soulText;
    Ref<Text> _soulRecovaryTimeText;
    Ref<SceneObject> _soulButtonObj;
    Ref<QuestBossType> _bossType;
    Ref<Text> _battleTurnText;
    Ref<Text> _damageText;
    Ref<Text> _actionTimeText;
    Ref<AffiliationGauge> _affiliationGauge;
    Ref<SceneObject> _weakPointUI;
    Ref<RaidBossAttachmentDialog> _attachmentDialog;
    Ref<SoulRecovertDialog> _soulRecoveryDialog;
    Ref<SceneObject> _blackBG;
    Ref<SceneObject> _battlePlanBadge;
    Ref<Text> _battlePlanText;
    Ref<Text> _bossNameText;

    Callback<void()> _onClickPartyEdit;
    Callback<void()> _onClickBattleStart;
    bool _isGaugeInitialized = false;
    bool _isClose = false;
    RaidDataInfo* _raidInfo = nullptr;
    int _currentButtonId = 0;
    int _limitTime = 0;
    int _refreshTime = 0;
    int _costSoul = 0;
    std::vector<std::shared_ptr<const QuestInfo>> _questList;
    bool _isRefreshing = false;
};

} // namespace drevan
