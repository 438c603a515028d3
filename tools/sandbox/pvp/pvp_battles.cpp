#include "sandbox/core/chance.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/core/tables.h"
#include "sandbox/invasion/souls.h"
#include "sandbox/pvp/pvp_state.h"

// The way into a PvP fight: opponents to choose from, a token, and the start, which spends the souls of the assault
// level; and the question whether a fight may be resumed. A fight of a run of wins takes the souls that the run began
// with.
namespace drevan::sandbox {
namespace {

/// The season's joined player, or a refusal.
PvPPlayer& Joined(Call& call) {
    RequireSeason(call, call.Int("pvpId"));
    PvPPlayer& pvp = PlayerOf(call.account());
    Require(pvp.status != 0, PvPCode::NotOpen, "not joined");
    return pvp;
}

int CategoryOf(Call& call, const PvPPlayer& pvp) {
    const int category = call.Int("pvpBattleCategory");
    Require(category == PvPCategory::Normal || category == PvPCategory::Exercises || category == PvPCategory::Continue,
            Malformed, "not a category of fight that can be started");
    Require(category != PvPCategory::Continue || pvp.winCount > 0, Malformed, "no run of wins to continue");
    return category;
}

/// A run goes on from the result page, which names the last fight won, or from the top page, which names none.
void RequireRunGoesOn(Call& call, const std::string& hashField) {
    const PvPPlayer& pvp = PlayerOf(call.account());
    Require(pvp.winCount > 0, Malformed, "no run of wins to continue");
    const bool named = call.Has(hashField) && !call.String(hashField).empty();
    Require(!named || call.String(hashField) == pvp.lastHash, PvPCode::NoSuchFight, "not the last fight won");
}

/// So many rivals, a different first one each fight, so that a run meets other parties.
Json Matching(Call& call) {
    call.Int("invasionId");
    PvPPlayer& pvp = Joined(call);
    CategoryOf(call, pvp);
    std::vector<Account*> rivals = Rivals(call);
    std::erase_if(rivals, [&](const Account* rival) { return rival->id == call.account().id; });
    const std::size_t offered = std::min(PvPSettings(call).at("offered").get<std::size_t>(), rivals.size());
    if (!rivals.empty()) {
        std::ranges::rotate(rivals,
                            rivals.begin() + static_cast<std::ptrdiff_t>(std::size_t(pvp.battles) % rivals.size()));
    }
    Json opponents = Json::array();
    pvp.offered.clear();
    const PvPBoard board(call);
    for (std::size_t i = 0; i < offered; ++i) {
        opponents.push_back(OpponentJson(call.account(), *rivals[i], board));
        pvp.offered.push_back(rivals[i]->id);
    }
    return {{"opponents", opponents}};
}

/// "0" starts a fight, naming for a run's next fight the hash of the last; "1" ends the fight under way.
Json CreateToken(Call& call) {
    call.Int("invasionId");
    const int type = call.Int("tokenType", 0, 1);
    if (type == 1) {
        RunningFight(call.account(), call.String("pvpBattleHash"));
    } else if (call.Int("pvpBattleCategory") == PvPCategory::Continue) {
        RequireRunGoesOn(call, "pvpBattleHash");
    }
    return {{"pvpBattleToken", IssueToken(call.account(), PvPTokenKind(type))}};
}

Json StartBattle(Call& call) {
    Account& account = call.account();
    call.Int("invasionId");
    UseToken(account, PvPTokenKind(0), call.String("pvpBattleToken"), PvPCode::BadToken);
    PvPPlayer& pvp = Joined(call);
    const int category = CategoryOf(call, pvp);
    const std::int64_t opponent = call.Long("opponentUserId");
    Require(std::ranges::find(pvp.offered, opponent) != pvp.offered.end(), PvPCode::NotOffered, "not offered");
    Account* rival = call.FindAccount(opponent);
    Require(rival != nullptr, PvPCode::NotOffered, "no such player");

    int souls = 0;
    if (category == PvPCategory::Continue) {
        RequireRunGoesOn(call, "preBattleHash");
        souls = pvp.assaultLevel;
    } else {
        souls = call.Int("assaultLevel", category == PvPCategory::Exercises ? 0 : 1, 99);
    }
    SpendSouls(account, souls, PvPCode::ShortOfSouls);

    PvPFight& fight = account.State<PvPFight>();
    if (!fight.hash.empty()) {
        // A fight that was never reported counts as lost, and ends the run.
        ++pvp.battles;
        ++pvp.losses;
        pvp.winCount = 0;
    }
    fight = {.hash = NewSecret(),
             .opponentUserId = opponent,
             .category = category,
             .assaultLevel = souls,
             .pvpId = pvp.pvpId,
             .deck = account.currentDeck()};
    if (category != PvPCategory::Continue) {
        pvp.winCount = 0;
        pvp.assaultLevel = souls;
    }
    pvp.offered.clear();

    const Json* arena = call.tables().Find("PvPTable", pvp.pvpId);
    return {{"pvpBattleHash", fight.hash},
            {"pvpSetting",
             {{"bgModelId", arena ? arena->value("bgID", 0) : 0},
              {"skyBoxId", arena ? arena->value("skyboxID", 0) : 0},
              {"bgmId", arena ? arena->value("bgmId", 0) : 0}}},
            {"pvpBattleContent", {{"dropList", Json::array()}}},
            {"targetAchieveIdList", Json::array()},
            {"applyItemEffects", Json::array()},
            {"applyInvasionBonus", Json::array()},
            {"applyAreaEffects", Json::array()}};
}

/// Whether the fight that the hash names may be resumed: not once its season has ended.
Json Milestone(Call& call) {
    constexpr int kSeasonOver = 1109;
    call.Int("invasionId");
    const PvPFight& fight = RunningFight(call.account(), call.String("pvpBattleHash"));
    Require(call.Int("pvpId") == SeasonId(call) && fight.pvpId == SeasonId(call), kSeasonOver, "the season is over");
    return Json::object();
}

const Route routes[] = {
    {"pvp/matching", Matching},
    {"pvp/token/create", CreateToken},
    {"pvp/startbattle", StartBattle},
    {"pvp/battlemilestone", Milestone},
};

} // namespace
} // namespace drevan::sandbox
