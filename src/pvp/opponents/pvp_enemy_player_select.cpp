/*
 * Runs the choice of a PvP opponent, from the matching request to the confirmed selection.
 * `SetData` stores the callbacks, resets the page and sends the request; the answer fills a pool
 * of rows that later visits reuse. A tapped row reports to `OnSelect`, which keeps a copy of the
 * opponent and shows it again in the confirmation, and the yes button hands that copy to the
 * page's owner, who decides what follows. The length of the player's run of wins, read from the
 * shared PvP data, sets the kind of matching, the layout and the question asked.
 */
#include "pvp/opponents/pvp_enemy_player_select.h"

#include "api/addresses.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/header/invasion_header.h"
#include "invasion/scene/invasion_navigator.h"
#include "pvp/master/pvp_master_holder.h"
#include "pvp/master/pvp_master_rows.h"
#include "pvp/pvp_data_info.h"
#include "pvp/top/win_count_bonus.h"
#include "results/dialogs/result_dialog.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_pvp.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/icons/home_unit_icon.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(PvPEnemyPlayerListItem,
       FIELDS(_userNameText, _rankText, _detailText, _rankingText, _medalText, _strongObj, _normalObj, _weakObj,
              _unitIconRoot, _unitIconTemplate),
       OPTIONAL_FIELDS(_charaStatus, _equipStatus), HANDLERS(OnClick));
SCHEMA(BattleContinueDialog, FIELDS(_messageText, _areaDetailText));
SCHEMA(PvPEnemyPlayerSelect,
       FIELDS(_itemTemplate, _listRoot, _winCountArea, _onesImage, _tensImage, _hundredsImage, _numberSprites,
              _winCountText, _confirmDialog, _battleContinueDialog, _confirmRowRoot),
       OPTIONAL_FIELDS(defaultPos, continueBattlePos, defaultBattleSize, continueBattleSize),
       HANDLERS(OnClickBackButton, OnClickYesButton, OnClickRuleButton, OnClickCancelContinue));

namespace {

using Category = PvPDataInfo::PvPBattleCategory;

PvPDataInfo& Pvp() {
    return PvP();
}

// Without a running chain the count is 0. The user data itself must already be there, as it is
// read without a test.
int ChainWins() {
    const auto& chain = Pvp().userData->player.chainBattleStatus;
    return chain ? chain->winCount : 0;
}

// Null outside the invasion scene, so callers must test it.
Ref<InvasionHeader> Header() {
    return InvasionNavigator::IsExist() ? InvasionNavigator::Instance().invasionHeader() : nullptr;
}

/// A label from the string table, or nothing for an index out of the table.
std::string Pick(std::initializer_list<const char*> keys, int index) {
    return index >= 0 && index < int(keys.size()) ? Localize(*(keys.begin() + index)) : std::string();
}

} // namespace

// A row.

std::shared_ptr<CharaParam> PvPEnemyPlayerListItem::GetCharaParam(int unitId, int level, int equipLevel,
                                                                  int resonance) {
    // A unit the game data does not know is shown as none.
    const auto master = MasterData().masterUnitInfos.Find(unitId);
    if (!master) {
        return nullptr;
    }
    // The preview takes equip level, resonance and then level, an order unlike this method's own
    // parameters. All are plain integers, so the compiler would not notice a swap.
    const auto owned = PlayerUnitInfo::CreatePreviewUnit(master.get(), equipLevel, resonance, level);
    if (!owned) {
        return nullptr;
    }
    auto unit = std::make_shared<CharaParam>(owned);
    unit->weapon.SetData(equipLevel, resonance);
    unit->CreateDispBonus();
    return unit;
}

std::string PvPEnemyPlayerListItem::GetUserType(int type) {
    return Pick({"HO_PVP_CSO_OPY_DRV_01", "HO_PVP_CSO_OPY_PELM_01"}, type);
}

// Grade 0 takes the first key and 5 the last; -1 or 6 gives an empty text.
std::string PvPEnemyPlayerListItem::GetDrevanRank(int grade) {
    return Pick({"HO_PVP_23", "HO_PVP_24", "HO_PVP_25", "GRP_023", "GRP_022", "GRP_021"}, grade);
}

