/*
 * Rolls the enemy waves of a battle and later checks the client's reported drops against them.
 * Item, amount and level of each drop are fixed when the waves are rolled and stored with them, so
 * a report only says which drops were collected, not what they are worth. Both sides are matched
 * through Identity. A flag shared by the whole world can make every enemy carry a drop.
 */
#include "sandbox/story/waves.h"

#include "sandbox/core/chance.h"
#include "sandbox/core/command.h"
#include "sandbox/core/world.h"

namespace drevan::sandbox {
namespace {

constexpr int kDropPercent = 40;
constexpr int kBossRank = 2;
// The values 0 and 1 are sent as `dropKind` and compared again in reports, so the order of the
// names matters.
enum DropKind { FromEnemy, FromBodyPart };

/// Whether every enemy of the waves rolled from now on carries a drop, when a command has asked for it.
struct DropForcing {
    bool everyEnemy = false;
};
STORED(DropForcing, everyEnemy);

Json PossibleDrops(World& world, const Json& quest) {
    for (const Json& group : world.tables().Rows("EnemyDropTable")) {
        for (const Json& list : group.at("m_DropList")) {
            // The first list for the quest is taken. A quest without one gets an empty array, and
            // RollDrops then gives its enemies nothing.
            if (list.at("m_QuestId") == quest.at("id")) {
                return list.at("m_DropList");
            }
        }
    }
    return Json::array();
}

int PickEnemyGroup(const Json& session) {
    Json candidates = Json::array();
    // Joins two parallel arrays by index: groups 10 and 11 with probabilities 70 and 30 become two
    // candidates with those weights. `at` throws if the probabilities are the shorter array.
    for (std::size_t i = 0; i < session.at("enemyGroup").size(); ++i) {
        candidates.push_back({{"id", session.at("enemyGroup").at(i)}, {"weight", session.at("enemyGroupProb").at(i)}});
    }
    return PickWeighted(candidates).at("id");
}

/// A boss and each of its parts always carry something; the others now and then.
Json RollDrops(World& world, const Json& quest, const Json& enemyGroup) {
    const Json possible = PossibleDrops(world, quest);
    Json drops = Json::array();
    const auto add = [&](int pos, DropKind kind, int partId) {
        // Needs a list with something in it, which the loop below ensures by skipping every enemy
        // when nothing can drop.
        const Json& item = possible.at(static_cast<std::size_t>(Roll(0, static_cast<int>(possible.size()))));
        const int category = item.at("m_Category");
        // Money is a fifth of the quest's coins in whole numbers, so 1204 gives 240; anything else
        // comes singly. A unit arrives at level 1, other goods at 0.
        drops.push_back({{"pos", pos},
                         {"dropKind", kind},
                         {"partsEnemyId", partId},
                         {"itemCategory", category},
                         {"itemId", item.value("m_ItemId", 0)},
                         {"itemLevel", category == Category::Unit ? 1 : 0},
                         {"amount", category == Category::Money ? quest.value("rewordCoin", 0) / 5 : 1}});
    };
    int pos = 0;
    for (const int enemyId : enemyGroup.at("enemies")) {
        // Counted before the empty places are skipped, so a position is the place in the group:
        // enemies 5, -1 and 7 give positions 1 and 3.
        ++pos;
        if (enemyId < 0 || possible.empty()) {
            continue;
        }
        const Json& enemy = world.tables().Row("EnemyUnitTable", enemyId);
        if (world.Shared<DropForcing>().everyEnemy || enemy.value("enemyRank", 0) == kBossRank ||
            Chance(kDropPercent)) {
            add(pos, FromEnemy, 0);
        }
        // Stands outside the test above, so parts carry a drop even when their enemy does not. The
        // part's id tells apart drops that share a position.
        for (const Json& part : enemy.value("bodyPartData", Json::array())) {
            add(pos, FromBodyPart, part.at("enemyUnitId"));
        }
    }
    return drops;
}

/// What identifies a drop in a report.
Json Identity(const Json& wave, const Json& drop) {
    // Absent members become -1. The order, position and kind of a rolled drop are never negative,
    // so a report that lacks one of them matches nothing.
    return {wave.value("sessionType", -1), wave.value("order", -1), drop.value("pos", -1), drop.value("dropKind", -1),
            drop.value("partsEnemyId", -1)};
}

const Command forcing("drops every|some", "every enemy of the quests started from now on carries a drop, or some do",
                      [](World& world, Words& words) {
                          const std::string which = words.Next();
                          Require(which == "every" || which == "some", Malformed, "drops are every or some");
                          world.Shared<DropForcing>().everyEnemy = which == "every";
                          return std::string();
                      });

} // namespace

Json RollWaves(World& world, const Json& quest) {
    Json waves = Json::array();
    for (const int sessionId : quest.at("sessionIDs")) {
        if (sessionId >= 0) {
            const int groupId = PickEnemyGroup(world.tables().Row("SessionTable", sessionId));
            // The order counts the waves kept so far, so unused sessions leave no gap: ids 8, -1
            // and 9 give orders 1 and 2.
            waves.push_back({{"enemyGroupId", groupId},
                             {"sessionId", sessionId},
                             {"sessionType", 1},
                             {"order", waves.size() + 1},
                             {"dropList", RollDrops(world, quest, world.tables().Row("EnemyGroupTable", groupId))}});
        }
    }
    return waves;
}

std::vector<Goods> ClaimDrops(const Json& waves, const Json& dropResult) {
    std::set<Json> reported;
    for (const Json& report : dropResult) {
        Require(report.is_object(), Malformed, "not a drop");
        // A report holds the wave's and the drop's members in one flat object, so it serves as
        // both arguments. The set folds repeats together, and a drop reported twice pays once.
        reported.insert(Identity(report, report));
    }
    std::vector<Goods> goods;
    for (const Json& wave : waves) {
        for (const Json& drop : wave.at("dropList")) {
            // Erasing what was matched leaves only the reports that fit no rolled drop.
            if (reported.erase(Identity(wave, drop)) > 0) {
                goods.push_back({drop.at("itemCategory"), drop.at("itemId"), drop.at("amount"), drop.at("itemLevel")});
            }
        }
    }
    // Checked before the goods are returned, so a report with one unknown drop yields nothing at
    // all.
    Require(reported.empty(), Malformed, "no such drop was issued");
    return goods;
}

Json RewardsJson(const std::vector<Goods>& goods) {
    Json rewards = Json::array();
    for (const Goods& each : goods) {
        rewards.push_back(
            {{"itemId", each.id}, {"category", each.category}, {"amount", each.amount}, {"itemLevel", each.level}});
    }
    return rewards;
}

} // namespace drevan::sandbox
