#pragma once

#include "pvp/opponent_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/pvp.h"
#include "units/status/display_chara_status.h"
#include "units/status/display_equip_status.h"

namespace drevan {

class CharaParam;
class HomeUnitIcon;
class Image;
class ResultDialog;
class Sprite;
class Text;
class UiRect;
struct Response_pvp_matching;

/// An opponent offered by the matching: name, rank, area, place and medals, their leader's status and weapon, and how
/// strong their party is beside the player's.
class PvPEnemyPlayerListItem : public Component {
public:
    using OnSelect = Callback<void(int id, const OpponentData& opponent)>;

    void SetData(int id, const OpponentData& oppData, OnSelect onSelect);
    void OnClick();
    void DisableInitUI() {}
    /// A unit as the opponent's deck describes it.
    static std::shared_ptr<CharaParam> GetCharaParam(int unitId, int level, int equipLevel, int resonance);

    // What the row's texts would call the opponent's side and grade.
    static std::string GetUserType(int type);
    static std::string GetDrevanRank(int grade);
    static std::string GetPelmRank(int grade);

    int id() const { return _id; }
    const OpponentData& opponentData() const { return _opponentData; }

private:
    COMPONENT(PvPEnemyPlayerListItem, Component);
    void InitUI();

    Ref<Text> _userNameText;
    Ref<Text> _rankText;
    Ref<Text> _detailText;
    Ref<Text> _rankingText;
    Ref<Text> _medalText;
    DisplayCharaStatus _charaStatus;
    DisplayEquipStatus _equipStatus;
    Ref<SceneObject> _strongObj;
    Ref<SceneObject> _normalObj;
    Ref<SceneObject> _weakObj;
    Ref<SceneObject> _unitIconRoot;
    Ref<SceneObject> _unitIconTemplate;
    int _id = 0;
    OnSelect _onSelect;
    OpponentData _opponentData;
    Ref<SceneObject> _unitIcon;
};

/// The question before a match: whether it begins or continues a run of wins, and what the opponent's area does.
class BattleContinueDialog : public Component {
public:
    void SetData(bool isContinueBattle, int areaId);

private:
    COMPONENT(BattleContinueDialog, Component);

    Ref<Text> _messageText;
    Ref<Text> _areaDetailText;
};

/// The opponent selection after the PvP party: the matching's opponents, one to confirm, and the match. In a run of
/// wins it asks for a continued match and shows the count.
class PvPEnemyPlayerSelect : public HomeUIBase {
public:
    /// The stop action is not kept.
    void SetData(Callback<void()> onBackCallback, PvPEnemyPlayerListItem::OnSelect onSelectCallBack,
                 Callback<void()> onStopCallback);

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::PvP_PvPEnemyPlayerSelect; }

    void OnClickBackButton();
    void OnSelect(int id, const OpponentData& opponent);
    void OnClickYesButton();
    void OnClickRuleButton();
    void OnClickCancelContinue();
    void RequestSurvive() {}
    void OnWinCountArea();

    const std::vector<Ref<PvPEnemyPlayerListItem>>& rows() const { return _pvpEnemyPlayerListItem; }

private:
    COMPONENT(PvPEnemyPlayerSelect, HomeUIBase);
    void InitInvasionHeader();
    void OnMatching(std::shared_ptr<Response_pvp_matching> response, bool isContinue);

    Ref<PvPEnemyPlayerListItem> _itemTemplate;
    Ref<UiRect> _listRoot;
    Ref<SceneObject> _winCountArea;
    Ref<Image> _onesImage;
    Ref<Image> _tensImage;
    Ref<Image> _hundredsImage;
    std::vector<std::shared_ptr<Sprite>> _numberSprites;
    Ref<Text> _winCountText;
    Ref<ResultDialog> _confirmDialog;
    Ref<BattleContinueDialog> _battleContinueDialog;
    Ref<SceneObject> _confirmRowRoot;
    std::vector<Ref<PvPEnemyPlayerListItem>> _pvpEnemyPlayerListItem;
    PvPEnemyPlayerListItem::OnSelect _onSelectCallback;
    std::shared_ptr<Response_pvp_matching> _matchingData;
    Vec2 defaultPos{0};
    Vec2 continueBattlePos{0};
    Vec3 defaultBattleSize{1};
    Vec3 continueBattleSize{1};
    int _selectId = 0;
    OpponentData _selectOpponentData;
    /// The row of the confirmation: the one of the last selection, which a new selection replaces.
    Ref<PvPEnemyPlayerListItem> _confirmRow;
};

} // namespace drevan
