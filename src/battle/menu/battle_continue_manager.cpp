/*
 * Runs the offer after a defeat as a state machine: ask whether to continue, buy the continue with
 * two calls, revive the party behind a white fade, or ask about giving up. Initialize must come
 * before Begin, and UpdateState has to be called regularly, because a question that failed to open
 * is retried from there. Answers from dialogs, calls and the fade arrive as callbacks that move
 * the machine on. Both ways out, revival and giving up, end in Idle and report through the
 * callbacks given to Initialize.
 */
#include "battle/menu/battle_continue_manager.h"

#include "api/user_auth_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/quest_battle_calls.h"
#include "battle/hud/battle_ui.h"
#include "battle/menu/battle_lose_continue_dialog.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "ui/dialogs/dialog_manager.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(BattleContinueManager);

namespace {

/// Frames of the white fade on either side of the revival.
constexpr float kFadeFrames = 60;

} // namespace

void BattleContinueManager::Initialize(Ref<BattleUI> ui, Callback<void()> continueSuccessCallback,
                                       Callback<void()> exitGameOverCallback) {
    // Enter and update handlers return the state to be in, so `stay` asks for no change. Idle and
    // Connect have no work of their own: they last until a call or a callback changes the state.
    const auto stay = [this] { return CurrentState(); };
    stateMachine.AddState(State::Idle, Bind(stay), Bind(stay), {});
    stateMachine.AddState(State::ConfirmContinue, Bind([this] { return OnEnterConfirmContinue(); }),
                          Bind([this] { return OnUpdateConfirmContinue(); }), {});
    stateMachine.AddState(State::ConfirmGiveUp, Bind([this] { return OnEnterConfirmGiveUp(); }), Bind(stay),
                          Bind([this] { OnExitConfirmGiveUp(); }));
    stateMachine.AddState(State::Connect, Bind(stay), Bind(stay), {});
    stateMachine.AddState(State::Error, Bind(stay), Bind(stay), {});
    stateMachine.AddState(State::ContinueSuccess, Bind([this] { return OnEnterContinueSuccess(); }), Bind(stay),
                          Bind([this] { OnExitContinueSuccess(); }));
    stateMachine.SetCallbackOnChange(Bind([] {}));
    // Idle's handlers use none of the members set below, so the machine can start before them.
    stateMachine.Start(State::Idle);
    _battleUI = ui;
    _continueSuccessCallback = std::move(continueSuccessCallback);
    _exitGameOverCallback = std::move(exitGameOverCallback);
}

// The places that call these two test them first, so once they are emptied neither outcome is
// reported any more.
void BattleContinueManager::OnDestroy() {
    _continueSuccessCallback = {};
    _exitGameOverCallback = {};
}

void BattleContinueManager::Begin() {
    stateMachine.ChangeState(State::ConfirmContinue);
}

void BattleContinueManager::UpdateState() {
    stateMachine.UpdateState();
}

// The continue question.

BattleContinueManager::State BattleContinueManager::OnEnterConfirmContinue() {
    OpenContinueDialog();
    return State::ConfirmContinue;
}

BattleContinueManager::State BattleContinueManager::OnUpdateConfirmContinue() {
    // A question that could not be put up is put up as soon as the dialogs allow it.
    if (!_dialog) {
        OpenContinueDialog();
    }
    return State::ConfirmContinue;
}

void BattleContinueManager::OpenContinueDialog() {
    _dialog = DialogManager::CreateBattleContinueDialog();
    // _dialog stays null here, which is what OnUpdateConfirmContinue looks at to try again.
    if (!_dialog) {
        return;
    }
    // Read at each opening, so a question that is asked again shows the present balance.
    const int owned = Player().userData.jewel;
    _dialog->CreateDialog(Format(Localize("ER_TXT_087"), NeedJewel, owned),
                          Bind([this](int answer) { OnAnswerContinue(answer); }),
                          Bind([this] { _battleUI->OpenCaution(); }));
}

void BattleContinueManager::OnAnswerContinue(int answer) {
    _dialog = nullptr;
    // Only the first answer to an open question counts. A second one finds the state already
    // changed and cannot start another purchase.
    if (CurrentState() != State::ConfirmContinue) {
        return;
    }
    if (answer != 0) {
        stateMachine.ChangeState(State::ConfirmGiveUp);
        return;
    }
    RequestToken();
}

