/*
 * Collects a text log of a battle in one state object that all functions here share. An entry
 * passes through three steps in a fixed order: AddNew opens it and empties the line buffer,
 * AppendLine adds to the buffer, and Apply copies the buffer into the entry. The recording
 * functions build a line from the battle's objects and send it through these steps, with the Get
 * functions supplying the words. While recording is off, no entry is opened and no line is added.
 */
#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/battle_tracker.h"

#include "battle/actors/battle_actor.h"
#include "battle/commands/attack_command.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/condition_contents.h"
#include "battle/conditions/condition_info.h"
#include "battle/flow/battle_info.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "shell/shared_objects_exists.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"

namespace drevan::BattleTracker {
namespace {

struct TrackerState : Service {
    bool isDump = false;
    // False until Initialize or Apply has run; before that AddNew opens nothing.
    bool isAddNew = false;
    // The index in `dumpList` of the entry opened last, not a count: it is 0 while there is one
    // entry.
    int numCommand = 0;
    std::vector<std::string> dumpList;
    // The text of the entry under way, which reaches `dumpList` only through Apply.
    std::string lines;
};

TrackerState& State() {
    return GetService<TrackerState>();
}

/// One entry holding one line, for the recording points.
void Record(const std::string& line) {
    if (!IsDump()) {
        return;
    }
    AddNew();
    AppendLine(line);
    Apply();
}

} // namespace

bool IsDump() {
    return State().isDump;
}

bool IsAddNew() {
    return State().isAddNew;
}

int NumCommand() {
    return State().numCommand;
}

const std::vector<std::string>& DumpList() {
    return State().dumpList;
}

// Leaves the recording switch and any lines in the buffer as they are; Clear empties the buffer.
void Initialize() {
    State().dumpList.clear();
    State().isAddNew = true;
}

void SetDumping(bool on) {
    State().isDump = on;
}

void Clear() {
    State().lines.clear();
    State().dumpList.clear();
}

void AddNew() {
    TrackerState& state = State();
    if (!state.isDump || !state.isAddNew) {
        return;
    }
    // Taken before the list grows: with three entries stored it becomes 3, the index of the
    // fourth.
    state.numCommand = int(state.dumpList.size());
    state.dumpList.emplace_back();
    state.lines.clear();
}

void AppendLine(const std::string& text) {
    if (State().isDump) {
        State().lines += text + "\n";
    }
}

void Apply() {
    TrackerState& state = State();
    // An empty list has no entry to store into, and `at` would throw. Recording need not be on, so
    // an entry opened earlier can still be closed.
    if (!state.dumpList.empty()) {
        // Copied, so the buffer stays: further lines and another Apply rewrite the same entry in
        // full, until AddNew opens the next.
        state.dumpList.at(size_t(state.numCommand)) = state.lines;
        if (state.isDump) {
            Log::Info("battle tracker [{}]: {}", state.numCommand, state.lines);
        }
    }
    state.isAddNew = true;
}

void Dump(std::vector<std::string>& copy) {
    copy = State().dumpList;
}

void InsertErrorTag(const std::string& error) {
    Record("<color=red>" + error + "</color>");
}

void InsertSV(const BattleActor& subject, Verb verb) {
    Record(GetActorName(subject) + " " + GetVerbName(verb));
}

void InsertSVM(const BattleActor& subject, Verb verb, const std::string& modifier) {
    Record(GetActorName(subject) + " " + GetVerbName(verb) + " " + modifier);
}

void InsertSOV(const BattleActor& subject, const BattleActor& object, Verb verb) {
    // The text reads subject, verb, object, whatever order the function's name gives.
    Record(GetActorName(subject) + " " + GetVerbName(verb) + " " + GetActorName(object));
}

void InsertSOV(const BattleActor& subject, const BattleActor& object, const AttackCommand& command) {
    // Tested before the names are built, because the watcher below calls this for commands even
    // while recording is off.
    if (!IsDump()) {
        return;
    }
    Record(GetActorName(subject) + " " + GetCommandName(command) + " " + GetActorName(object));
}

namespace {
/// The battle tells the log of each command as it is issued.
const AttackCommandManager::Watcher kRecordsCommands([](const BattleActor& subject, const BattleActor& object,
                                                        const AttackCommand& command) {
    // The tracker's state is fetched only when a command arrives, so building this constant at
    // start-up does not need it.
    InsertSOV(subject, object, command);
});
} // namespace

void InsertUseSkill(const BattleActor& subject, const std::vector<const BattleActor*>& targets,
                    const SkillInfo& skill) {
    // With skill 12 and two targets the line is the subject's name, "Skill[12]" and the two
    // targets' names. The pointers in `targets` must not be null.
    std::string line = Format("{0} Skill[{1}]", GetActorName(subject), skill.id);
    for (const BattleActor* target : targets) {
        line += " " + GetActorName(*target);
    }
    Record(line);
}

void InsertQuest(const BattleInfo& battle) {
    Record(Format("Quest[{0}]", battle.questId));
}

void InsertOnEnchant(const BattleActor& subject, const BattleActorCondition::TriggerContent& content) {
    Record(GetActorName(subject) + " OnEnchant " + GetTriggerContentName(content));
}

void InsertOnEnchant(const BattleActor& subject, const BattleActorCondition::SkillContent& content) {
    // A content without skill info is written with the id 0.
    Record(Format("{0} OnEnchant {1} Skill[{2}]", GetActorName(subject), GetTriggerContentName(content),
                  content.skillInfo() ? content.skillInfo()->id : 0));
}

void InsertOnEnchantFinish(const BattleActor& subject, const BattleActorCondition::TriggerContent& content) {
    Record(GetActorName(subject) + " OnEnchantFinish " + GetTriggerContentName(content));
}

void InsertUnitDetail(const BattleActor& unit) {
    if (!IsDump()) {
        return;
    }
    AddNew();
    // The details already end in a line break, so the one that AppendLine adds leaves a blank line
    // at the end of the entry.
    AppendLine(GetActorDetails(unit));
    Apply();
}

void InsertEvent(Event event, const std::vector<std::string>& arguments) {
    Record(GetEventName(event, arguments));
}

void InsertBattleCondition() {}

std::string GetActorName(const BattleActor& unit) {
    if (unit.IsFirstSide()) {
        // A unit without parameters gets an empty name and keeps its index.
        return Localize("DEV_TRACK_OWN", unit.charaIndex, unit.charaParam ? unit.charaParam->name : std::string());
    }
    return Localize("DEV_TRACK_FOE", unit.charaIndex);
}

std::string GetActorDetails(const BattleActor& unit) {
    // Neighbouring indices get different colours: 1 is cyan, 2 is magenta.
    const char* colour = unit.charaIndex % 2 != 0 ? "cyan" : "magenta";
    const int charaId = unit.charaParam ? unit.charaParam->charaId() : 0;
    const std::string heading = unit.IsFirstSide() ? Localize("DEV_TRACK_OWN_HEADING", unit.charaIndex,
                                                              unit.charaParam ? unit.charaParam->name : "", charaId)
                                                   : Localize("DEV_TRACK_FOE_HEADING", unit.charaIndex, charaId);
    return Format("<color={0}>{1}</color>", colour, heading) + "\n" +
           Localize("DEV_TRACK_FIGURES", unit.GetMaxHp(), unit.GetAtk(), unit.GetDef(), unit.GetBrk(), unit.GetBrd()) +
           " \n";
}

std::string GetConditionName(const ConditionInfo& condition) {
    return condition.kind < ConditionKind::Max ? std::string() : std::string(EnumName(condition.kind));
}

std::string GetCommandName(const AttackCommand& command) {
    return std::string(EnumName(command.attackCommandType));
}

std::string GetEventName(Event event, const std::vector<std::string>& arguments) {
    // ChangeTurn with the argument "3" becomes "ChangeTurn 3"; without arguments the name stands
    // alone.
    std::string name(EnumName(event));
    for (const std::string& argument : arguments) {
        name += " " + argument;
    }
    return name;
}

std::string GetVerbName(Verb verb) {
    return std::string(EnumName(verb));
}

std::string GetTriggerContentName(const BattleActorCondition::TriggerContent& content) {
    return content.condition() ? std::string(EnumName(content.condition()->kind)) : std::string();
}

std::string GetString(const std::string& tag) {
    // The string table is asked only once the hub exists. From then on a key it lacks still comes
    // back as itself, through GetLocalizedString.
    return HubExists() ? GetLocalizedString(tag) : tag;
}

} // namespace drevan::BattleTracker

#endif
