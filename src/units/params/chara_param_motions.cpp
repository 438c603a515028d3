/*
 * Fills a unit's two motion tables, which map motion keys to scripts, from the names in its
 * resource data: one for the base form and one for the awake form. Each of the two loads sets the
 * animator name and replaces both tables. The full load takes a long list of motions and may swap
 * attacks depending on the weapon, while the viewer load takes just two and uses the game's shared
 * script store. Motion ids are gathered from the finished tables, so a load has to come first.
 */
#include "units/params/chara_param.h"

#include "assets/archive/asset_bundle_names.h"
#include "data/master/weapon_asset_data.h"
#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "units/master/master_data_holder.h"
#include "units/motion/motion_script_loader.h"

namespace drevan {

namespace {

/// Adds a family of motions under the keys from `first` on.
void AddFamily(CharaParam::MotionTable& table, CharaMotion first, const std::vector<std::string>& names,
               const MotionScriptLoader& scripts) {
    // Checked before the loop, so a list that is too long throws without having added part of the
    // family.
    if (std::ssize(names) > CharaParam::NUM_SKILL_MOTION) {
        throw Fault(fmt::format("the motions from {} on are too many for {}", names.front(), EnumName(first)));
    }
    // The key follows the position in the list, not the number of motions added. With an empty
    // name at 1, name 2 still lands on first + 2.
    for (int i = 0; i < std::ssize(names); ++i) {
        CharaParam::AddMotionScript(table, first + i, names[i], scripts);
    }
}

CharaParam::MotionTable ViewerMotions(const MasterUnitResourceInfo& resource) {
    CharaParam::MotionTable table;
    CharaParam::AddMotionScript(table, CharaMotion::Idle, resource.GetHomeIdleMotion());
    CharaParam::AddMotionScript(table, CharaMotion::Win, resource.emotionMotion);
    return table;
}

} // namespace

void CharaParam::LoadMotionScripts(const MotionScriptLoader& scripts) {
    // CharaResource copies this name when it registers a model, so the load must run before that.
    animatorName = AssetBundleNames::MotionAnimConCharaABN;
    motionScripts = LoadMotionScriptsSub(*resourceInfo, weapon, scripts);
    // The awake resource and weapon are dereferenced only for a unit that can awake. Otherwise the
    // empty table clears what an earlier load may have left.
    awakeMotionScripts =
        isAbleToAwake() ? LoadMotionScriptsSub(*awakeResourceInfo, *awakeWeapon, scripts) : MotionTable();
}

void CharaParam::Load3DViewerMotionScripts() {
    animatorName = AssetBundleNames::MotionAnimCon3DViewerABN;
    motionScripts = ViewerMotions(*resourceInfo);
    awakeMotionScripts = isAbleToAwake() ? ViewerMotions(*awakeResourceInfo) : MotionTable();
}

CharaParam::MotionTable CharaParam::LoadMotionScriptsSub(const MasterUnitResourceInfo& resource, const WeaponParam& wp,
                                                         const MotionScriptLoader& scripts) const {
    // A copy, because the swaps below depend on this unit's weapon and must not reach the resource
    // data.
    std::vector<std::string> attacks = resource.attackMotions;
    for (int i = 0; i < std::ssize(attacks); ++i) {
        if (IsOverrideAttackMotion(i, resource, wp, *Masters())) {
            // The extra motion is taken from the same index, so it keeps the attack's key: a
            // swapped attack 1 is still found at Attack0 + 1. The check asks IsExtraMotions first,
            // before this index is read.
            attacks[i] = resource.attackExMotions[i];
        }
    }

    using enum CharaMotion;
    MotionTable table;
    AddMotionScript(table, Idle, resource.idleMotion, scripts);
    AddMotionScript(table, PreShield, resource.preShieldMotion, scripts);
    AddMotionScript(table, Avoid, resource.avoidMotion, scripts);
    AddMotionScript(table, Shield, resource.shieldMotion, scripts);
    AddMotionScript(table, BackStep, resource.backstepMotion, scripts);
    AddMotionScript(table, Dash, resource.dashMotion, scripts);
    AddFamily(table, Attack0, attacks, scripts);
    AddMotionScript(table, ShiftDash, resource.shiftMoveMotion, scripts);
    AddFamily(table, Skill0, resource.skillMotions, scripts);
    // The skill motions go in twice, so skillMotions[2] is found under both Skill0 + 2 and
    // CacheMotion_00 + 2. The extra skill motions have only their cache keys.
    AddFamily(table, CacheMotion_00, resource.skillMotions, scripts);
    AddFamily(table, CacheMotion_10, resource.skillExMotions, scripts);
    AddMotionScript(table, SmallDamage, resource.smallDmgMotion, scripts);
    AddMotionScript(table, LargeDamage, resource.largeDmgMotion, scripts);
    AddMotionScript(table, Break, resource.breakMotion, scripts);
    AddMotionScript(table, BlowOff, resource.blowOffMotion, scripts);
    AddMotionScript(table, Landing, resource.landingMotion, scripts);
    AddMotionScript(table, Win, resource.winMotion, scripts);
    AddMotionScript(table, Death, resource.deathMotion, scripts);
    AddMotionScript(table, IdleBlend, resource.squatIdleMotion, scripts);
    AddMotionScript(table, Buff, resource.buffMotion, scripts);
    AddMotionScript(table, Debuff, resource.debuffMotion, scripts);
    AddMotionScript(table, FinishAttack, resource.finishAttackMotion, scripts);
    AddMotionScript(table, BlowOffDead, resource.blowOffDeadMotion, scripts);
    AddFamily(table, CacheMotion_20, resource.subActionMotions, scripts);
    AddMotionScript(table, Advent, resource.adventMotion, scripts);
    return table;
}

void CharaParam::AddMotionScript(MotionTable& table, Motion motion, const std::string& msName,
                                 const MotionScriptLoader& scripts) {
    // An empty name means the resource lacks this motion, and the key stays absent, which
    // ReplaceMotionScripts can test with contains.
    if (!msName.empty()) {
        // The first script under a key stays; adding the same key again changes nothing.
        table.try_emplace(motion, scripts.Find(msName));
    }
}

void CharaParam::AddMotionScript(MotionTable& table, Motion motion, const std::string& msName) {
    AddMotionScript(table, motion, msName, *UnitTables::Game().motionScripts);
}

// Puts the script of `replace` under `motion` as well, overwriting what was there, unlike
// AddMotionScript. If `replace` has no entry, `motion` keeps its own script, and `replace` itself
// is never removed.
void CharaParam::ReplaceMotionScripts(MotionTable& table, Motion motion, Motion replace) {
    if (table.contains(replace)) {
        table.insert_or_assign(motion, table.at(replace));
    }
}

bool CharaParam::IsOverrideAttackMotion(int atkIndex, const MasterUnitResourceInfo& resource, const WeaponParam& wp,
                                        const MasterDataHolder& masters) {
    // Both must agree: the unit has an extra motion at this index, and the weapon data asks for
    // the swap at the weapon's resonance. The unit is asked first, so the weapon data is not
    // consulted without an extra motion.
    return resource.IsExtraMotions(atkIndex) &&
           masters.WeaponAssets().IsOverrideAttackMotion(atkIndex, wp.ResonanceInteger());
}

bool CharaParam::IsOverrideAttackMotion(int atkIndex, const MasterUnitResourceInfo& resource, const WeaponParam& wp) {
    return IsOverrideAttackMotion(atkIndex, resource, wp, MasterData());
}

std::optional<std::string> CharaParam::TryGetMSVoice(const std::string& mss) {
    const auto script = UnitTables::Game().motionScripts->Find(mss);
    // A script that is not found is treated like one without cues, and both give nullopt. Of
    // several cues only the first is returned.
    const Names cues = script ? script->GetVoice() : Names();
    return cues.empty() ? std::nullopt : std::optional(cues.front());
}

bool CharaParam::HasEmotion() const {
    // The awake form counts only if the unit can awake, which also guards the access to its
    // resource.
    return resourceInfo->HasEmotion() || (isAbleToAwake() && awakeResourceInfo->HasEmotion());
}

// Adds to what the list already holds, without clearing it, so that the ids of several units can
// be gathered in one list.
void CharaParam::GetMotionIds(Names& list) const {
    for (const MotionTable* table : {&motionScripts, &awakeMotionScripts}) {
        for (const auto& [motion, script] : *table) {
            // A key can be present with a null script, so having the key does not prove that there
            // is a motion to play.
            if (!script) {
                continue;
            }
            // A cutscene script leaves out only its body motion; its weapon motions are still
            // listed below.
            if (script->actionType != MotionScript::ActionType::CUTSCENE) {
                ListExtensions::AddDistinct(list, script->motionName);
            }
            ListExtensions::AddDistinct(list, script->weapon1Motion);
            ListExtensions::AddDistinct(list, script->weapon2Motion);
        }
    }
}

} // namespace drevan