// The purchase: a token, then the continue that spends it.

void BattleContinueManager::RequestToken() {
    // The state has to change before the call goes out. _dialog is already null, so in
    // ConfirmContinue the next update would put the question up again while the call is running.
    // OnRefused also acts only in Connect.
    stateMachine.ChangeState(State::Connect);
    QvApi::Call_quest_token_create(
        Request_quest_token_create(QuestTokenType::Continue, QvApi::AuthInfo().questHash),
        Bind([this](ResponseCode code, std::shared_ptr<Response_quest_token_create> response) {
            // A success code without a response counts as a refusal too.
            if (code != ResponseCode::SUCCESS || !response) {
                OnRefused();
                return;
            }
            // The continue request is built without arguments, so the token has to be in the
            // shared AuthInfo before RequestContinue runs.
            QvApi::AuthInfo().questToken = response->questToken;
            RequestContinue();
        }));
}

void BattleContinueManager::RequestContinue() {
    stateMachine.ChangeState(State::Connect);
    QvApi::Call_quest_continue(Request_quest_continue(),
                               Bind([this](ResponseCode code, std::shared_ptr<Response_quest_continue> response) {
                                   if (code != ResponseCode::SUCCESS || !response) {
                                       OnRefused();
                                       return;
                                   }
                                   // The balance is taken from the response, not worked out by
                                   // subtracting NeedJewel, and a refused call leaves it alone.
                                   Player().userData.SetJewel(response->player.jewel, response->player.purchaseJewel);
                                   stateMachine.ChangeState(State::ContinueSuccess);
                               }));
}

// Shared by both calls. Whichever one failed, the player is back at the question, and saying yes
// again starts over with a new token.
void BattleContinueManager::OnRefused() {
    // The call layer has told the player why; without this the defeat would sit on a hidden screen for good.
    if (CurrentState() == State::Connect) {
        stateMachine.ChangeState(State::ConfirmContinue);
    }
}

// Revival behind a white fade.

BattleContinueManager::State BattleContinueManager::OnEnterContinueSuccess() {
    // Leaving this state is what revives the party, so the change to Idle waits for the end of the
    // fade: 60 frames to white, then OnExitContinueSuccess with its callback and 60 frames back.
    // The state test ignores a fade that ends after the machine has moved on.
    _battleUI->StartFadeIn(kWhite, kFadeFrames, Bind([this] {
                               if (CurrentState() == State::ContinueSuccess) {
                                   stateMachine.ChangeState(State::Idle);
                               }
                           }));
    return State::ContinueSuccess;
}

void BattleContinueManager::OnExitContinueSuccess() {
    // This only starts the fade, so the callback right after it changes the field while the screen
    // is still white.
    _battleUI->StartFadeOut(kWhite, kFadeFrames, {});
    if (_continueSuccessCallback) {
        _continueSuccessCallback();
    }
}

// The give-up question.

BattleContinueManager::State BattleContinueManager::OnEnterConfirmGiveUp() {
    if (!_battleUI->ShowConfirmGiveUp(Bind([this] { OnAnswerGiveUp(true); }),
                                      Bind([this] { OnAnswerGiveUp(false); }))) {
        // Without a way to ask, the continue question comes back.
        return State::ConfirmContinue;
    }
    return State::ConfirmGiveUp;
}

// Both answers leave the state through here, so the question is closed in one place.
void BattleContinueManager::OnExitConfirmGiveUp() {
    _battleUI->CloseConfirmGiveUp();
}

void BattleContinueManager::OnAnswerGiveUp(bool giveUp) {
    if (CurrentState() != State::ConfirmGiveUp) {
        return;
    }
    if (giveUp) {
        // The callback runs while the state is still ConfirmGiveUp; the change to Idle after it
        // closes the question.
        if (_exitGameOverCallback) {
            _exitGameOverCallback();
        }
        stateMachine.ChangeState(State::Idle);
    } else {
        stateMachine.ChangeState(State::ConfirmContinue);
    }
}

} // namespace drevan
