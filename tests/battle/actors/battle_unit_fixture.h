/*
 * Builds battle units without a battle: a unit's parameters become a status that is filed under
 * its side, and the roster then creates the actor from both. Tests place units with Add, change
 * them directly, and either call the roster themselves or let Step advance the roster and the
 * engine together. The two sides and the roster belong to the fixture object, so they start anew
 * with each test.
 */
#pragma once

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/commands/attack_command.h"
#include "battle/presentation/stage_fixture.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"

namespace drevan {

/// Battle units of the game's own cast on a roster of their own, with no battle scene around them.
class BattleUnitFixture : public StageFixture {
protected:
    static constexpr int kRowan = 1;

    Ref<BattleActor> Add(PlayerSide side, PartyPosType pos, Vec4 slot = {0, 0, 0, 0}, int unitId = kRowan) {
        return Add(side, pos, Unit(unitId), slot);
    }

    // The place is written into the caller's own unit before the status is built from it, and the
    // status starts at full HP.
    Ref<BattleActor> Add(PlayerSide side, PartyPosType pos, const CharaParam::Ptr& unit, Vec4 slot = {0, 0, 0, 0}) {
        unit->posType = pos;
        Load(unit);
        const auto status = std::make_shared<CharaStatus>(*unit);
        status->hpNode = HpNode(unit->hp());
        status->hpNode.SetFull();
        sides[size_t(side)]->charaStatuses.push_back(status);
        return roster->Create(sides[size_t(side)], status, field, slot, nullptr);
    }

public:
    /// One fixed step of the roster, then the frame's animation.
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            roster->UpdateLogic();
            engine.Step();
        }
    }

protected:
    static std::shared_ptr<AttackCommand> Command(Ref<BattleActor> attacker, Ref<BattleActor> defender,
                                                  AttackCommand::CommandType type) {
        const auto command = std::make_shared<AttackCommand>();
        command->attacker = attacker;
        command->defender = defender;
        command->attackCommandType = type;
        command->damageResult.emplace();
        return command;
    }

    /// A copy of the unit's script of that motion, to change.
    static MotionScript& EditScript(const CharaParam::Ptr& unit, CharaParam::Motion motion) {
        // The map holds shared pointers, so editing in place would also change whoever else holds
        // the script. A motion the unit lacks makes at() throw.
        const auto copy = std::make_shared<MotionScript>(*unit->motionScripts.at(motion));
        unit->motionScripts.insert_or_assign(motion, copy);
        return *copy;
    }

    static const BattleParam& Tuning() { return CharaActor::battleParam(); }

    // Indexed by the numeric value of PlayerSide, so the order here must match the enum.
    std::array<std::shared_ptr<PlayerStatus>, 2> sides{
        std::make_shared<PlayerStatus>(PlayerSide::First, PlayerType::User, Tuning().useShiftPoint),
        std::make_shared<PlayerStatus>(PlayerSide::Second, PlayerType::AI, Tuning().useShiftPoint)};
    Ref<CharaManager> roster = SceneObject::Create("Roster")->AddComponent<CharaManager>();
};

} // namespace drevan
