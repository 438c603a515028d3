/*
 * Decides how a fight ends and plays that ending through to the scene change. A win passes through
 * AllClear to Win, while a timeout waits for its display and then goes to AllClear or GameOver.
 * The screen's callbacks only set the sub-step, which the state's next update reads. Win and
 * GameOver both leave through `GameEndProcess`.
 */
#include "areafight/manager/area_fight_manager.h"

#include "assets/sound/sound_ids.h"

namespace drevan {

using namespace AreaFight;
using State = AreaFightManager::State;

// The end of a fight: who won, the productions of each ending, and the way out.

State AreaFightManager::CheckDeath() const {
    // The win is tested first, so if both leaders fall in the same tick the player wins.
    if (IsSatisfiedGameClear()) {
        return State::AllClear;
    }
    if (IsSatisfiedGameOver()) {
        return State::GameOver;
    }
    // Staying answers the state as it is now: a guide pop-up may have paused the fight in the last tick.
    return GetState();
}

bool AreaFightManager::IsSatisfiedGameClear() const {
    return _mapManager.ClearCond == Global::Map::ClearCond::DestroyLeader && !_charaManager->GetOpponentLeader(0, true);
}

bool AreaFightManager::IsSatisfiedGameOver() const {
    return _mapManager.DefeatCond == Global::Map::DefeatCond::DestroyLeader && !_charaManager->GetAllyLeader(0, true);
}

bool AreaFightManager::IsSatisfiedTimeOverClear() const {
    const auto ratio = [this](int playerNo) {
        const Legion* leader = GetLeader(playerNo);
        return leader ? leader->Hp().ratio() : 0.0f;
    };
    // A tie goes to the player: 0.5 against 0.5 wins, 0.3 against 0.5 loses. A missing leader
    // counts as 0.
    return ratio(0) >= ratio(1);
}

State AreaFightManager::OnUpdateAllClear() {
    // The win waits here until the fallen legions have finished their display.
    return _charaManager->FixedUpdateDeadDispLegions() ? State::AllClear : State::Win;
}

State AreaFightManager::OnEnterWin() {
    _winLose = WinLose::Win;
    // After a timeout perhaps no opponent has fallen, so the player's leader stands in.
    if (!_lastAttacker) {
        _lastAttacker = GetLeader(0);
    }
    _screen->PlayJingle(int(JingleInfoId::BattleWin));
    if (_lastAttacker) {
        PlayVoiceWin();
        _screen->PlayWin(*_lastAttacker, [this] { SetSubStep(WinState::Finish); });
    } else {
        // With no legion to show there is no callback to wait for, and the state would never
        // finish.
        SetSubStep(WinState::Finish);
    }
    return State::Win;
}

State AreaFightManager::OnUpdateWin() {
    if (SubStep<WinState>() == WinState::Finish) {
        GameEndProcess(SceneNames::Result);
        return State::None;
    }
    return State::Win;
}

State AreaFightManager::OnEnterGameOver() {
    _winLose = WinLose::Lose;
    return State::GameOver;
}

State AreaFightManager::OnUpdateGameOver() {
    using Step = LoseState;
    switch (SubStep<Step>()) {
    case Step::PlayLose:
        if (!_charaManager->FixedUpdateDeadDispLegions()) {
            // Set before the call, so that a callback that comes at once is not overwritten.
            SetSubStep(Step::WaitAnim);
            _screen->PlayLose([this] {
                if (GetState() == State::GameOver) {
                    // Giving up skips the tips. The frame count restarts here, so the 180 frames
                    // of the wait (3 seconds by `FrameToSecond`) begin when the animation ends.
                    SetSubStep(_isGiveUp ? Step::Finish : Step::WaitTips, true);
                }
            });
        }
        break;
    case Step::WaitTips:
        if (_stateMachine.CurrentFrame() >= 180) {
            SetSubStep(Step::Finish);
        }
        break;
    // The state stays GameOver, so this runs again on later updates; `_ended` makes the repeats
    // harmless.
    case Step::Finish: GameEndProcess(_isGiveUp ? SceneNames::Home : SceneNames::Result); break;
    case Step::WaitAnim: break;
    }
    return State::GameOver;
}

State AreaFightManager::OnEnterTimeOut() {
    _screen->PlaySe(int(SeId::SE_BAT_54));
    _screen->PlayTimeOver([this] {
        if (GetState() == State::TimeOut) {
            SetSubStep(TimeOutState::Finish);
        }
    });
    return State::TimeOut;
}

State AreaFightManager::OnUpdateTimeOut() {
    if (SubStep<TimeOutState>() != TimeOutState::Finish) {
        return State::TimeOut;
    }
    return IsSatisfiedTimeOverClear() ? State::AllClear : State::GameOver;
}

void AreaFightManager::GiveUp() {
    // Set before the state changes, as GameOver reads it to choose its steps and the scene.
    _isGiveUp = true;
    _screen->OnGiveUp();
    _stateMachine.ChangeState(State::GameOver);
}

void AreaFightManager::GameEndProcess(SceneNames::Scene transitScene) {
    // Only once: the scene must not change twice.
    if (_ended) {
        return;
    }
    _ended = true;
    // A practice match returns to Home whatever scene was asked for.
    _screen->GameEnd(MatchTypeExtension::IsPractice(_setup.matchType) ? SceneNames::Home : transitScene);
}
} // namespace drevan
