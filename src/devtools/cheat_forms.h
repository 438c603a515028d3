#pragma once

#include "engine/core/schema.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace drevan {

struct QuestInfo;

/// What the cheat menu's commands carry in their JSON fields, and the rules that pick it.
namespace CheatForms {

/// One unit to add.
struct UnitAdd {
    int id = 0;
    int level = 1;
    int equipLevel = 0;
    int resonanceCount = 0;
    int amount = 1;
    RECORD(UnitAdd);
};

/// One item count to set.
struct SeverItemData_JSON {
    int id = 0;
    int category = 0;
    int amount = 0;
    RECORD(SeverItemData_JSON);
};

/// One achievement as the cheat menu writes it back.
struct AchievementEdit {
    int id = 0;
    int64_t progress = 0;
    int64_t border = 0;
    int priority = 0;
    int status = 0;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(AchievementEdit);
};

/// JSON arrays without blanks, "[]" for none.
std::string UnitsJson(const std::vector<UnitAdd>& units);
std::string ItemsJson(const std::vector<SeverItemData_JSON>& items);
std::string AchievementsJson(const std::vector<AchievementEdit>& achievements);
std::string IntsJson(const std::vector<int>& values);

/// The fixed change of the player's unit of serial 1.
std::string FixedUnitModification();

/// The typed unit id: none for the field's prompt, which sends nothing. A text holding the word for every unit stands
/// for every unit; any other text must be a whole number, or it is refused as well.
enum class TypedUnit { Nothing, Everything, One, NotANumber };
/// The field's words in the game's language; these are the Japanese game's.
struct TypedUnitWords {
    std::string prompt = "IDを選択";
    std::string everything = "一括";
};
TypedUnit ReadTypedUnitId(const std::string& text, const TypedUnitWords& words, int& id);

/// "NORMAL 1-3", "HARD 3-5", "HELL 10-0" for a story quest.
std::string QuestLabel(int questId);

/// The story quests that clearing up to `chosen` clears, in the list's order: those of its thousand up to it, and
/// through the chain of quests before it, those of each lower thousand up to the first quest met in it. Empty when the
/// chain leaves the list, or loops.
std::vector<int> QuestClearIds(const std::vector<std::shared_ptr<const QuestInfo>>& quests, size_t chosen);

} // namespace CheatForms

} // namespace drevan
