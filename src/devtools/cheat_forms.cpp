/*
 * Turns the cheat menu's choices into the JSON texts and id lists that its debug commands post.
 * The JSON functions hand their lists to ToJson, with the SCHEMA lines naming the fields of each
 * record type. The others read a typed unit id, label a quest from the digits of its id, and
 * follow a quest's links back to find what must be cleared with it. Nothing is kept between calls.
 */
#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/cheat_forms.h"

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "story/quests/master/quest_info.h"

#include <set>

namespace drevan::CheatForms {

SCHEMA(UnitAdd, FIELDS(id, level, equipLevel, resonanceCount, amount));
SCHEMA(SeverItemData_JSON, FIELDS(id, category, amount));
SCHEMA(AchievementEdit, FIELDS(id, progress, border, priority, status, releaseUtcTime, expireUtcTime));

namespace {

struct UnitModification {
    int64_t no = 1;
    int experience = 0;
    int level = 1;
    int mixCount = 2;
    int resonanceCount = 0;
    int releaseCount = 0;
    int releaseMaxUp = 5;
    int hpBonus = 60;
    int attackBonus = 70;
    int breakBonus = 80;
    int breakDefenseBonus = 90;
    RECORD(UnitModification);
};

} // namespace

SCHEMA(UnitModification, FIELDS(no, experience, level, mixCount, resonanceCount, releaseCount, releaseMaxUp, hpBonus,
                                attackBonus, breakBonus, breakDefenseBonus));

std::string UnitsJson(const std::vector<UnitAdd>& units) {
    return ToJson(units);
}

std::string ItemsJson(const std::vector<SeverItemData_JSON>& items) {
    return ToJson(items);
}

std::string AchievementsJson(const std::vector<AchievementEdit>& achievements) {
    return ToJson(achievements);
}

std::string IntsJson(const std::vector<int>& values) {
    return ToJson(values);
}

// The 1 is a count: the array holds a single element made of the member defaults, so the text is
// the same on each call.
std::string FixedUnitModification() {
    return ToJson(std::vector<UnitModification>(1));
}

// id is written only when the result is One. An empty everything word switches that test off, so
// it can't match whatever was typed.
TypedUnit ReadTypedUnitId(const std::string& text, const TypedUnitWords& words, int& id) {
    if (text == words.prompt) {
        return TypedUnit::Nothing;
    }
    if (!words.everything.empty() && Contains(text, words.everything)) {
        return TypedUnit::Everything;
    }
    // The id goes into JSON, so it must be a number and nothing else.
    const auto number = ParseInt(Trim(text));
    if (!number) {
        return TypedUnit::NotANumber;
    }
    id = *number;
    return TypedUnit::One;
}

// The thousands choose the prefix, the last digit is the number and the digits between are the
// chapter: 2035 gives HARD 3-5. Ids outside 1000 to 2999 get HELL.
std::string QuestLabel(int questId) {
    const char* prefix = questId >= 1000 && questId <= 1999   ? "NORMAL"
                         : questId >= 2000 && questId <= 2999 ? "HARD"
                                                              : "HELL";
    const int chapter = (questId % 1000) / 10;
    int number = questId % 10;
    // These three are shifted down, so 1014 reads NORMAL 1-1 and 1016 reads NORMAL 1-3.
    if (questId == 1014 || questId == 1015 || questId == 1016) {
        number -= 3;
    }
    return std::string(prefix) + Format(" {0}-{1}", chapter, number);
}

// Walks from the chosen quest through the first openingNext entry until the id drops below 2000.
// If 2021 leads to 2011 and that to 1045, the limits are 2021 and 1045, and the result holds the
// listed quests from 2000 to 2021 and from 1000 to 1045.
std::vector<int> QuestClearIds(const std::vector<std::shared_ptr<const QuestInfo>>& quests, size_t chosen) {
    if (chosen >= quests.size()) {
        return {};
    }
    std::map<int, const QuestInfo*> byId;
    for (const auto& quest : quests) {
        byId.emplace(quest->id, quest.get());
    }
    // The highest quest to clear in each thousand; a thousand without one clears nothing.
    std::map<int, int> limits;
    int current = quests[chosen]->id;
    limits[current / 1000] = current;
    std::set<int> visited{current};
    while (current >= 2000) {
        const QuestInfo& quest = *byId.at(current);
        if (quest.openingNext.empty()) {
            break;
        }
        const auto before = byId.find(quest.openingNext.front());
        // A link to an unlisted quest, or back to one already visited, gives an empty list;
        // without the visited test a loop of links would never end.
        if (before == byId.end() || !visited.insert(before->first).second) {
            return {};
        }
        // try_emplace keeps the first id met in each thousand, so later steps of the walk can't
        // replace the chosen quest's own limit.
        limits.try_emplace(before->first / 1000, before->first);
        current = before->first;
    }
    std::vector<int> ids;
    for (const auto& quest : quests) {
        const auto limit = limits.find(quest->id / 1000);
        if (limit != limits.end() && quest->id <= limit->second) {
            ids.push_back(quest->id);
        }
    }
    return ids;
}

} // namespace drevan::CheatForms

#endif
