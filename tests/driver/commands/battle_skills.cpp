/*
 * Defines three commands that fill a unit's skill gauge, fire its skill and wait for a gauge
 * value. Each gets its unit through PlayerUnit, which reads the place with ReadPosition and throws
 * Failure if the player has nobody there. Nothing is kept between calls, so each lookup sees the
 * battle as it is at that moment.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_manager.h"
#include "driver/client.h"
#include "driver/command.h"

namespace drevan::drive {
namespace {

PartyPosType ReadPosition(const Word& word) {
    const std::optional<PartyPosType> pos = ParseEnum<PartyPosType>(word.text);
    if (!pos || !IsActivePos(*pos)) {
        throw Failure("a place is Leader, Left, Right, SubLeader, SubLeft or SubRight");
    }
    return *pos;
}

Ref<BattleActor> PlayerUnit(const Word& word) {
    const Ref<BattleManager> battle = BattleManager::Existing();
    // The place is read only when a battle exists, so without one even a misspelt place ends in
    // the "no unit" message below.
    const Ref<BattleActor> unit =
        battle ? battle->charaManager()->GetCharaByPosType(ReadPosition(word), PlayerSide::First) : nullptr;
    if (!unit) {
        throw Failure("the player has no unit at " + word.text);
    }
    return unit;
}

// Fills a unit's skill gauge, which otherwise takes a few turns of attacks.
const Command unitFillSp("unit-fill-sp PLACE", "fills the skill gauge of the player's unit at PLACE (Leader, ...)",
                         [](Client&, const Line& line) { PlayerUnit(line.words[0])->SetFullSp(true); });

// Fires a skill as a drag of the unit's button upwards does.
const Command unitSkill("unit-skill PLACE TARGET",
                        "the player's unit at PLACE fires its skill at the enemy at TARGET (Leader, ...)",
                        [](Client&, const Line& line) {
                            // Called only for its throw: an empty place gets its own message, and
                            // without a battle the command ends before Instance() is reached.
                            PlayerUnit(line.words[0]);
                            if (!BattleManager::Instance().OnSkill(ReadPosition(line.words[0]),
                                                                   ReadPosition(line.words[1]), -1)) {
                                throw Failure("the battle refused the skill");
                            }
                        });

// Waits until the unit's skill gauge holds that much.
const Command expectSp("expect-sp PLACE SP [within=TIME]", "waits until the player's unit at PLACE has SP points",
                       [](Client& client, const Line& line) {
                           const int wanted = ReadInt(line.words[1].text);
                           // The match is exact, so a gauge that jumps from 90 to 110 does not
                           // meet 100. A unit missing at a check ends the wait at once, as
                           // PlayerUnit throws.
                           if (!client.WaitUntil(Client::Patience(line), [&] {
                                   return PlayerUnit(line.words[0])->charaStatus()->sp() == wanted;
                               })) {
                               throw Failure("the unit has " +
                                             std::to_string(PlayerUnit(line.words[0])->charaStatus()->sp()) + " SP");
                           }
                       });

} // namespace
} // namespace drevan::drive
