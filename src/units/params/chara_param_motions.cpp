#include "units/params/chara_param.h"

#include "assets/archive/asset_bundle_names.h"
#include "battle/motion/motion_script_loader.h"
#include "battle/presentation/models/weapon_asset_data.h"
#include "data/master/master_data_holder.h"
#include "engine/core/log.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/util/collections.h"

namespace drevan {

namespace {

/// Adds a family of motions under the keys from `first` on.
void AddFamily(CharaParam::MotionTable& table, CharaMotion first, const std::vector<std::string>& names) {
    if (std::ssize(names) > CharaParam::NUM_SKILL_MOTION) {
        throw Fault(fmt::format("the motions from {} on are too many for {}", names.front(), EnumName(first)));
    }
    for (int i = 0; i < std::ssize(names); ++i) {
        CharaParam::AddMotionScript(table, first + i, names[i]);
    }
}

CharaParam::MotionTable ViewerMotions(const MasterUnitResourceInfo& resource) {
    CharaParam::MotionTable table;
    CharaParam::AddMotionScript(table, CharaMotion::Idle, resource.GetHomeIdleMotion());
    CharaParam::AddMotionScript(table, CharaMotion::Win, resource.emotionMotion);
    return table;
}

} // namespace

void CharaParam::LoadMotionScripts() {
    animatorName = AssetBundleNames::MotionAnimConCharaABN;
    motionScripts = LoadMotionScriptsSub(*resourceInfo, weapon);
    awakeMotionScripts = isAbleToAwake() ? LoadMotionScriptsSub(*awakeResourceInfo, *awakeWeapon) : MotionTable();
}

void CharaParam::Load3DViewerMotionScripts() {
    animatorName = AssetBundleNames::MotionAnimCon3DViewerABN;
    motionScripts = ViewerMotions(*resourceInfo);
    awakeMotionScripts = isAbleToAwake() ? ViewerMotions(*awakeResourceInfo) : MotionTable();
}

CharaParam::MotionTable CharaParam::LoadMotionScriptsSub(const MasterUnitResourceInfo& resource,
                                                         const WeaponParam& wp) {
    std::vector<std::string> attacks = resource.attackMotions;
    for (int i = 0; i < std::ssize(attacks); ++i) {
        if (IsOverrideAttackMotion(i, resource, wp)) {
            attacks[i] = resource.attackExMotions[i];
        }
    }

    using enum CharaMotion;
    MotionTable table;
    AddMotionScript(table, Idle, resource.idleMotion);
    AddMotionScript(table, PreShield, resource.preShieldMotion);
    AddMotionScript(table, Avoid, resource.avoidMotion);
    AddMotionScript(table, Shield, resource.shieldMotion);
    AddMotionScript(table, BackStep, resource.backstepMotion);
    AddMotionScript(table, Dash, resource.dashMotion);
    AddFamily(table, Attack0, attacks);
    AddMotionScript(table, ShiftDash, resource.shiftMoveMotion);
    AddFamily(table, Skill0, resource.skillMotions);
    AddFamily(table, CacheMotion_00, resource.skillMotions);
    AddFamily(table, CacheMotion_10, resource.skillExMotions);
    AddMotionScript(table, SmallDamage, resource.smallDmgMotion);
    AddMotionScript(table, LargeDamage, resource.largeDmgMotion);
    AddMotionScript(table, Break, resource.breakMotion);
    AddMotionScript(table, BlowOff, resource.blowOffMotion);
    AddMotionScript(table, Landing, resource.landingMotion);
    AddMotionScript(table, Win, resource.winMotion);
    AddMotionScript(table, Death, resource.deathMotion);
    AddMotionScript(table, IdleBlend, resource.squatIdleMotion);
    AddMotionScript(table, Buff, resource.buffMotion);
    AddMotionScript(table, Debuff, resource.debuffMotion);
    AddMotionScript(table, FinishAttack, resource.finishAttackMotion);
    AddMotionScript(table, BlowOffDead, resource.blowOffDeadMotion);
    AddFamily(table, CacheMotion_20, resource.subActionMotions);
    AddMotionScript(table, Advent, resource.adventMotion);
    return table;
}

void CharaParam::AddMotionScript(MotionTable& table, Motion motion, const std::string& msName) {
    if (!msName.empty()) {
        table.try_emplace(motion, BattleDataHub().motionScriptLoader->Find(msName));
    }
}

void CharaParam::ReplaceMotionScripts(MotionTable& table, Motion motion, Motion replace) {
    if (table.contains(replace)) {
        table.insert_or_assign(motion, table.at(replace));
    }
}

bool CharaParam::IsOverrideAttackMotion(int atkIndex, const MasterUnitResourceInfo& resource, const WeaponParam& wp) {
    return resource.IsExtraMotions(atkIndex) &&
           MasterData().WeaponAssets().IsOverrideAttackMotion(atkIndex, wp.ResonanceInteger());
}

std::optional<std::string> CharaParam::TryGetMSVoice(const std::string& mss) {
    const auto script = BattleDataHub().motionScriptLoader->Find(mss);
    const Names cues = script ? script->GetVoice() : Names();
    return cues.empty() ? std::nullopt : std::optional(cues.front());
}

bool CharaParam::HasEmotion() const {
    return resourceInfo->HasEmotion() || (isAbleToAwake() && awakeResourceInfo->HasEmotion());
}

void CharaParam::GetMotionIds(Names& list) const {
    for (const MotionTable* table : {&motionScripts, &awakeMotionScripts}) {
        for (const auto& [motion, script] : *table) {
            if (!script) {
                continue;
            }
            if (script->actionType != MotionScript::ActionType::CUTSCENE) {
                ListExtensions::AddDistinct(list, script->motionName);
            }
            ListExtensions::AddDistinct(list, script->weapon1Motion);
            ListExtensions::AddDistinct(list, script->weapon2Motion);
        }
    }
}

} // namespace drevan
