#pragma once

#include "title/resume/title_resume_question.h"
#include "ui/pages/modes/title.h"

namespace drevan {

struct AreaFightMilestone;

/// Offers to resume the area fight that the last run left unreported, if the server still has the match open. A resumed
/// fight starts again from its briefing with the same opponent and the same hash, and so the same luck.
class TitleAreaFightMilestone : public TitleResumeQuestion {
public:
    static constexpr const char* TEXT_01 = "BO_SUS_CONFLICT_01";
    static constexpr const char* TEXT_02 = "BO_SUS_CONFLICT_02";

    TitleAreaFightMilestone() : TitleResumeQuestion(TEXT_01, TEXT_02) {}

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
    COMPONENT(TitleAreaFightMilestone, TitleResumeQuestion);

    void StartAPI(const AreaFightMilestone& milestone);
    /// Ends the page behind a fade, and runs `then`.
    void Leave(void (*then)());
};

} // namespace drevan
