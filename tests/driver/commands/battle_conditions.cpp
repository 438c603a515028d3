/*
 * Gives conditions and ability announcements to units in a running battle, and waits for
 * conditions or lost HP to show. Every command finds its unit through SideUnit, which turns a side
 * and a place into a unit or throws a Failure. The commands that change a unit act at once and do
 * not wait for the result, so a journey follows them with one of the waiting commands. Those look
 * the unit up again at each check and keep no hold on it in between.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "driver/client.h"
#include "driver/command.h"
#include "units/attachments/attachment_info.h"
#include "units/master/master_data_holder.h"

namespace drevan::drive {
namespace {

/// The unit of a side ("First" or "Second") at a place ("Leader" ... "SubRight").
Ref<BattleActor> SideUnit(const Word& side, const Word& place) {
    const std::optional<PlayerSide> of = ParseEnum<PlayerSide>(side.text);
    const std::optional<PartyPosType> at = ParseEnum<PartyPosType>(place.text);
    // Both optionals are tested before they are read, and the order of the conditions matters for
    // that. `Max` is a value of the enum but no side of a battle, so it is refused like an unknown
    // word, as are places that are not active ones.
    if (!of || *of == PlayerSide::Max || !at || !IsActivePos(*at)) {
        throw Failure("a unit is named by its side (First, Second) and its place (Leader, ..., SubRight)");
    }
    // With no battle the unit stays null, so that case ends in the same failure as an empty place.
    const Ref<BattleManager> battle = BattleManager::Existing();
    const Ref<BattleActor> unit = battle ? battle->charaManager()->GetCharaByPosType(*at, *of) : nullptr;
    if (!unit) {
        throw Failure("there is no unit at " + side.text + " " + place.text);
    }
    return unit;
}

ConditionKind ReadKind(const Word& word) {
    const std::optional<ConditionKind> kind = ParseEnum<ConditionKind>(word.text);
    if (!kind) {
        throw Failure("no condition kind is called " + word.text);
    }
    return *kind;
}

// Puts a buff skill's condition on a unit, as the other side's leader would with that skill, so that a journey can
// follow a condition without arranging a party that has the skill.
const Command unitCondition("unit-condition SIDE PLACE SKILL",
                            "the unit gets the condition of the skill, from the other side's leader",
                            [](Client&, const Line& line) {
                                const Ref<BattleActor> unit = SideUnit(line.words[0], line.words[1]);
                                // An unknown skill number stops the command before anything is
                                // done to the unit.
                                const auto skill = MasterData().GetSkillInfo(ReadInt(line.words[2].text));
                                if (!skill) {
                                    throw Failure("there is no skill " + line.words[2].text);
                                }
                                // The caster comes from the unit's own manager and from the side
                                // facing it: for `First Leader` it is the leader of Second.
                                const Ref<BattleActor> caster =
                                    unit->charaManager().GetCharaByPosType(PartyPosType::Leader, unit->opponentSide());
                                unit->ApplySkill(skill, caster);
                            });

// Announces an attachment's ability on a unit, as if it had just triggered, so that a journey can watch its pop-up.
const Command
    unitAbility("unit-ability SIDE PLACE ATTACHMENT",
                "the unit's plate announces the ability that the attachment gives", [](Client&, const Line& line) {
                    const Ref<BattleActor> unit = SideUnit(line.words[0], line.words[1]);
                    const int id = ReadInt(line.words[2].text);
                    const auto attachment = MasterData().GetAttachmentInfo(id);
                    // The attachment's `param` serves as the number of its ability. An unknown
                    // attachment and one whose param leads to no ability both leave this null and
                    // share one failure.
                    const auto ability = attachment ? MasterData().GetAbilityInfo(attachment->param) : nullptr;
                    if (!ability) {
                        throw Failure("there is no attachment with an ability " + line.words[2].text);
                    }
                    auto content =
                        std::make_shared<BattleActorCondition::AbilityContent>(unit, ability, 1, true, 0, 1.0f);
                    // The parent is the attachment's number as given in the command, not the
                    // number of the ability found through it.
                    content->ParentAbilityID = id;
                    // The content only joins the unit's waiting list, and nothing is played here.
                    // The pointer is moved into the list, so `content` must not be used after
                    // this.
                    unit->battleActorCondition().GetWaitAbilityContentPlay().push_back(std::move(content));
                });

// Serves both condition commands: `shown` is the state to wait for, true for `expect-condition`
// and false for `expect-no-condition`.
void ExpectCondition(Client& client, const Line& line, bool shown) {
    // The kind is read before the wait, so a misspelt name fails at once and does not use up the
    // time allowed.
    const ConditionKind kind = ReadKind(line.words[2]);
    const auto holds = [&] {
        // SideUnit throws when the unit is not there, so a missing unit never passes for one
        // without the condition.
        return SideUnit(line.words[0], line.words[1])->battleActorCondition().isInvested(kind) == shown;
    };
    if (!client.WaitUntil(Client::Patience(line), holds)) {
        throw Failure(shown ? "the unit does not show " + line.words[2].text
                            : "the unit still shows " + line.words[2].text);
    }
}

const Command expectCondition("expect-condition SIDE PLACE KIND [within=TIME]",
                              "waits until the unit shows that condition kind (Bleed, AttackUp, ...)",
                              [](Client& client, const Line& line) { ExpectCondition(client, line, true); });

// A unit that never had the condition passes on the first check. To see a condition end, a journey
// should first wait for it with `expect-condition`.
const Command expectNoCondition("expect-no-condition SIDE PLACE KIND [within=TIME]",
                                "waits until the unit no longer shows that condition kind",
                                [](Client& client, const Line& line) { ExpectCondition(client, line, false); });

// Waits until the unit has lost some HP, for rules that take it without an attack.
const Command expectHurt("expect-hurt SIDE PLACE [within=TIME]", "waits until the unit has less HP than its maximum",
                         [](Client& client, const Line& line) {
                             const auto hurt = [&] {
                                 const auto& status = *SideUnit(line.words[0], line.words[1])->charaStatus();
                                 // Any loss is enough: 999 of 1000 HP passes, 1000 of 1000 keeps
                                 // waiting. HP lost before the command counts too, so the unit
                                 // must be at full HP beforehand if the check is to prove a new
                                 // loss.
                                 return status.GetHp() < status.GetHpMax();
                             };
                             if (!client.WaitUntil(Client::Patience(line), hurt)) {
                                 throw Failure("the unit has all its HP");
                             }
                         });

} // namespace
} // namespace drevan::drive
