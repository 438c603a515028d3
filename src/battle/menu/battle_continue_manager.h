#pragma once

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "shell/state_machine.h"

namespace drevan {

class BattleUI;
class BattleLoseContinueDialog;

/// The offer after a defeat: a stone buys the party back onto the field; refusing it asks whether to give up.
/// The battle steps it while it is in its continue state.
class BattleContinueManager final : public Component {
public:
    static constexpr int NeedJewel = 1;

    NESTED_ENUM(State, Idle = 0, ConfirmContinue = 1, ConfirmGiveUp = 2, Connect = 9, Error = 10, ContinueSuccess = 11);

    void Initialize(Ref<BattleUI> ui, Callback<void()> continueSuccessCallback, Callback<void()> exitGameOverCallback);
    void Begin();
    void UpdateState();
    State CurrentState() const { return stateMachine.CurrentState(); }

    /// The continue dialog's answer: 0 buys the continue, anything else turns to the give-up question.
    void OnAnswerContinue(int answer);
    void OnAnswerGiveUp(bool giveUp);

private:
    COMPONENT(BattleContinueManager, Component);
    void OnDestroy() override;

    State OnEnterConfirmContinue();
    State OnUpdateConfirmContinue();
    State OnEnterConfirmGiveUp();
    void OnExitConfirmGiveUp();
    State OnEnterContinueSuccess();
    void OnExitContinueSuccess();
    void OpenContinueDialog();
    void RequestToken();
    void RequestContinue();
    /// A refused call leaves the battle waiting: the question is asked again.
    void OnRefused();

    StateMachine<State> stateMachine;
    Ref<BattleUI> _battleUI;
    Ref<BattleLoseContinueDialog> _dialog;
    Callback<void()> _continueSuccessCallback;
    Callback<void()> _exitGameOverCallback;
};

} // namespace drevan
