#pragma once

#include "ui/pages/ui_base.h"

namespace drevan {

class Text;
class TitleLoginScreen;

/// The title's page that asks whether to resume what the last run left unfinished, and on a no whether really to give
/// it up. The first choice of either is the only one taken.
class TitleResumeQuestion : public UIBase {
public:
    /// The texts of the two questions.
    TitleResumeQuestion(const char* resumeText, const char* giveUpText)
        : _resumeText(resumeText), _giveUpText(giveUpText) {}

protected:
    /// Closes the login screen and the fade's own text and background, and asks whether to resume.
    void OpenDialog1();
    /// Asks whether really to give up.
    void OpenDialog2();
    /// The first question's no: on to the second.
    void AskGiveUp();
    /// The second question's no: back to the first.
    void AskResume();
    /// True for the first choice made, which sounds; false for every one after it.
    bool TakeChoice();

    Ref<TitleLoginScreen> _loginScreen;
    Ref<SceneObject> _dialog01;
    Ref<Text> _text01;
    Ref<SceneObject> _dialog02;
    Ref<Text> _text02;
    /// A choice has been made.
    bool isEnd = false;

private:
    COMPONENT(TitleResumeQuestion, UIBase);

    const char* _resumeText;
    const char* _giveUpText;
};

} // namespace drevan