std::string PvPEnemyPlayerListItem::GetPelmRank(int grade) {
    return Pick({"GRP_029", "GRP_028", "GRP_027", "GRP_026", "GRP_025", "GRP_024"}, grade);
}

void PvPEnemyPlayerListItem::SetData(int id, const OpponentData& oppData, OnSelect onSelect) {
    _id = id;
    // The row keeps its own copy, so it does not depend on the matching response staying alive.
    _opponentData = oppData;
    _onSelect = std::move(onSelect);
    InitUI();
}

void PvPEnemyPlayerListItem::InitUI() {
    const std::vector<DeckUnitDetail> units = _opponentData.GetUnits();
    _userNameText->SetText(_opponentData.name);
    // The rank reads "Rank14", run together and the same in both languages: the row's fixed form, not a text of
    // the string table.
    _rankText->SetText(Format("Rank{0}", _opponentData.rank));
    _detailText->SetText(Localize("HO_PVP_79", _opponentData.areaNumber));
    _rankingText->SetText(Format("{0:#,0}", _opponentData.pvpRanking));
    _medalText->SetText(Format("{0:#,0}", _opponentData.pvpMedal));
    // At most one of the three marks shows; a strength outside 1 to 3 shows none.
    _strongObj->SetActive(_opponentData.strength == 3);
    _normalObj->SetActive(_opponentData.strength == 2);
    _weakObj->SetActive(_opponentData.strength == 1);
    // Rows are reused, so the icon of the previous opponent goes first. Doing this after the early
    // returns below would leave it on a row whose new opponent has no unit to show.
    if (_unitIcon) {
        Destroy(_unitIcon);
        _unitIcon = nullptr;
    }
    if (units.empty()) {
        return;
    }
    // `GetUnits` drops empty places, so the leader is the first filled place in the deck's present
    // order, not necessarily the first place.
    const DeckUnitDetail& leader = units.front();
    const auto unit = GetCharaParam(leader.unitId, leader.level, leader.equipLevel, leader.resonanceCount);
    if (!unit) {
        return;
    }
    _charaStatus.SetData(unit, {}, {}, true, true, false, true);
    _equipStatus.SetData(*unit, true, true, false);
    _unitIcon = Instantiate(_unitIconTemplate, _unitIconRoot);
    // A copy starts with the template's active state, so it is switched on in case the template is
    // kept hidden.
    _unitIcon->SetActive(true);
    if (const Ref<UiRect> rect = _unitIcon->rect()) {
        rect->SetAnchoredPosition(Vec2(0));
    }
    _unitIcon->SetLocalScale(Vec3(1));
    if (const Ref<HomeUnitIcon> icon = _unitIcon->GetComponentInTree<HomeUnitIcon>()) {
        icon->SetData(unit, false, false, HomeUnitIcon::IconMode::PvPEnemyList);
    }
}

void PvPEnemyPlayerListItem::OnClick() {
    // The row inside the confirmation is given no action, so a tap on it does nothing.
    if (_onSelect) {
        _onSelect(_id, _opponentData);
    }
}

// The question.

void BattleContinueDialog::SetData(bool isContinueBattle, int areaId) {
    _messageText->SetText(Localize(isContinueBattle ? "HO_PVP_45" : "HO_PVP_68"));
    const auto season = Pvp().CurrentPvP();
    // The area is null when no season is open, the master tables are not there or the season's
    // group lacks that ward. The detail text is then empty, while the question above it still
    // shows.
    const auto area =
        season && PvPHub().pvpMasterHolder ? PvPHub().pvpMasterHolder->GetAreaInfo(season->pvpId, areaId) : nullptr;
    _areaDetailText->SetText(area ? Localize("HO_PVP_79", area->pointID) + "\n" + Localize(area->textTag) : "");
}

// The page.

void PvPEnemyPlayerSelect::Open() {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().SetEnableInvasionHeader(true);
    }
    Super::Open();
}

