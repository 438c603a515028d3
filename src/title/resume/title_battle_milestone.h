#pragma once

#include "ui/pages/modes/title.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class Text;
class TitleLoginScreen;
struct BattleMilestone;

/// Offers to resume the battle that the last run left unfinished, if the server still has it open.
class TitleBattleMilestone : public UIBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_TitleBattleMilestone; }
    /// Shows nothing until the server has answered.
    void Open() override;

    // The question whether to resume, and the one whether really to give up.
    void OnBattleMilestoneYes();
    void OnBattleMilestoneNo();
    void OnBattleMilestone2Yes();
    void OnBattleMilestone2No();

    /// Tells the home scene where to reopen after a resumed story quest.
    static void SetQuestHomeInfo(int questId);

private:
    COMPONENT(TitleBattleMilestone, UIBase);

    void StartAPI(const BattleMilestone& snapshot);
    void OpenDialog1();
    void OpenDialog2();
    /// Ends the page, and runs `then` behind the cover.
    void Leave(void (*then)(BattleMilestone));

    Ref<TitleLoginScreen> _loginScreen;
    Ref<SceneObject> _dialog01;
    Ref<Text> _text01;
    Ref<SceneObject> _dialog02;
    Ref<Text> _text02;
    /// A choice has been made.
    bool isEnd = false;
};

} // namespace drevan
