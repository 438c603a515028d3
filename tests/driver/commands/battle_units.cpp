#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_manager.h"
#include "driver/client.h"
#include "driver/command.h"

namespace drevan::drive {
namespace {

PartyPosType ReadPlace(const Word& word) {
    const int place = ReadInt(word.text);
    if (place < int(PartyPosType::Leader) || place > int(PartyPosType::SubRight)) {
        throw Failure("a place is 1 to 6: the front row, then the back row");
    }
    return PartyPosType(place);
}

// Orders an attack as a tap on a unit's button does, so that a journey can play a turn before the screen has buttons.
const Command unitAttack("unit-attack PLACE TARGET",
                         "the acting side's unit at PLACE (1-3) attacks the other side's unit at TARGET (1-6)",
                         [](Client&, const Line& line) {
                             if (!BattleManager::Instance().OnAttack(ReadPlace(line.words[0]), ReadPlace(line.words[1]),
                                                                     -1)) {
                                 throw Failure("the battle refused the attack");
                             }
                         });

Ref<BattleActor> UnitAt(const Word& sideWord, const Word& place) {
    const std::optional<PlayerSide> side = ParseEnum<PlayerSide>(sideWord.text);
    if (!side || *side == PlayerSide::Max) {
        throw Failure("a side is First or Second");
    }
    const Ref<BattleManager> battle = BattleManager::Existing();
    const Ref<CharaManager> roster = battle ? battle->charaManager() : nullptr;
    return roster ? roster->GetCharaByPosType(ReadPlace(place), *side) : nullptr;
}

// Waits for what the unit's own state machine says it is doing: "Dash", "AttackA", "Back", "Dead", ...
void ExpectUnit(Client& client, const Line& line) {
    const std::optional<BattleActor::Stat> stat = ParseEnum<BattleActor::Stat>(line.words[2].text);
    if (!stat) {
        throw Failure("no unit state is called " + line.words[2].text);
    }
    const bool reached = client.WaitUntil(Client::Patience(line), [&] {
        const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
        return unit && unit->stat() == *stat;
    });
    if (!reached) {
        const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
        throw Failure(unit ? "the unit is still " + EnumName(unit->stat()) : "there is no unit there");
    }
}

const Command expectUnit("expect-unit SIDE PLACE STATE [within=TIME]",
                         "waits until the unit of that side (First, Second) and place (1-6) is in that state",
                         ExpectUnit);

} // namespace
} // namespace drevan::drive
