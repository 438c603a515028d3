#pragma once

#include "ui/pages/modes/title.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class Text;
class TitleLoginScreen;
struct AreaFightMilestone;

/// Offers to resume the area fight that the last run left unreported, if the server still has the match open. A resumed
/// fight starts again from its briefing with the same opponent and the same hash, and so the same luck.
class TitleAreaFightMilestone : public UIBase {
public:
    static constexpr const char* TEXT_01 = "BO_SUS_CONFLICT_01";
    static constexpr const char* TEXT_02 = "BO_SUS_CONFLICT_02";

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_TitleAreaFightMilestone; }
    /// Shows nothing until the server has answered.
    void Open() override;

    // The question whether to resume, and the one whether really to give the match up.
    void OnAreaFightMilestoneYes();
    void OnAreaFightMilestoneNo();
    void OnAreaFightMilestone2Yes();
    void OnAreaFightMilestone2No();

    /// Takes the record's fight as the current one, counts the use and enters the fight.
    static void ToAreaFight();

private:
    COMPONENT(TitleAreaFightMilestone, UIBase);

    void StartAPI(const AreaFightMilestone& milestone);
    void OpenDialog1();
    void OpenDialog2();
    /// Ends the page behind a fade, and runs `then`.
    void Leave(void (*then)());

    Ref<TitleLoginScreen> _loginScreen;
    Ref<SceneObject> _dialog01;
    Ref<Text> _text01;
    Ref<SceneObject> _dialog02;
    Ref<Text> _text02;
    /// A choice has been made.
    bool isEnd = false;
};

} // namespace drevan
