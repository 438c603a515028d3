#include "sandbox/core/route.h"
#include "sandbox/player/player_data.h"
#include "sandbox/story/quest_book.h"

namespace drevan::sandbox {
namespace {

constexpr int kLastStep = 3;
constexpr int kSkipped = 7;

/// Every step is played with the account's first deck.
Json Progress(Call& call) {
    const Account& account = call.account();
    const TutorialProgress& progress = account.State<TutorialProgress>();
    Json units = Json::array();
    for (const std::int64_t no : account.decks[0]) {
        const auto unit = account.units.find(no);
        units.push_back(unit == account.units.end() ? Json{{"no", 0}} : UnitJson(account, unit->second));
    }
    Json decks = Json::array();
    for (int step = 1; progress.isRunning() && step <= kLastStep; ++step) {
        decks.push_back({{"step", step}, {"deck", units}});
    }
    return {{"step", progress.step}, {"deck", decks}};
}

Json Skip(Call& call) {
    call.account().State<TutorialProgress>().step = kSkipped;
    return Json::object();
}

const Route routes[] = {{"tutorial", Progress}, {"tutorial/updatestep/7", Skip}};

} // namespace
} // namespace drevan::sandbox
