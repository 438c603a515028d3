/*
 * Keeps one list of raid bosses that the whole world shares, and turns its entries into the JSON
 * that a player receives. The list fills itself from the "sandbox_raids" document at its first
 * use, and the commands reach it through the same accessor, so the sample comes before whatever a
 * command adds. Commands that change a boss look it up by raid id among the open ones and write
 * straight into the list. A closed boss stays in the list but is not found any more.
 */
#include "sandbox/raid/raid_bosses.h"

#include "sandbox/core/command.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/world.h"
#include "sandbox/invasion/war.h"

namespace drevan::sandbox {

STORED(RaidBoss, raidId, ward, level, hp, maxHp, theirs, actionId, actionUtcTime, closed, banner);

namespace {

struct RaidBossList {
    // Kept apart from the list being empty, so that a document with no raids is not read again at
    // each call.
    bool seeded = false;
    std::vector<RaidBoss> bosses;
};
STORED(RaidBossList, seeded, bosses);

constexpr int kHour = 3'600;

const Json& Settings(World& world) {
    return world.tables().Document("sandbox_raids");
}

// "raid WARD GROUP HP MAXHP [theirs]": the boss of that quest group stands in the ward with that much health left.
std::string AddRaid(World& world, Words& words) {
    RaidBoss boss;
    boss.ward = words.Int();
    // Checked before anything is added: a refusal here or below leaves the list as it was.
    Require(FindWard(world, boss.ward) != nullptr, Malformed, "no ward has that number");
    boss.raidId = words.Int();
    boss.hp = words.Int();
    boss.maxHp = words.Int();
    // Zero health is accepted. Such a boss is still found and listed, but "raidquest/sneak" starts
    // no fight against it.
    Require(boss.maxHp > 0 && boss.hp >= 0 && boss.hp <= boss.maxHp, Malformed, "the health is from 0 to its most");
    boss.theirs = words.Take("theirs");
    boss.actionUtcTime = World::kForever;
    RaidBosses(world).push_back(boss);
    return "";
}

// "raid-action GROUP move|attack|burst MINUTES": what the boss does next, and when.
// "raid-close GROUP": the raid ends, as if its time were up.
std::string SetAction(World& world, Words& words) {
    RaidBoss* boss = FindRaidBoss(world, words.Int());
    Require(boss != nullptr, Malformed, "no open raid has that group");
    const std::string action = words.Next();
    // These numbers go out as "actionId"; 0 is left for a boss with no action.
    static const std::map<std::string, int> kActions = {{"move", 2}, {"attack", 3}, {"burst", 4}};
    Require(kActions.contains(action), Malformed, "the actions are move, attack and burst");
    boss->actionId = kActions.at(action);
    // Minutes become seconds: at time 1000, "5" gives 1300. With zero or fewer minutes the time is
    // not ahead, and `RaidJson` shows no action.
    boss->actionUtcTime = world.now() + words.Int() * 60;
    return "";
}

// "raid-hp GROUP HP": the boss has that much health left.
std::string SetHealth(World& world, Words& words) {
    RaidBoss* boss = FindRaidBoss(world, words.Int());
    Require(boss != nullptr, Malformed, "no open raid has that group");
    const int hp = words.Int();
    Require(hp >= 0 && hp <= boss->maxHp, Malformed, "the health is from 0 to its most");
    // Health of 0 does not end the raid: the boss stays open until it is closed.
    boss->hp = hp;
    return "";
}

std::string CloseRaid(World& world, Words& words) {
    RaidBoss* boss = FindRaidBoss(world, words.Int());
    Require(boss != nullptr, Malformed, "no open raid has that group");
    // Marked, not erased. A fight still under way against it is refused at its report, unless
    // another open boss has the same raid id.
    boss->closed = true;
    return "";
}

const Command raid("raid WARD GROUP HP MAXHP [theirs]",
                   "puts a raid boss in a ward; one that the other side started shows beside the ward's events",
                   AddRaid);
const Command action("raid-action GROUP move|attack|burst MINUTES", "what a raid boss does next, and in how long",
                     SetAction);
const Command health("raid-hp GROUP HP", "how much health a raid boss has left", SetHealth);
const Command close("raid-close GROUP", "ends a raid, as its time running out would", CloseRaid);

} // namespace

std::vector<RaidBoss>& RaidBosses(World& world) {
    RaidBossList& list = world.Shared<RaidBossList>();
    // The exchange sets the flag and returns its old value, so the loop runs on the first call
    // only.
    if (!std::exchange(list.seeded, true)) {
        for (const Json& each : Settings(world).at("raids")) {
            // The one "hp" figure fills both fields, so a boss of the sample starts at full
            // health.
            list.bosses.push_back({.raidId = each.at("raidId"),
                                   .ward = each.at("ward"),
                                   .hp = each.at("hp"),
                                   .maxHp = each.at("hp"),
                                   .actionUtcTime = World::kForever,
                                   .banner = each.value("banner", "")});
        }
    }
    // This is the list itself, not a copy. Adding a boss may move the others, so a pointer from
    // `FindRaidBoss` must not be used after that.
    return list.bosses;
}

RaidBoss* FindRaidBoss(World& world, int raidId) {
    // When two open bosses share a raid id, the earlier in the list is found, so one of the sample
    // hides one added by command.
    for (RaidBoss& boss : RaidBosses(world)) {
        if (boss.raidId == raidId && !boss.closed) {
            return &boss;
        }
    }
    return nullptr;
}

Json RaidJson(const Account& account, const RaidBoss& boss) {
    World& world = account.world();
    const Json& settings = Settings(world);
    const int side = account.State<Invader>().side;
    // An action whose time has come is put off: the boss holds its ward until a command moves it.
    const bool acts = boss.actionUtcTime != World::kForever && boss.actionUtcTime > world.now();
    // "adventRaidId" joins raid and ward: raid 12 in ward 7 gives 1207, which stays distinct while
    // wards are below 100. The release and expiry times are counted from now, so each answer shows
    // a raid that began an hour ago and has a day left. The reward is a whole division: 2,500
    // health gives 2, and less than 1,000 gives 0.
    return {{"raidId", boss.raidId},
            {"bannerURL", boss.banner.empty() ? "" : world.Url(boss.banner + ".png")},
            {"invasionId", InvasionId(world)},
            {"adventRaidId", boss.raidId * 100 + boss.ward},
            {"areaNumber", boss.ward},
            {"forceType", side == Side::Drevan ? Side::Human : Side::Drevan},
            {"releaseUtcTime", world.now() - kHour},
            {"expireUtcTime", world.now() + 24 * kHour},
            {"refleshUtcTime", world.now() + settings.at("refresh").get<int>()},
            {"actionId", acts ? boss.actionId : 0},
            {"actionUtcTime", acts ? boss.actionUtcTime : World::kForever},
            {"stintTurn", settings.at("stintTurn")},
            {"rewardInvasionPoint", boss.maxHp / 1000},
            {"isDamageBonus", 1},
            {"raidStatus",
             {{"raidLevel", boss.level},
              {"maxRaidLevel", boss.level},
              {"hp", boss.hp},
              {"maxHp", boss.maxHp},
              {"perDifficultyInfo", settings.at("difficulties")}}}};
}

} // namespace drevan::sandbox
