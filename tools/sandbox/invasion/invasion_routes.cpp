#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"
#include "sandbox/invasion/activity_log.h"
#include "sandbox/invasion/war.h"
#include "sandbox/login/signup.h"
#include "sandbox/story/quest_book.h"

#include <utility>

namespace drevan::sandbox {
namespace {

Json GetInfo(Call& call) {
    return {
        {"invasionInfo", InvasionJson(call.account())},
        {"activity", ActivityLog(call, call.account(), call.Has("requestUtcTime") ? call.Int("requestUtcTime") : 0)},
        {"popupInformations", Json::array()}};
}

Json GetSeenGuides(Call& call) {
    return {{"descriptionIds", call.account().State<Invader>().guides}};
}

Json AddSeenGuides(Call& call) {
    call.account().State<Invader>().guides.merge(call.Parse<std::set<int>>("descriptionIdsJson"));
    return Json::object();
}

std::string ChangeSide(World& world, Words& words) {
    const std::string name = words.Next();
    Require(name == "drevan" || name == "pelm", Malformed, "the sides are drevan and pelm");
    CurrentAccount(world).State<Invader>().side = name == "drevan" ? Side::Drevan : Side::Human;
    return "";
}

std::string SetPoints(World& world, Words& words) {
    const int points = words.Int();
    Require(points >= 0, Malformed, "points are not negative");
    CurrentAccount(world).State<Invader>().points = std::uint64_t(points);
    return "";
}

std::string SetPhase(World& world, Words& words) {
    const std::string phase = words.Next();
    Require(phase == "preparation" || phase == "ended" || phase == "running", Malformed,
            "the phases are preparation, ended and running");
    world.Shared<WarPhase>() = {.preparing = phase != "running", .showsEnd = phase == "ended"};
    return "";
}

const Route routes[] = {
    {"invasion/info/get", GetInfo, Effect::Reads},
    {"invasion/tutorial/getFinish", GetSeenGuides},
    {"invasion/tutorial/finish", AddSeenGuides},
};

const PlayerDataShare share([](Account& account, Json& data) {
    data["invasionId"] = InvasionId(account.world());
    data["invasionInfo"] = InvasionJson(account);
    // The joining is offered once, on the home login after the side was given; so is an event's end, after it. The
    // game shows no joining during its tutorial, so a player who signed up is offered it once that is over.
    constexpr int kJoinMovie = 1, kFinishMovie = 2;
    Invader& invader = account.State<Invader>();
    Json flags = Json::array();
    if (!account.State<TutorialProgress>().isRunning() && std::exchange(invader.awaitsJoin, false)) {
        flags.push_back(kJoinMovie);
    }
    const WarPhase& phase = account.world().Shared<WarPhase>();
    if (phase.showsEnd && invader.endSeen != InvasionId(account.world())) {
        invader.endSeen = InvasionId(account.world());
        flags.push_back(kFinishMovie);
    }
    if (!flags.empty()) {
        data["movieFlg"] = flags;
    }
});

/// A player past the tutorial who has not yet been shown the side that the event gave them.
const AccountKind newcomer("newcomer", "new", [](Account& account) { account.State<Invader>().awaitsJoin = true; });
/// So is every player who signs up: the event gives them a side with the account.
const SignUpShare joins([](Account& account) { account.State<Invader>().awaitsJoin = true; });

const Command side("side drevan|pelm", "puts the player on that side of the invasion", ChangeSide);
const Command phase("invasion preparation|ended|running",
                    "ends the event and announces the next (with `ended`, showing every player its end once), or "
                    "runs it again",
                    SetPhase);
const Command points("points N", "gives the player that many invasion points of their own", SetPoints);

} // namespace
} // namespace drevan::sandbox
