#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"

// Achievements that the player has just reached travel once in the update notice of the next answer.
namespace drevan::sandbox {
namespace {

struct ReachedAchievements {
    std::vector<int> pending;
};
STORED(ReachedAchievements, pending);

std::string Reach(World& world, Words& words) {
    CurrentAccount(world).State<ReachedAchievements>().pending.push_back(words.Int());
    return "";
}

const NoticeShare share([](Account& account, Json& notice) {
    auto& reached = account.State<ReachedAchievements>();
    if (!reached.pending.empty()) {
        notice["clearedAchieveIdList"] = std::exchange(reached.pending, {});
    }
});

const Command reach("achieve ID", "the player reaches that achievement; the next answer tells of it", Reach);

} // namespace
} // namespace drevan::sandbox
