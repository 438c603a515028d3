#pragma once

#include "title/resume/title_resume_question.h"
#include "ui/pages/modes/title.h"

namespace drevan {

struct BattleMilestone;

/// Offers to resume the battle that the last run left unfinished, if the server still has it open.
class TitleBattleMilestone : public TitleResumeQuestion {
public:
    static constexpr const char* TEXT_01 = "BO_SUS_01";
    static constexpr const char* TEXT_02 = "BO_SUS_02";

    TitleBattleMilestone() : TitleResumeQuestion(TEXT_01, TEXT_02) {}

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
    COMPONENT(TitleBattleMilestone, TitleResumeQuestion);

    void StartAPI(const BattleMilestone& snapshot);
    /// Ends the page, and runs `then` behind the cover.
    void Leave(void (*then)(BattleMilestone));
};

} // namespace drevan
