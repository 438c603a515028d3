/*
 * Settles what follows a PvP fight by changing the caller's stored records and answering with
 * fresh copies of them. A report is matched to the stored fight first, then its token and its
 * outcome are checked, and then medals, cradle points and the run of wins change. Those medals
 * decide which rewards can be claimed, and the cradle points decide whether a cradle can be
 * opened. Each handler changes the account before it builds the answer, because the place,
 * counters, items and units in it are read back from the account.
 */
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/format.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/core/tables.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"
#include "sandbox/player/unit_growth.h"
#include "sandbox/pvp/pvp_state.h"

#include <cctype>

// After a PvP fight: its report, accepted once and only with the proof that its hash allows, which pays the medals,
// the cradle's points and the run of wins; the opening of a full cradle, which pays what it holds and brings the next
// cradle; and the claim of the rewards that the medals have reached.
namespace drevan::sandbox {
namespace {

// Refusal code of `OpenTreasure` when the points are below the cradle's key.
constexpr int kCradleNotFull = 1199;
// Keys of `PvPItemEffects::inUse`: 15 makes the next cradle a richer kind, 16 raises the amounts
// an opened cradle pays.
constexpr int kCradleAppearanceRate = 15, kCradleOpenRate = 16;
/// What a won fight pays for each soul it took, before its bonuses.
constexpr int kTreasurePointsPerSoul = 50, kCoinsPerSoul = 500;
// The user's experience is multiplied by the souls and the units' is not: a win with 3 souls gives
// 120 to the user and a flat 120 for the units.
constexpr int kUserExperience = 40, kUnitExperience = 120;

// Joins the decimal opponent id, the digit 1 or 0 and the fight's hash without separators, so
// opponent 12, a win and hash "AB" digest "121AB". `BattleResult` compares exact strings, so a
// proof with lower-case letters does not match.
std::string Proof(std::int64_t opponent, int win, const std::string& hash) {
    std::string proof = ToHex(Sha256(std::to_string(opponent) + std::to_string(win) + hash));
    std::ranges::transform(proof, proof.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return proof;
}

// Takes the general counters and sets the three PvP ones on top. The place is worked out anew on
// each call, so call it after the medals have changed.
Json CountersJson(Account& account) {
    const PvPPlayer& pvp = PlayerOf(account);
    Json counters = PlayerJson(account);
    counters.update({{"pvpMedal", pvp.medals}, {"pvpRanking", PlaceOf(account)}, {"pvpStatus", pvp.status}});
    return counters;
}

/// The kind of the cradle that follows: the common one mostly, a richer one every third and sixth, and one kind
/// richer while the cradle-luck boost runs.
int NextCradleKind(Account& account, int no) {
    // Numbers start at 1, hence the `no - 1`: cradle 3 is kind 2, cradle 6 is kind 3, and cradle 7
    // begins the cycle again with kind 1.
    constexpr std::array kKinds = {1, 1, 2, 1, 1, 3};
    const int kind = kKinds[static_cast<std::size_t>(no - 1) % kKinds.size()];
    // The cap keeps a boosted kind 3 at 3, the richest kind; a boosted cradle 3 goes from kind 2
    // to 3.
    return ItemEffectInForce(account, kCradleAppearanceRate) ? std::min(kind + 1, 3) : kind;
}

Json BattleResult(Call& call) {
    Account& account = call.account();
    call.Int("invasionId");
    // This refers to the stored fight itself. Its hash, opponent and deck are needed until the
    // answer is built, so it may be emptied only after that.
    PvPFight& fight = RunningFight(account, call.String("pvpBattleHash"));
    // The hash is checked before the token, so a report that names no running fight is refused
    // with `NoSuchFight` whatever its token.
    UseToken(account, PvPTokenKind(1), call.String("pvpBattleToken"), PvPCode::BadToken);
    const std::string& proof = call.String("isWin");
    // The client sends no plain outcome: "isWin" holds the digest for 1 or for 0, and whichever
    // matches tells who won.
    const bool won = proof == Proof(fight.opponentUserId, 1, fight.hash);
    Require(won || proof == Proof(fight.opponentUserId, 0, fight.hash), Malformed, "the outcome is not proved");

    // `PlayerOf` may start the record anew when the season has changed. The fight is kept in a
    // separate state, so its own `pvpId` still tells which season it belongs to.
    PvPPlayer& pvp = PlayerOf(account);
    // A season that ended while it was fought counts the fight for nothing.
    const bool counts = fight.pvpId == pvp.pvpId && pvp.status != 0;
    const Json& season = PvPSettings(call).at("season");
    // A lost fight, or one that does not count, leaves these at 0 and is reported as gaining
    // nothing.
    int medals = 0, treasurePoints = 0, coins = 0, userExperience = 0, unitExperience = 0;
    // 100 percent means no bonus.
    int winCountPercent = 100, assaultPercent = 100;
    if (counts) {
        ++pvp.battles;
        if (won) {
            ++pvp.wins;
            // The run grows before the bonuses are looked up, so the win being reported counts
            // towards its own bonus: a third win in a row is paid at `winCount` 3.
            ++pvp.winCount;
            pvp.bestChain = std::max(pvp.bestChain, pvp.winCount);
            pvp.lastHash = fight.hash;
            // A fight stored with 0 souls is paid as one soul; otherwise medals, points and coins
            // would all come to 0.
            const int souls = std::max(fight.assaultLevel, 1);
            // These two percentages are for the answer only; `WinMedals` looks up the same lists
            // again for the payment.
            assaultPercent = BonusPercent(season.at("assaultLevelMedalBonus"), "assaultLevel", souls);
            winCountPercent = BonusPercent(season.at("winCountMedalBonus"), "winCount", pvp.winCount);
            medals = WinMedals(season, souls, pvp.winCount);
            treasurePoints = kTreasurePointsPerSoul * souls;
            coins = kCoinsPerSoul * souls;
            userExperience = kUserExperience * souls;
            unitExperience = kUnitExperience;
            pvp.medals += medals;
            pvp.cradle.point += treasurePoints;
            Grant(account, {Category::Money, 0, coins});
            GainExperience(account, userExperience);
            // The ward the player chose gets as many invasion points as the win paid medals.
            AddInvasionPoints(account, pvp.area, std::uint64_t(medals));
        } else {
            // A loss ends the run: the next win starts at 1, and no last hash is left for a
            // following fight to name.
            ++pvp.losses;
            pvp.winCount = 0;
            pvp.lastHash.clear();
        }
        // Removing the opponent first keeps each one in the history once, the latest in front:
        // after fighting 4, the list 7, 4, 9 becomes 4, 7, 9.
        std::erase(pvp.fought, fight.opponentUserId);
        pvp.fought.insert(pvp.fought.begin(), fight.opponentUserId);
    }

    // A braced list is evaluated from left to right, so `RewardDeck` has run before `UnitsJson`
    // reads the units. Keep that order, or the units would be listed without its effect.
    Json answer = {
        {"gainCoin", coins},
        {"gainUserExperience", userExperience},
        {"gainUnitExperience", unitExperience},
        {"gainInvasionPoint", won && counts ? medals : 0},
        {"gainTreasurePoint", treasurePoints},
        {"gainPvPMedal", medals},
        {"resultPvPMedal", pvp.medals},
        {"resultPvPRanking", PlaceOf(account)},
        {"strength", 0},
        {"strengthBonusPercent", 0},
        {"assaultLevelMedalBonusPercent", assaultPercent},
        {"winCountMedalBonusPercent", winCountPercent},
        {"chainBattleStatus", {{"winCount", pvp.winCount}, {"assaultLevel", pvp.assaultLevel}}},
        {"dropTreasure", Json::array()},
        {"unitBonusResult", unitExperience > 0 ? RewardDeck(account, fight.deck, unitExperience) : Json::array()},
        {"pvpTreasures", TreasuresJson(account)},
        {"player", CountersJson(account)},
        {"units", UnitsJson(account)},
        {"applyItemEffects", Json::array()},
        {"applyInvasionBonus", Json::array()},
        {"applyAreaEffects", Json::array()}};
    // The key does not exist yet; the first `push_back` turns the null value into an array. The
    // points are read after `AddInvasionPoints`, so this win is included.
    for (const int side : {Side::Drevan, Side::Human}) {
        answer["invasionCondition"].push_back({{"forceType", side}, {"point", SidePoints(call, pvp.area, side)}});
    }
    // Without a further reward the key is left out and not sent as null.
    if (Json next = NextReachedRewardJson(account); !next.is_null()) {
        answer["nextReachedReward"] = std::move(next);
    }
    // Accepted once: the same proof again names no fight.
    fight = {};
    return answer;
}

/// Opens the player's cradle while it holds its key: each pays what its kind holds, and the points left over go into
/// the next, which may open in turn.
Json OpenTreasure(Call& call) {
    Account& account = call.account();
    call.Int("invasionId");
    RequireSeason(call, call.Int("pvpId"));
    PvPPlayer& pvp = PlayerOf(account);
    // Opening moves the number on, so a repeated request for a cradle already opened is refused
    // here.
    Require(call.Int("treasureNo") == pvp.cradle.no, Malformed, "not the player's cradle");
    Require(pvp.cradle.point >= CradleKey(call, pvp.cradle.treasureId), kCradleNotFull, "the cradle is not full");

    // Read once, so the same raise applies to all cradles opened by this request.
    const PvPItemEffect* richer = ItemEffectInForce(account, kCradleOpenRate);
    const int raise = richer ? richer->effectType : 0;
    Json opened = Json::array(), icons = Json::array();
    std::map<std::pair<int, int>, int> won;
    // The key is looked up again each round because the next cradle may be of another kind. With
    // 250 points and a key of 100 each time, two cradles open and 50 points remain. `key > 0` ends
    // the loop for a kind without a key, whose points would never go down.
    for (int key = CradleKey(call, pvp.cradle.treasureId); key > 0 && pvp.cradle.point >= key;
         key = CradleKey(call, pvp.cradle.treasureId)) {
        Json rewards = Json::array();
        // Each pickup listed for this kind is paid, so several entries with the same "treasureId"
        // add up.
        for (const Json& pickup : PvPSettings(call).at("season").at("treasureIdPickups")) {
            if (pickup.at("treasureId") != pvp.cradle.treasureId) {
                continue;
            }
            for (const Json& reward : pickup.at("rewards")) {
                const int category = reward.at("itemCategory"), id = reward.at("itemId");
                // The product is divided last and rounds down: 3 items with a raise of 50 give 3 *
                // 150 / 100 = 4.
                const int amount = reward.at("amount").get<int>() * (100 + raise) / 100;
                Grant(account, {category, id, amount, reward.value("itemLevel", 0)});
                rewards.push_back({{"category", category}, {"id", id}, {"level", 0}, {"amount", amount}});
                // Summed over all the cradles of the request, so that an item won in two of them
                // shows as one icon.
                won[{category, id}] += amount;
            }
        }
        opened.push_back(
            {{"treasureId", pvp.cradle.treasureId}, {"rewardMasterId", pvp.cradle.treasureId}, {"rewards", rewards}});
        // Both values are taken before the assignment below replaces the whole cradle.
        const int left = pvp.cradle.point - key;
        const int next = pvp.cradle.no + 1;
        pvp.cradle = {.no = next, .treasureId = NextCradleKind(account, next), .point = left};
    }
    for (const auto& [item, amount] : won) {
        icons.push_back({{"category", item.first}, {"itemId", item.second}, {"amount", amount}, {"itemLevel", 0}});
    }
    const std::size_t count = opened.size();
    Json answer = {{"subject", call.Text(count > 1 ? "SV_PVP_CRADLES_OPENED" : "SV_PVP_CRADLE_OPENED")},
                   {"body", call.Text("SV_PVP_CRADLE_BODY")},
                   {"openTreasures", opened},
                   {"itemIcons", icons},
                   {"pvpTreasures", TreasuresJson(account)},
                   {"player", CountersJson(account)},
                   {"items", ItemsJson(account)},
                   {"units", UnitsJson(account)},
                   {"attachments", Json::array()},
                   {"applyItemEffects", Json::array()}};
    if (Json next = NextReachedRewardJson(account); !next.is_null()) {
        answer["nextReachedReward"] = std::move(next);
    }
    return answer;
}

/// Gives every reward that the medals have reached and that the player has not had; "canGetPvPReward" then reads 0.
Json GetReward(Call& call) {
    Account& account = call.account();
    call.Int("invasionId");
    RequireSeason(call, call.Int("pvpId"));
    Json reached = Json::array();
    // The list is a copy made before the loop, so marking rewards as claimed inside it does not
    // disturb the iteration. With nothing waiting the loop is skipped and the answer holds an
    // empty list.
    for (const Json& reward : WaitingReachedRewards(account)) {
        for (const Json& goods : reward.at("rewards")) {
            Grant(account, {goods.at("itemCategory").get<int>(), goods.at("itemId").get<int>(),
                            goods.at("amount").get<int>(), goods.value("itemLevel", 0)});
        }
        // A reward is remembered by its count of medals, the value that `WaitingReachedRewards`
        // checks; without this it could be claimed again.
        PlayerOf(account).claimedReached.insert(reward.at("medals").get<int>());
        reached.push_back({{"subject", call.Text("SV_PVP_REACHED_SUBJECT")},
                           {"body", Format(call.Text("SV_PVP_REACHED_BODY"), reward.at("medals").get<int>())}});
    }
    // Built after the loop so that the granted goods are included.
    Json update = {{"player", CountersJson(account)}, {"items", ItemsJson(account)}, {"units", UnitsJson(account)}};
    if (Json next = NextReachedRewardJson(account); !next.is_null()) {
        update["nextReachedReward"] = std::move(next);
    }
    return {{"counterReward", {{"subject", ""}, {"body", ""}}}, {"reachedReward", reached}, {"updateInfo", update}};
}

// Unlike the ranking routes, these are not marked `Effect::Reads`: each handler changes the
// account.
const Route routes[] = {
    {"pvp/battleresult", BattleResult},
    {"pvp/treasure/open", OpenTreasure},
    {"pvp/getreward", GetReward},
};

} // namespace
} // namespace drevan::sandbox