void PvPEnemyPlayerSelect::Close() {
    // The confirmation is hidden with the page; otherwise it would still be active when the page
    // opens again.
    if (_confirmDialog->IsShown()) {
        _confirmDialog->object().SetActive(false);
    }
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().SetEnableInvasionHeader(false);
    }
    Super::Close();
}

void PvPEnemyPlayerSelect::BackKeyClose() {
    // The back key undoes one layer at a time: an open confirmation takes the press, and only
    // without one does the page go back.
    if (_confirmDialog->IsShown()) {
        _confirmDialog->onClickClose();
    } else if (_onBackCallback) {
        _onBackCallback();
    }
}

void PvPEnemyPlayerSelect::OnClickBackButton() {
    if (_onBackCallback) {
        _onBackCallback();
    }
}

void PvPEnemyPlayerSelect::SetData(Callback<void()> onBackCallback, PvPEnemyPlayerListItem::OnSelect onSelectCallBack,
                                   Callback<void()>) {
    // Both callbacks are stored before the request goes out, because the handling of its answer
    // relies on them.
    _onBackCallback = std::move(onBackCallback);
    _onSelectCallback = std::move(onSelectCallBack);
    Marquee::Set(Localize("HO_PVP_CSO_MQ_01"));
    InitInvasionHeader();
    // Rows of an earlier visit are hidden, not destroyed; `OnMatching` switches on as many as it
    // needs.
    for (const Ref<PvPEnemyPlayerListItem>& row : _pvpEnemyPlayerListItem) {
        row->object().SetActive(false);
    }
    // The layout returns to that of a fresh match, since an earlier visit may have left the run's
    // layout; `OnWinCountArea` applies that again once a continued matching is answered.
    _winCountArea->SetActive(false);
    _listRoot->SetAnchoredPosition(defaultPos);
    _listRoot->object().SetLocalScale(defaultBattleSize);
    // Decided once and captured, so the answer is handled as the same kind of matching that was
    // requested, even if the count changes meanwhile.
    const bool isContinue = ChainWins() >= 1;
    PvPDataInfo::RequestPvPMatching(isContinue ? Category::Continue : Category::Normal,
                                    Bind([this, isContinue](std::shared_ptr<Response_pvp_matching> response) {
                                        OnMatching(std::move(response), isContinue);
                                    }));
}

void PvPEnemyPlayerSelect::InitInvasionHeader() {
    const auto season = Pvp().CurrentPvP();
    if (const Ref<InvasionHeader> header = Header(); header && season) {
        header->SetEnablePvPData(*season, Bind(&PvPEnemyPlayerSelect::OnClickRuleButton), [] {});
        // The bonus counts wins and assault level together: 3 wins and a level text of "2" give 5.
        // `atoi` turns an empty or non-numeric text into 0.
        header->SetPvPWinCountBonusData(SetWinCountBonus(ChainWins() + std::atoi(Pvp().pvpAssultLevel.c_str())));
    }
}

void PvPEnemyPlayerSelect::OnMatching(std::shared_ptr<Response_pvp_matching> response, bool isContinue) {
    _matchingData = response;
    int shown = 0;
    for (const OpponentData& opponent : response->opponents) {
        // An opponent without units takes no row. `shown` counts only the rows used, so if the
        // second of three is skipped, the third gets row 1 and id 1, not its place in the
        // response.
        if (opponent.GetUnits().empty()) {
            continue;
        }
        // The pool grows only when its rows are used up: with 3 rows and 5 opponents to show, two
        // are created. `shown` never exceeds the size, so the index below is valid.
        if (shown == int(_pvpEnemyPlayerListItem.size())) {
            const Ref<PvPEnemyPlayerListItem> row = Instantiate(_itemTemplate, Ref<SceneObject>(_listRoot->object()));
            row->object().SetLocalPosition(Vec3(0));
            row->object().SetLocalScale(Vec3(1));
            _pvpEnemyPlayerListItem.push_back(row);
        }
        const Ref<PvPEnemyPlayerListItem>& row = _pvpEnemyPlayerListItem[size_t(shown)];
        row->object().SetActive(true);
        row->SetData(shown, opponent, Bind(&PvPEnemyPlayerSelect::OnSelect));
        ++shown;
    }
    // With nobody to choose from, closing the notice leads back as the back button does.
    if (shown == 0) {
        if (const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M)) {
            dialog->SetSize(DialogSizeType::S);
            dialog->SetTextAnchor(TextAlign::Center);
            dialog->CreateCloseDialog("", Localize("PVP_019"), Bind([this](int) {
                                          if (_onBackCallback) {
                                              _onBackCallback();
                                          }
                                      }));
        }
    }
    // The count belongs to the run, not to the list, so it appears even when no opponent was
    // shown.
    if (isContinue) {
        OnWinCountArea();
    }
}

