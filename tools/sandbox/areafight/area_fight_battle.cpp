// The two calls around an area fight: its start, which deals the battle hash that seeds it, and its report, whose
// proof must be one of the two outcomes of that hash. The lobby's calls come beside these.

#include "sandbox/core/chance.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/route.h"
#include "sandbox/core/world.h"
#include "sandbox/player/player_data.h"

#include "engine/core/strings.h"

namespace drevan::sandbox {
namespace {

/// Codes whose error dialog leaves the scene: the result page has no other way on.
constexpr int kUnknownFight = 2200, kBadToken = 2201, kBadReport = 2299;
constexpr int kStartToken = 0, kFinishToken = 1;

/// The match that was started and not yet reported. A new start replaces it: a give-up sends nothing.
struct OpenAreaFight {
    std::string hash;
    int areaFightId = 0;
    std::int64_t opponentUserId = 0;
};
STORED(OpenAreaFight, hash, areaFightId, opponentUserId);

std::string TokenKind(int type) {
    return "areafight/" + std::to_string(type);
}

Json CreateToken(Call& call) {
    const int type = call.Int("tokenType", kStartToken, kFinishToken);
    if (type == kFinishToken) {
        const OpenAreaFight& open = call.account().State<OpenAreaFight>();
        Require(!open.hash.empty() && open.hash == call.String("areaFightBattleHash"), kUnknownFight);
    }
    return {{"areaFightBattleToken", IssueToken(call.account(), TokenKind(type))}};
}

/// A fresh hash of random letters: its first four bytes, which are all that seed the fight, differ from match to
/// match.
Json StartBattle(Call& call) {
    Account& account = call.account();
    UseToken(account, TokenKind(kStartToken), call.String("areaFightBattleToken"), kBadToken);
    OpenAreaFight& open = account.State<OpenAreaFight>() = {
        .hash = NewSecret(64),
        .areaFightId = call.Int("areaFightId"),
        .opponentUserId = call.Has("opponentUserId") ? call.Long("opponentUserId") : 0};
    return {{"areaFightBattleHash", open.hash}, {"targetAchieveIdList", Json::array()}, {"items", ItemsJson(account)}};
}

/// The proof is the digest of the area fight's id, the win flag and the hash, in capitals; there is no win field.
std::string ProofOf(int areaFightId, int win, const std::string& hash) {
    return ToUpper(Digest(std::to_string(areaFightId) + std::to_string(win) + hash));
}

Json BattleResult(Call& call) {
    Account& account = call.account();
    OpenAreaFight& open = account.State<OpenAreaFight>();
    Require(!open.hash.empty() && open.hash == call.String("areaFightBattleHash"), kUnknownFight);
    UseToken(account, TokenKind(kFinishToken), call.String("areaFightBattleToken"), kBadToken);
    const std::string proof = call.String("resultCode");
    const bool win = proof == ProofOf(open.areaFightId, 1, open.hash);
    Require(win || proof == ProofOf(open.areaFightId, 0, open.hash), kBadReport, "the proof matches neither outcome");
    open = {};
    return {{"isWin", win ? 1 : 0},
            {"gainUserExprience", 0},
            {"rewardItems", Json::array()},
            {"player", PlayerJson(account)},
            {"items", ItemsJson(account)}};
}

const Route routes[] = {{"areafight/token/create", CreateToken},
                        {"areafight/startbattle", StartBattle},
                        {"areafight/battleresult", BattleResult}};

} // namespace
} // namespace drevan::sandbox
