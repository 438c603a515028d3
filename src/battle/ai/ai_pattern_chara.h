#pragma once

#include "battle/codec/ai_enums.h"
#include "battle/rules/quest_type.h"
#include "units/abilities/condition_kind.h"
#include "units/enums/unit_kind.h"

namespace drevan::AIPattern {

/// A unit as the AI sees it. The units that it hands out are good for the current call only.
class IAIPatternChara {
public:
    using Actors = std::vector<const IAIPatternChara*>;

    virtual ~IAIPatternChara() = default;

    virtual float HpRatio() const = 0;
    /// Within the wave.
    virtual int Turn() const = 0;
    /// The side's shift gauge.
    virtual int ShiftMemory() const = 0;
    virtual float SkillMeter() const = 0;
    virtual float BreakRatio() const = 0;
    virtual std::string Name() const = 0;
    virtual TargetRule DefaultAI() const = 0;
    /// It lacks the skill points.
    virtual bool IsSkillSeal() const = 0;
    virtual bool IsSubActionSeal() const = 0;
    virtual int AIID() const = 0;
    virtual int CharacterGroup() const = 0;
    virtual int ReactiveType() const = 0;
    virtual int PartyPosType() const = 0;
    virtual Actors AllActors() const = 0;
    virtual Actors AllyTeamActors() const = 0;
    virtual Actors HostileTeamActors() const = 0;
    /// Null when nobody stands behind it.
    virtual const IAIPatternChara* BacksideActor() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsAliveParts(int partsIndex) const = 0;
    virtual bool IsPlayMode(BattleMode mode) const = 0;
    virtual bool IsBreak() const = 0;
    // Whether it may do these now.
    virtual bool IsSkill() const = 0;
    virtual bool IsSubAction() const = 0;
    virtual bool IsShift() const = 0;
    virtual bool IsFront() const = 0;
    virtual bool IsAwake() const = 0;
    virtual bool IsKind(UnitKind kind) const = 0;
    virtual bool IsCondition(ConditionKind kind) const = 0;
    virtual int Ap() const = 0;
    virtual int RemainAttachmentBreak() const = 0;
};

} // namespace drevan::AIPattern
