/*
 * Ties the invasion into the start and the clearing of a quest, and leaves a quest alone if its
 * group is not of the event category. Both hooks take the quest and its ward from the account's
 * open quest: the start refuses a quest that does not belong in that ward or event, and the
 * clearing awards the points.
 */
#include "sandbox/core/tables.h"
#include "sandbox/invasion/war.h"
#include "sandbox/story/open_quest.h"
#include "sandbox/story/quest_book.h"

// An event quest is fought in its ward, under the side's bonus, and wins points there.
namespace drevan::sandbox {
namespace {

/// None for a story quest.
const Json* RunningEventQuest(Call& call) {
    const Json& quest = call.tables().Row("QuestTable", call.account().State<OpenQuest>().questId);
    return GroupOf(call, quest).at("category") == QuestCategory::Event ? &quest : nullptr;
}

void AddBonus(Call& call, Json& answer) {
    for (const int ability : BonusAbilities(call, call.account().State<Invader>().side)) {
        answer["applyInvasionBonus"].push_back({{"effectId", ability}, {"expireUtcTime", World::kForever}});
    }
}

const QuestStartShare start([](Call& call, Json& answer) {
    if (const Json* quest = RunningEventQuest(call)) {
        const OpenQuest& battle = call.account().State<OpenQuest>();
        const Json* ward = FindWard(call, battle.areaNumber);
        // An unknown ward gives an empty list, so it is refused below just like a ward without the
        // quest's group.
        const Json groups = ward ? ward->value("questGroups", Json::array()) : Json::array();
        Require(battle.invasionId == InvasionId(call) &&
                    std::ranges::find(groups, quest->at("questGroup")) != groups.end(),
                QuestCode::NotOpen, "the quest is not in that ward");
        AddBonus(call, answer);
    }
});

const QuestClearShare clear([](Call& call, Json& answer) {
    if (const Json* quest = RunningEventQuest(call)) {
        const int ward = call.account().State<OpenQuest>().areaNumber;
        // The points grow with the quest's index: if questPoints were 100, index 3 would win 300.
        const auto points = InvasionSettings(call).at("questPoints").get<std::uint64_t>() *
                            quest->at("questIndex").get<std::uint64_t>();
        AddBonus(call, answer);
        // Added before SidePoints is asked below, so that the standings in the answer are read
        // after the win.
        AddInvasionPoints(call.account(), ward, points);
        answer["gainInvasionPoint"] = points;
        for (const int side : {Side::Drevan, Side::Human}) {
            answer["invasionCondition"].push_back({{"forceType", side}, {"point", SidePoints(call, ward, side)}});
        }
    }
});

} // namespace
} // namespace drevan::sandbox
