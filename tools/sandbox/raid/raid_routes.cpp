#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "sandbox/core/chance.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/invasion/bonuses.h"
#include "sandbox/invasion/souls.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"
#include "sandbox/player/unit_growth.h"
#include "sandbox/raid/raid_bosses.h"
#include "sandbox/story/quest_book.h"
#include "sandbox/story/waves.h"

#include <cctype>

// A raid fight: a token, then the start, which spends the souls of its difficulty unless a boost waives them; the
// report, whose outcome only the fight's hash can prove, takes the damage off the boss once; and the question whether a
// fight may be resumed.
namespace drevan::sandbox {
namespace {

namespace RaidCode {
enum { BadToken = 1500, ShortOfSouls = 1501, NotOpen = 1502, NoSuchFight = 1503, NotOpenAnyMore = 1506 };
}

/// The boosts of raids, and the bonus among them under which a fight spends no souls.
constexpr int kRaidBoosts = 3;
constexpr int kSoulInfinity = 15;

/// The fight that a player has started and not yet reported. It outlasts a login.
struct RaidFight {
    /// Empty when there is none.
    std::string hash;
    int raidId = 0;
    int questId = 0;
    int level = 0;
    int ward = 0;
    Deck deck{};
    Json waves;
};
STORED(RaidFight, hash, raidId, questId, level, ward, deck, waves);

std::string TokenKind(int type) {
    return "raid/" + std::to_string(type);
}

/// The boss of the call's "raidId", open and of the other side, or a refusal.
RaidBoss& OpenRaid(Call& call, int code = RaidCode::NotOpen) {
    RaidBoss* boss = FindRaidBoss(call, call.Int("raidId"));
    Require(boss != nullptr, code);
    return *boss;
}

RaidFight& RunningFight(Call& call) {
    RaidFight& fight = call.account().State<RaidFight>();
    Require(!fight.hash.empty() && fight.hash == call.String("raidBattleHash"), RaidCode::NoSuchFight);
    return fight;
}

const Json& Difficulty(World& world, int questIndex) {
    for (const Json& each : world.tables().Document("sandbox_raids").at("difficulties")) {
        if (each.at("difficulty") == questIndex) {
            return each;
        }
    }
    throw Refusal(RaidCode::NotOpen);
}

Json GetRaidData(Call& call) {
    Json raids = Json::array();
    if (const RaidBoss* boss = FindRaidBoss(call, call.Int("raidId"))) {
        raids.push_back(RaidJson(call.account(), *boss));
    }
    return {{"raid", raids}};
}

/// "0" starts a fight; "3" ends the one under way.
Json CreateToken(Call& call) {
    const int type = call.Int("tokenType", 0, 3);
    Require(type == 0 || type == 3, Malformed, "the token types are 0 and 3");
    if (type == 3) {
        RunningFight(call);
    }
    return {{"raidBattleToken", IssueToken(call.account(), TokenKind(type))}};
}

Json Sneak(Call& call) {
    Account& account = call.account();
    UseToken(account, TokenKind(0), call.String("raidBattleToken"), RaidCode::BadToken);
    const RaidBoss& boss = OpenRaid(call);
    Require(boss.hp > 0, RaidCode::NotOpen);
    const Json* quest = call.tables().Find("QuestTable", call.Int("questId"));
    Require(quest && quest->at("questGroup") == boss.raidId, Malformed, "the quest is not of that raid");
    Require(!IsUnitBoxFull(account), 1504);
    const Json& difficulty = Difficulty(call, quest->at("questIndex"));
    if (!HasOutGameBoost(account, kRaidBoosts, kSoulInfinity)) {
        SpendSouls(account, difficulty.at("spendPvPTicket"), RaidCode::ShortOfSouls);
    }

    const RaidFight& fight = account.State<RaidFight>() = {.hash = NewSecret(),
                                                           .raidId = boss.raidId,
                                                           .questId = quest->at("id"),
                                                           .level = boss.level,
                                                           .ward = boss.ward,
                                                           .deck = account.currentDeck(),
                                                           .waves = RollWaves(call, *quest)};
    return {{"friendPoint", account.friendPoint},
            {"hash", fight.hash},
            {"sessionSettingList", fight.waves},
            {"targetAchieveIdList", Json::array()},
            {"questKind", 4},
            {"questId", fight.questId},
            {"raidLevel", fight.level},
            {"damageRate", difficulty.at("addDamageBonus").get<int>() / 10},
            {"raidHp", boss.hp},
            {"raidMaxHp", boss.maxHp}};
}

std::string Proof(int level, int win, const std::string& hash) {
    std::string proof = ToHex(Sha256(std::to_string(level) + std::to_string(win) + hash));
    std::ranges::transform(proof, proof.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return proof;
}

/// A list in JSON text, which is `null` when the client has none.
Json ReportedList(Call& call, const std::string& field) {
    Json list = call.Parse<Json>(field);
    Require(list.is_null() || list.is_array(), Malformed, field + " is not a list");
    return list;
}

/// The hardest that each unit of a fight's deck can hit, by unit id: its attack at the end of its growth, awakened,
/// raised by all that can raise one hit and by the difficulty's damage bonus (in percent).
std::map<int, std::int64_t> HardestHits(Call& call, const RaidFight& fight, int bonusPercent) {
    const Json& settings = call.tables().Document("sandbox_raids");
    const double perHit = settings.at("mostDamagePerHit").get<double>() * bonusPercent / 100;
    std::map<int, std::int64_t> hardest;
    for (const std::int64_t no : fight.deck) {
        const auto unit = call.account().units.find(no);
        const Json* row =
            unit == call.account().units.end() ? nullptr : call.tables().Find("UnitTable", unit->second.unitId);
        if (row) {
            const double attack = row->at("atkCurve").value("max", 0.0) * std::max(1.0, row->value("awakeAttack", 1.0));
            hardest[unit->second.unitId] = std::int64_t(attack * perHit);
        }
    }
    return hardest;
}

/// Refuses the figures of a report that the fight could not have reached: its turns, its damage to the boss and its
/// first unit's record. The client reports them, and the server has no rules to play the fight again by.
std::int64_t BoundedDamage(Call& call, const RaidFight& fight, int bonusPercent) {
    const Json& settings = call.tables().Document("sandbox_raids");
    const int turns = call.Int("turn", 1, settings.at("stintTurn"));
    const std::int64_t hits = settings.at("mostHitsPerTurn").get<std::int64_t>() * turns;
    const std::map<int, std::int64_t> hardest = HardestHits(call, fight, bonusPercent);
    std::int64_t most = 0;
    for (const auto& [unitId, hit] : hardest) {
        most += hit * hits;
    }
    const std::int64_t damage = call.Long("addDamage");
    Require(damage >= 0 && damage <= most, Malformed, "more damage than the fight could deal");

    if (call.Has("record") && !call.String("record").empty()) {
        const Json record = call.Parse<Json>("record");
        if (!record.is_null()) {
            const auto figure = [&](const char* name) {
                const Json& value = record.at(name);
                Require(value.is_number_integer(), Malformed,
                        std::string("the record's ") + name + " is no whole number");
                return value.get<std::int64_t>();
            };
            const auto unit = hardest.find(int(figure("unitId")));
            Require(unit != hardest.end(), Malformed, "the record is of a unit that did not fight");
            const std::int64_t maxDamage = figure("maxDamage"), totalDamage = figure("totalDamage");
            Require(maxDamage >= 0 && maxDamage <= unit->second && maxDamage <= totalDamage &&
                        totalDamage <= unit->second * hits,
                    Malformed, "the record holds more than that unit could deal");
        }
    }
    return damage;
}

/// The grade of a fight by the damage it dealt: none below five thousand.
Json DamageBonus(std::int64_t damage, int difficulty) {
    const int rank = damage >= 40'000 ? 3 : damage >= 15'000 ? 2 : damage >= 5'000 ? 1 : 0;
    return {{"rank", rank}, {"bonusPercent", rank == 0 ? 0 : rank * 1000 + difficulty * 250}};
}

Json BattleResult(Call& call) {
    Account& account = call.account();
    RaidFight& fight = RunningFight(call);
    UseToken(account, TokenKind(3), call.String("raidBattleToken"), RaidCode::BadToken);
    const std::string& proof = call.String("isWin");
    const bool won = proof == Proof(fight.level, 1, fight.hash);
    Require(won || proof == Proof(fight.level, 0, fight.hash), Malformed, "the outcome is not proved");
    RaidBoss* boss = FindRaidBoss(call, fight.raidId);
    // A raid that ended while it was fought counts nothing; the client then forgets the fight.
    Require(boss != nullptr, RaidCode::NotOpenAnyMore);
    const Json before = RaidJson(account, *boss).at("raidStatus");
    const Json& quest = call.tables().Row("QuestTable", fight.questId);
    const int difficulty = quest.at("questIndex");
    const std::int64_t reported =
        BoundedDamage(call, fight, Difficulty(call, difficulty).at("addDamageBonus").get<int>());

    Json answer = {{"gainCoin", 0},
                   {"gainUserExprience", 0},
                   {"gainUnitExprience", 0},
                   {"gainInvasionPoint", 0},
                   {"addDamage", 0},
                   {"appraisalBonus", 0},
                   {"dropItems", Json::array()},
                   {"damageBonusInfo", {{"rank", 0}, {"bonusPercent", 0}}}};
    if (won) {
        const std::int64_t damage = std::min(reported, boss->hp);
        boss->hp -= damage;
        const int coins = quest.value("rewordCoin", 0);
        const int experience = quest.value("rewardUserExp", 0);
        const int unitExperience = quest.value("rewardUnitExp", 0);
        Grant(account, {Category::Money, 0, coins});
        GainExperience(account, experience);
        const Json bonus = DamageBonus(damage, difficulty);
        const int percent = bonus.at("bonusPercent");
        Json drops = Json::array();
        for (const Goods& drop : ClaimDrops(fight.waves, ReportedList(call, "dropResult"))) {
            // The grade adds to what was dropped, in hundredths of a percent.
            Goods raised = drop;
            if (drop.category != Category::Unit) {
                raised.amount = drop.amount + drop.amount * percent / 10000;
            }
            Grant(account, raised);
            drops.push_back({{"category", drop.category},
                             {"itemId", drop.id},
                             {"amount", drop.amount},
                             {"itemLevel", drop.category == Category::Unit ? 1 : 0},
                             {"afterAmount", raised.amount}});
        }
        const std::uint64_t points = std::max<std::int64_t>(1, damage / 100);
        AddInvasionPoints(account, fight.ward, points);
        answer.update({{"gainCoin", coins},
                       {"gainUserExprience", experience},
                       {"gainUnitExprience", unitExperience},
                       {"gainInvasionPoint", points},
                       {"addDamage", damage},
                       {"appraisalBonus", percent},
                       {"dropItems", drops},
                       {"damageBonusInfo", bonus},
                       {"unitBonusResult", RewardDeck(account, fight.deck, unitExperience)}});
    }
    for (const int side : {Side::Drevan, Side::Human}) {
        answer["invasionCondition"].push_back({{"forceType", side}, {"point", SidePoints(call, fight.ward, side)}});
    }
    answer["beforeRaidStatus"] = before;
    answer["raid"] = Json::array({RaidJson(account, *boss)});
    answer["player"] = PlayerJson(account);
    answer["units"] = UnitsJson(account);
    answer["items"] = ItemsJson(account);
    fight = {};
    return answer;
}

/// Whether the fight that the hash names may be resumed.
Json Milestone(Call& call) {
    Require(FindRaidBoss(call, RunningFight(call).raidId) != nullptr, RaidCode::NotOpenAnyMore);
    return Json::object();
}

/// Ends the fight under way with nothing counted.
Json GiveUp(Call& call) {
    call.account().State<RaidFight>() = {};
    return Json::object();
}

const Route routes[] = {
    {"player/getraiddata", GetRaidData, Effect::Reads},
    {"raidquest/token/create", CreateToken},
    {"raidquest/sneak", Sneak},
    {"raidquest/battleresult", BattleResult},
    {"raidquest/battlemilestone", Milestone},
    {"raidquest/giveup", GiveUp},
};

} // namespace
} // namespace drevan::sandbox
