#pragma once

#include "battle/conditions/battle_actor_condition.h"
#include "engine/core/enum.h"

#include <memory>
#include <string>
#include <vector>

namespace drevan {

class BattleActor;
struct BattleInfo;
struct ConditionInfo;
struct SkillInfo;
struct AttackCommand;

/// A developer's text log of a battle: one entry per battle command, written line by line and stored when the command
/// is done. Recording is off until `SetDumping(true)`.
namespace BattleTracker {

ENUM(Verb, Attack, BreakDamage, Damage, Guard, Avoid, Dead, Max);
ENUM(Event, CreateChara, ChangeTurn, ChangeSession, Max);

bool IsDump();
bool IsAddNew();
int NumCommand();
const std::vector<std::string>& DumpList();

/// A new, empty list; the next command may open an entry.
void Initialize();
void SetDumping(bool on);
void Clear();
/// Opens the entry of the next command, while recording.
void AddNew();
void AppendLine(const std::string& text);
/// Stores the lines into the entry opened last; while recording, the entry also goes to the log.
void Apply();
/// A copy of every entry in order.
void Dump(std::vector<std::string>& copy);

// Where the battle records, while recording is on: each call stores one entry of one line.
void InsertErrorTag(const std::string& error);
void InsertSV(const BattleActor& subject, Verb verb);
void InsertSVM(const BattleActor& subject, Verb verb, const std::string& modifier);
void InsertSOV(const BattleActor& subject, const BattleActor& object, Verb verb);
/// The battle records each command here, as it is issued.
void InsertSOV(const BattleActor& subject, const BattleActor& object, const AttackCommand& command);
void InsertUseSkill(const BattleActor& subject, const std::vector<const BattleActor*>& targets, const SkillInfo& skill);
void InsertQuest(const BattleInfo& battle);
/// A condition taking hold on the unit; a skill's condition is told by its skill.
void InsertOnEnchant(const BattleActor& subject, const BattleActorCondition::TriggerContent& content);
void InsertOnEnchant(const BattleActor& subject, const BattleActorCondition::SkillContent& content);
void InsertOnEnchantFinish(const BattleActor& subject, const BattleActorCondition::TriggerContent& content);
void InsertUnitDetail(const BattleActor& unit);
void InsertEvent(Event event, const std::vector<std::string>& arguments);
void InsertBattleCondition();

/// "Ally(index)name" for the first side, "Foe(index)" for the other, in the game's language.
std::string GetActorName(const BattleActor& unit);
/// A coloured heading and a line of the unit's figures, each ended by a line break.
std::string GetActorDetails(const BattleActor& unit);
/// Empty for a kind that a condition can carry; the enumerator's name for the kinds from `Max` on.
std::string GetConditionName(const ConditionInfo& condition);
/// The names of a command, an event with its arguments and a verb, so that the entries read.
std::string GetCommandName(const AttackCommand& command);
std::string GetEventName(Event event, const std::vector<std::string>& arguments);
std::string GetVerbName(Verb verb);
/// The kind of the condition record behind it, empty for a content without one (the awake form, an area's effect).
std::string GetTriggerContentName(const BattleActorCondition::TriggerContent& content);
/// The text of a key of the string table, or the key itself before the game has one.
std::string GetString(const std::string& tag);

} // namespace BattleTracker

} // namespace drevan
