#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "results/first/result_gains.h"

namespace drevan {

class ResultInvasionHeader;

/// The page of an event mode that follows the counts of a result, one screen to the right: the medals of a PvP
/// battle, the raid boss's health and drops. It reports the battle to its mode, keeps the answer, and tells the first
/// page what the mode adds to the counts and to the header. The first page names no mode: each mode's page derives
/// from this one, and the layout places it.
class ResultModePage : public Component {
public:
    using Ids = std::vector<int>;

    /// Tells the server how the battle ended; `reported` runs with the gains once the answer came, `failed` when it
    /// did not.
    virtual void RequestResult(Callback<void(const ReportedGains&)> reported, Callback<void()> failed) = 0;
    /// Whether the answer came, so that the page can follow the counts.
    virtual bool HasResult() const = 0;
    /// Heads the result of a battle in ward `wardNum` with the mode's banner and lines and the effects that applied.
    virtual void FillHeader(ResultInvasionHeader& header, int wardNum, Ids itemEffects, Ids invasionBonuses,
                            Ids areaEffects) const = 0;
    /// The lines that the mode adds under the invasion points, after those of the effects.
    virtual std::vector<std::string> InvasionPointBonusLines() const { return {}; }
    /// The words that head the first page in place of the quest's, when the mode has its own: a match says whether it
    /// was won.
    virtual std::optional<std::string> Heading() const { return std::nullopt; }
    /// The line that stands under the invasion points in place of all others, when the mode has one.
    virtual std::optional<std::string> InvasionPointNote() const { return std::nullopt; }
    /// Fills the page from the answer as it comes into sight, and starts it once it stands in place.
    virtual void ShowResult() = 0;
    virtual void DispStart() = 0;
    /// True when the page took the key.
    virtual bool TakeBackKey() = 0;

private:
    COMPONENT(ResultModePage, Component);
};

} // namespace drevan
