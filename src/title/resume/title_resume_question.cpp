/*
 * Shows one of two dialogs at a time, the resume question or the give-up question, and swaps them
 * on a no. Both swaps and TakeChoice share isEnd: once a choice is taken, later presses neither
 * swap the dialogs nor sound.
 */
#include "title/resume/title_resume_question.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "title/login/title_login_screen.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

SCHEMA(TitleResumeQuestion, FIELDS(_loginScreen, _dialog01, _text01, _dialog02, _text02));

void TitleResumeQuestion::OpenDialog1() {
    _loginScreen->Close();
    TransitionManager::Instance().ChangeLoadingEnabled(false);
    TransitionManager::Instance().ChangeBgEnabled(false);
    object().SetActive(true);
    _dialog01->SetActive(true);
    _dialog02->SetActive(false);
    _text01->SetText(Localize(_resumeText));
}

void TitleResumeQuestion::OpenDialog2() {
    _dialog01->SetActive(false);
    _dialog02->SetActive(true);
    _text02->SetText(Localize(_giveUpText));
}

void TitleResumeQuestion::AskGiveUp() {
    if (!isEnd) {
        Sound().PlaySeCancel();
        OpenDialog2();
    }
}

void TitleResumeQuestion::AskResume() {
    if (!isEnd) {
        Sound().PlaySeCancel();
        OpenDialog1();
    }
}

bool TitleResumeQuestion::TakeChoice() {
    // The exchange reads and sets the flag in one step: the first call reads false, the second
    // true.
    if (std::exchange(isEnd, true)) {
        return false;
    }
    Sound().PlaySeOk();
    return true;
}

} // namespace drevan