void PvPEnemyPlayerSelect::OnWinCountArea() {
    _winCountArea->SetActive(true);
    _listRoot->SetAnchoredPosition(continueBattlePos);
    _listRoot->object().SetLocalScale(continueBattleSize);
    // There are three digit images, so the count stops at 999: 1042 wins show as 999.
    const int wins = std::min(ChainWins(), 999);
    _winCountText->SetText(std::to_string(wins));
    // A digit without a sprite gives null instead of reading past the list.
    const auto digit = [this](int value) {
        return value >= 0 && value < int(_numberSprites.size()) ? _numberSprites[size_t(value)] : nullptr;
    };
    _onesImage->SetSprite(digit(wins % 10));
    _tensImage->SetSprite(digit(wins / 10 % 10));
    // Leading zeros are hidden by the size of the count, not by the digit: 105 keeps its middle 0,
    // while 7 shows the ones alone.
    _tensImage->object().SetActive(wins >= 10);
    _hundredsImage->SetSprite(digit(wins / 100 % 10));
    _hundredsImage->object().SetActive(wins >= 100);
}

void PvPEnemyPlayerSelect::OnSelect(int id, const OpponentData& opponent) {
    // The choice is copied now, for `OnClickYesButton` to pass on later without asking the row.
    _selectId = id;
    _selectOpponentData = opponent;
    _confirmDialog->Open([] {});
    _battleContinueDialog->SetData(ChainWins() > 0, opponent.areaNumber);
    // The panel shows one opponent: the row of an earlier choice goes.
    if (_confirmRow) {
        // The whole object is destroyed, not just its row component, so its texts and icon go with
        // it.
        Destroy(Ref<Tracked>(&_confirmRow->object()));
    }
    _confirmRow = Instantiate(_itemTemplate, _confirmRowRoot);
    _confirmRow->object().SetActive(true);
    _confirmRow->object().SetLocalPosition(Vec3(0));
    // The empty action keeps this row from selecting itself again.
    _confirmRow->SetData(id, opponent, {});
}

void PvPEnemyPlayerSelect::OnClickYesButton() {
    if (_onSelectCallback) {
        _onSelectCallback(_selectId, _selectOpponentData);
    }
}

void PvPEnemyPlayerSelect::OnClickRuleButton() {
    // `CurrentPvP` must run before `pvpId` is read, because it brings the id up to date. Without a
    // season the page is asked for with id 0.
    const int pvpId = Pvp().CurrentPvP() ? Pvp().pvpId : 0;
    WebViewDialogManager::CreateCloseDialog(
        QvApi::MakeWebViewURL("info/pvp/pvprule", QvApi::WebViewArgs{{"pvpId", std::to_string(pvpId)}}),
        DialogSizeType::L, Localize("PVP_026"));
}

void PvPEnemyPlayerSelect::OnClickCancelContinue() {
    if (const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M)) {
        dialog->SetSize(DialogSizeType::S);
        dialog->SetTextAnchor(TextAlign::Center);
        dialog->CreateYesNoDialog("", Localize("HO_PVP_48"), Localize("HO_BTN_02"), Localize("HO_BTN_01"), {}, true);
    }
}

} // namespace drevan
