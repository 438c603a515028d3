#pragma once

#include "engine/core/ref.h"

#include <memory>

namespace drevan {

class BattleActor;
class BattleManager;
class SkillInfo;

/// A skill that a destroyed body part leaves behind; the battle plays these one at a time.
class DyingSkillCommand {
public:
    /// The skill is aimed at `actor` when it targets enemies, else at the part's owner.
    void SetInit(Ref<BattleActor> actor, Ref<BattleActor> defender, int partIndex,
                 std::shared_ptr<const SkillInfo> info);
    /// The part owner uses the skill, with the destroyed part's own attack and break.
    void SkillAction(BattleManager& battleManager) const;

    Ref<BattleActor> attacker() const { return _Attacker; }
    Ref<BattleActor> partOwner() const { return _PartOwner; }
    int bodyPartIndex() const { return _BodyPartIndex; }
    const std::shared_ptr<const SkillInfo>& skillInfo() const { return _SkillInfo; }

private:
    Ref<BattleActor> _Attacker;
    Ref<BattleActor> _PartOwner;
    int _BodyPartIndex = -1;
    std::shared_ptr<const SkillInfo> _SkillInfo;
};

} // namespace drevan
