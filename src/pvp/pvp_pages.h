#pragma once

#include "engine/scene/component.h"
#include "pvp/server/pvp_lobby_calls.h"

#include <cstdint>
#include <string>

namespace drevan {

class PvPAreaInfoDialogPage;
class PvPEnemyPlayerSelect;
class PvPHistory;
class PvPRankingDialog;
class PvPReward;
class PvPTopManager;
class ResultDialog;
enum class PvPStatus;
struct OpponentData;

/// The PvP's pages in the home scene and the roads between them: its top, the choice of an opponent, the area's
/// notice, the rankings, rewards and past seasons, the next cradle over the top, the party selection before a battle
/// and the battle's start. It declares the quest hub's modes of its top and its opponents, and reaches the scene only
/// through the page host and the quest hub.
class PvPPages : public Component {
public:
    /// The scene's one, empty in a scene without the PvP.
    static Ref<PvPPages> InScene();
    /// Whether the quest hub shows one of the PvP's modes, from its top to its rescue list, or a party selection (or
    /// its unit catalogue) entered from the PvP top or its opponents.
    static bool IsPvPScene();
    /// The hub top's door into the PvP: the top asks for its data again as it opens.
    static void OnClickOpenPvP();
    /// The way back to a fresh PvP top when the server asks for it.
    static void Reload_PvpTop();

    bool HasTop() const;
    bool HasEnemySelect() const;
    void OpenPvPTop();
    void OpenPvPEnemySelect();
    /// The back of the hub in the PvP top's mode: the top's own.
    void OnClickBackTop();

    /// The PvP top's battle button: party selection for a player who has joined, else the area selection.
    void OnPvPButton(PvPStatus status);
    void OnClickAreaSelectButton();
    void OpenAreaInfoDialog(int playerArea);

    // The party selection before a battle, and the party edit of the PvP top.
    void PvPPartySelect();
    void OnClickPvPPartyEditButton();

    // PvP battles.
    void SelectEnemyPlayer(int id, const OpponentData& data);
    void OpenPvPConfirmSelectEnemyDiaog();
    /// A chain-battle win makes it a continued battle.
    void PvPBattle();
    /// `category` is a `PvPDataInfo::PvPBattleCategory`.
    void PvPBattleRequest(int category, int64_t opponentUserId, const std::string& assultLevel);
    void FadePvPBattle();
    void StartPvPBattle();
    void SelectExercisesBattle();
    void StartEscapeBattle();

    // Rankings, rewards and past seasons.
    void OpenRankingDialog(int pvpId);
    /// The rewards by place open in the ranking's page, on its reward tab; the rewards by medals, and what a cradle can
    /// hold, in the page of the season's rewards.
    void OpenPvPReward(int pvpId, int openTab);
    void OpenPvPHistory(bool isFromPvpTop);
    /// The history with its own way back, which a past season's ranking also returns through.
    void OpenPvPHistory(bool isFromPvpTop, Callback<void()> back);
    /// Back from those pages: from a past season's ranking to the history, else to the PvP top.
    void OnClickBackButtonPvP();
    /// The player's next cradle over the PvP top; closing it reopens the top.
    void OpenCradleBonusAfterDialog(const Response_pvp_treasure_open::OpenTreasure& treasureIcon);
    /// Closes the next cradle when it is shown, which the hub's back does before anything else; false when it was not.
    bool CloseCradleBonusAfterDialog();

private:
    COMPONENT(PvPPages, Component);

    Ref<PvPTopManager> _top;
    Ref<PvPEnemyPlayerSelect> _enemySelect;
    Ref<PvPAreaInfoDialogPage> _areaInfo;
    Ref<PvPRankingDialog> _ranking;
    Ref<PvPReward> _reward;
    Ref<PvPHistory> _history;
    Ref<ResultDialog> _cradleBonusAfterDialog;
    Callback<void()> _backHistoryCallback;
};

} // namespace drevan
