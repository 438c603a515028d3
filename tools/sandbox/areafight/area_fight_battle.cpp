// The calls around a ranked legion battle: its start, which spends a ticket and deals the battle hash that seeds it;
// the resume check of an interrupted one; and its report, whose proof must be one of the two outcomes of that hash.

#include "sandbox/areafight/area_fight_lobby.h"
#include "sandbox/areafight/area_fight_world.h"
#include "sandbox/core/chance.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/route.h"
#include "sandbox/core/world.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"

#include "engine/core/strings.h"

namespace drevan::sandbox {
namespace {

constexpr int kStartToken = 0, kFinishToken = 1;

/// The match that was started and not yet reported. A new start replaces it: a give-up sends nothing.
struct OpenAreaFight {
    std::string hash;
    int areaFightId = 0;
    int areaNumber = 0;
    std::int64_t opponentUserId = 0;
};
STORED(OpenAreaFight, hash, areaFightId, areaNumber, opponentUserId);

std::string TokenKind(int type) {
    return "areafight/" + std::to_string(type);
}

Json CreateToken(Call& call) {
    const int type = call.Int("tokenType", kStartToken, kFinishToken);
    if (type == kFinishToken) {
        const OpenAreaFight& open = call.account().State<OpenAreaFight>();
        Require(!open.hash.empty() && open.hash == call.String("areaFightBattleHash"), kNotOpen);
    }
    return {{"areaFightBattleToken", IssueToken(call.account(), TokenKind(type))}};
}

/// A fresh hash of random letters: its first four bytes, which are all that seed the fight, differ from match to
/// match.
Json StartBattle(Call& call) {
    Account& account = call.account();
    UseToken(account, TokenKind(kStartToken), call.String("areaFightBattleToken"), kBadToken);
    const int id = call.Int("areaFightId");
    RequireOpen(call, id);
    const int ward = call.Int("areaNumber");
    Require(IsAreaFightWard(call, ward), kNotOpen, "the legion battle is not fought in that ward");
    const std::int64_t opponent = call.Long("opponentUserId");
    Require(account.State<MatchState>().offered.contains(opponent), kUnknownOpponent,
            "that player was not among those matched");
    Spend(account, GoodsOf(AreaFightSettings(call).at("spendItem")), kShortOfCost);
    OpenAreaFight& open = account.State<OpenAreaFight>() = {
        .hash = DrawSecret(64), .areaFightId = id, .areaNumber = ward, .opponentUserId = opponent};
    return {{"areaFightBattleHash", open.hash}, {"targetAchieveIdList", Json::array()}, {"items", ItemsJson(account)}};
}

/// Whether an interrupted match may be fought again: only the one that is open.
Json BattleMilestone(Call& call) {
    const OpenAreaFight& open = call.account().State<OpenAreaFight>();
    Require(call.Int("areaFightId") == CurrentAreaFightId(call), kMilestoneNotOpen, "the legion battle has closed");
    Require(!open.hash.empty() && open.hash == call.String("areaFightBattleHash"), kMilestoneInvalid,
            "that match is not the open one");
    return Json::object();
}

/// The proof is the digest of the area fight's id, the win flag and the hash, in capitals; there is no win field.
std::string ProofOf(int areaFightId, int win, const std::string& hash) {
    return ToUpper(Digest(std::to_string(areaFightId) + std::to_string(win) + hash));
}

/// Rate points and the record after a fight; the points never fall below 0.
int Score(Account& account, int areaFightId, bool win) {
    const Json& settings = AreaFightSettings(account.world());
    auto& standings = account.State<AreaFightRecord>().standings;
    const bool first = !standings.contains(areaFightId);
    AreaFightStanding& standing = standings[areaFightId];
    if (first) {
        standing.ratePoint = settings.at("startRatePoint");
    }
    int gain = 0;
    if (win) {
        ++standing.winCount;
        ++standing.chainWinCount;
        gain = settings.at("winPoints").get<int>() +
               std::min(settings.at("mostChainWinPoints").get<int>(),
                        settings.at("chainWinPoints").get<int>() * (standing.chainWinCount - 1));
    } else {
        ++standing.loseCount;
        standing.chainWinCount = 0;
        gain = std::max(settings.at("losePoints").get<int>(), -standing.ratePoint);
    }
    standing.ratePoint += gain;
    return gain;
}

Json BattleResult(Call& call) {
    Account& account = call.account();
    OpenAreaFight& open = account.State<OpenAreaFight>();
    Require(!open.hash.empty() && open.hash == call.String("areaFightBattleHash"), kNotOpen);
    UseToken(account, TokenKind(kFinishToken), call.String("areaFightBattleToken"), kBadToken);
    // The claim is taken as the proof makes it, without playing the fight again: the report carries the outcome's
    // proof alone, not the formation, the briefing's moves, the game speed or the ticks of the player's skills that
    // decide the fight with the hash, and the sandbox shares no rules with the client, only its codecs.
    const std::string proof = call.String("resultCode");
    const bool win = proof == ProofOf(open.areaFightId, 1, open.hash);
    Require(win || proof == ProofOf(open.areaFightId, 0, open.hash), kBadReport, "the proof matches neither outcome");
    // An achievement list is JSON text, or null when the fight counted none.
    if (call.Has("updateAchieveList")) {
        const Json achievements = call.Parse<Json>("updateAchieveList");
        Require(achievements.is_null() || achievements.is_array(), kBadReport, "updateAchieveList is no list");
    }

    const int id = open.areaFightId;
    const int ward = open.areaNumber;
    const int beforeRateRank = RateRankOf(call, AreaFightBoard(call, id).StandingOf(account.id).ratePoint);
    const int battle = Score(account, id, win);
    const Json& outcome = AreaFightSettings(call).at(win ? "win" : "lose");
    const int coin = outcome.at("coin"), experience = outcome.at("experience");
    const std::uint64_t points = outcome.at("invasionPoint");
    Grant(account, {Category::Money, 0, coin});
    GainExperience(account, experience);
    AddInvasionPoints(account, ward, points);
    Json rewards = Json::array();
    for (const Json& reward : outcome.at("rewards")) {
        Grant(account, GoodsOf(reward));
        rewards.push_back({{"category", reward.at("category")},
                           {"itemId", reward.at("itemId")},
                           {"amount", reward.at("amount")},
                           {"itemLevel", 0}});
    }
    const Json after = StandingJson(account, id);
    Json answer = {{"isWin", win ? 1 : 0},
                   {"gainCoin", coin},
                   {"gainUserExprience", experience},
                   {"gainInvasionPoint", points},
                   {"gainRatePointDetail",
                    {{"total", battle},
                     {"battle", win ? AreaFightSettings(call).at("winPoints").get<int>() : battle},
                     {"chainWin", win ? battle - AreaFightSettings(call).at("winPoints").get<int>() : 0},
                     {"itemEffectPercent", 0},
                     {"specialEffectPercent", 0}}},
                   {"areaFightPlayer", after},
                   {"beforeRateRank", beforeRateRank},
                   {"rewardItems", rewards},
                   {"invasionCondition", Json::array()},
                   {"applyItemEffects", Json::array()},
                   {"applyInvasionBonus", Json::array()},
                   {"applyAreaEffects", Json::array()},
                   {"player", PlayerJson(account)},
                   {"units", UnitsJson(account)},
                   {"items", ItemsJson(account)}};
    for (const int side : {Side::Drevan, Side::Human}) {
        answer["invasionCondition"].push_back({{"forceType", side}, {"point", SidePoints(call, ward, side)}});
    }
    open = {};
    return answer;
}

const Route routes[] = {{"areafight/token/create", CreateToken},
                        {"areafight/startbattle", StartBattle},
                        {"areafight/battlemilestone", BattleMilestone},
                        {"areafight/battleresult", BattleResult}};

} // namespace
} // namespace drevan::sandbox
