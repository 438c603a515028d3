#pragma once

#include "data/masked/entangled.h"
#include "units/enums/player_side.h"

#include <array>

namespace drevan {

class CharaStatus;
struct QuestParam;

/// One side of the battle: its units' gauges and its shift gauge.
class PlayerStatus {
public:
    static constexpr int MaxShiftGauge = 3;

    /// `useShiftPoint` is what a shift costs of the gauge: `BattleParam::useShiftPoint`.
    PlayerStatus(PlayerSide side, PlayerType type, int useShiftPoint)
        : side(side), type(type), useShiftPoint(useShiftPoint) {}

    int64_t GetTotalHp() const;
    int64_t GetTotalHpDisp() const;
    int64_t GetTotalHpMax() const;
    float GetTotalHpRatio() const;
    /// Whether any unit is.
    bool IsDying() const;
    bool IsDispDeadAll() const;

    int shiftGauge() const { return _shiftGauge.Value(); }
    void AddShiftGauge(int add);
    void SetShiftGauge(int value);
    bool IsShiftCond() const;
    /// Only after `IsShiftCond`: it does not clamp.
    void ExecShift();

    PlayerSide side;
    PlayerType type;
    int useShiftPoint;
    std::vector<std::shared_ptr<CharaStatus>> charaStatuses;

private:
    EntangledInt _shiftGauge{MaxShiftGauge};
};

/// How far the battle has come.
class GameStatus {
public:
    /// `stintTurn` is the raid's turn limit, of no meaning in other battles.
    GameStatus(PlayerSide side, std::shared_ptr<QuestParam> questParam, int sessionIndex, int maxSessionIndex, int turn,
               int stintTurn)
        : questParam(std::move(questParam)),
          sessionIndex(sessionIndex),
          maxSessionIndex(maxSessionIndex),
          turn(turn),
          side(side),
          _stintTurn(stintTurn) {}

    /// The turn as it is shown, from 1.
    int gameTurn() const { return turn + 1; }
    /// The turn limit of the raid.
    int stintTurn() const { return _stintTurn; }

    void SetPlayerStatus(const std::shared_ptr<PlayerStatus>& status) {
        playerStatus.at(size_t(status->side)) = status;
    }
    const std::shared_ptr<PlayerStatus>& GetPlayerStatus(PlayerSide of) const { return playerStatus.at(size_t(of)); }
    const std::shared_ptr<PlayerStatus>& currentPlayerStatus() const { return GetPlayerStatus(side); }
    void ChangeSide() { side = PlayerSideUtility::ToOtherSide(side); }

    /// Null in PvP.
    std::shared_ptr<QuestParam> questParam;
    int sessionIndex;
    int maxSessionIndex;
    /// From 0. It rises after each enemy turn and each cleared wave.
    int turn;
    /// Whose turn it is.
    PlayerSide side;
    std::array<std::shared_ptr<PlayerStatus>, 2> playerStatus;

private:
    int _stintTurn;
};

} // namespace drevan
