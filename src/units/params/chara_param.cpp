/*
 * Builds units for battles and unit screens on top of the base record. The full constructors run
 * `Initialize` first, then fill the battle values from the weapon and bonuses it produced, and
 * load the motion scripts last. The enemy and special effect constructors delegate to these and
 * then overwrite or raise the values. The viewer and icon factories start from an empty record and
 * run only the early steps, so what later steps fill stays at its defaults.
 */
#include "units/params/chara_param.h"

#include "shell/player/user_data.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_invasion.h"
#include "shell/shared_objects_master_data.h"
#include "units/master/master_data_holder.h"
#include "units/params/boost_param_generator.h"
#include "units/player/player_data.h"
#include "units/special_effects/special_effect_view_manager.h"

namespace drevan {

// The one reader of the hub's motion scripts among the units' files.
UnitTables UnitTables::Game() {
    // The link may be absent, which leaves `enemies` null. That matters only for an enemy with
    // body parts, since no other unit reads the table.
    const GameEnemiesLink* enemies = GameEnemiesLink::Get();
    return {MasterDataHub().masterDataHolder, enemies ? enemies->Enemies() : nullptr,
            BattleDataHub().motionScriptLoader};
}

CharaParam::CharaParam(std::shared_ptr<PlayerUnitInfo> owned, const UnitTables& tables) {
    // Must come first: the rows, weapon and bonuses read below are filled here. It runs in this
    // constructor's body, so the hooks it calls are already this class's own.
    Initialize(std::move(owned), tables.masters);
    ai = masterInfo->aiType;
    // Break has no growth curve here; it starts as the sum of the attachment and weapon bonuses.
    SetBrk(brkBonus());
    SetBrd(brdBonus());
    SetAp(weapon.ap());
    LoadMotionScripts(*tables.motionScripts);
}

CharaParam::CharaParam(std::shared_ptr<PlayerUnitInfo> owned) : CharaParam(std::move(owned), UnitTables::Game()) {}

CharaParam::CharaParam(int64_t playerUnitId, int masterUnitID)
    : CharaParam(PlayerUnitInfo::CreatePreviewUnit(masterUnitID, 1, MasterData())) {}

CharaParam::CharaParam(const EnemyUnitInfo& info, int64_t no, int weaponLevel, PartyPosType pos,
                       const UnitTables& tables)
    : CharaParam(PlayerUnitInfo::CreateEnemyUnit(info, no, weaponLevel, 1, *tables.masters), tables) {
    // The delegated constructor has already set values from the unit's curves and weapon. The
    // enemy's row replaces hp, attack, break and defence, while ap and brd keep what the weapon
    // and bonuses gave.
    SetHp(info.hp);
    SetAtk(info.atk);
    SetBrk(0);
    SetDef(info.defense);
    overkillHp = info.overKillHP;
    posType = pos;
    enemyRank = info.enemyRank;
    weak = info.weakData;
    // Each part is built by this same constructor, so parts may have parts of their own; the
    // recursion ends at a row that lists none. `tables.enemies` must not be null if there are
    // parts.
    for (const EnemyUnitInfo::BodyPartData& part : info.bodyPartData) {
        auto row = tables.enemies->Find(part.enemyUnitId);
        // A part without a row is refused as it is made.
        auto partParam = row ? std::make_shared<CharaParam>(*row, row->id, 0, PartyPosType::Leader, tables) : nullptr;
        // `row` is moved only now, because making `partParam` reads it.
        bodyPartInfos.emplace_back(std::move(row), tables.masters->GetBodyPartMappingInfo(part.transformId),
                                   std::move(partParam));
    }
}

CharaParam::CharaParam(const EnemyUnitInfo& info, int64_t no, int weaponLevel, PartyPosType pos)
    : CharaParam(info, no, weaponLevel, pos, UnitTables::Game()) {}

CharaParam::CharaParam(std::shared_ptr<PlayerUnitInfo> owned, EventCategory category, int areaNo)
    : CharaParam(std::move(owned)) {
    // Has to precede the setters, since the bonus is worked out from the values as they stand
    // before it is added. The sum for hp is 64 bits wide; the others wrap as `int`.
    CharaParam::CreateSpecialEffectBonus(category, areaNo);
    SetHp(hp() + specialEffectBonus.hpBonus);
    SetAtk(WrappingSum(atk(), specialEffectBonus.atkBonus));
    SetDef(WrappingSum(def(), specialEffectBonus.defBonus));
    SetAp(WrappingSum(ap(), specialEffectBonus.apBonus));
    SetBrd(WrappingSum(brd(), specialEffectBonus.brdBonus));
}

CharaParam::Ptr CharaParam::Create3DViewPlayer(std::shared_ptr<PlayerUnitInfo> owned) {
    const auto param = std::make_shared<CharaParam>();
    // Keeps the tables and finds the rows, both of which the weapon step reads.
    param->InitializeMasterInfo(std::move(owned), MasterDataHub().masterDataHolder);
    param->InitializeWeaponInfo();
    param->Load3DViewerMotionScripts();
    return param;
}

CharaParam::Ptr CharaParam::CreateIconPreview(std::shared_ptr<PlayerUnitInfo> owned) {
    const auto param = std::make_shared<CharaParam>();
    param->InitializeForIcon(std::move(owned), MasterDataHub().masterDataHolder);
    return param;
}

CharaParam::Ptr CharaParam::CreateWithDispBonus(std::shared_ptr<PlayerUnitInfo> owned) {
    const auto param = std::make_shared<CharaParam>(std::move(owned));
    // Needs the finished unit, because the boost is drawn from its `abilityInfos`.
    param->CreateDispBonus();
    return param;
}

CharaParam::Ptr CharaParam::Clone() const {
    const auto copy = std::make_shared<CharaParam>(*this);
    // The copy made above still points at the same owned record. Without a clone of it, a level
    // written through one unit would show in the other.
    copy->unitInfo = unitInfo ? unitInfo->Clone() : nullptr;
    return copy;
}

void CharaParam::CreateDispBonus() {
    dispBonus = BoostParamGenerator::CreateSupportAbilityBoost(*this);
}

void CharaParam::CreateSpecialEffectBonus(EventCategory category, int areaNo) {
    const auto target = InvasionHub().specialEffectData->GetSpecialEffectTarget(category, unitInfo->unitId, areaNo);
    // With no target the bonus is reset, so one from an earlier call does not linger.
    specialEffectBonus = target ? ParameterBoost::From(*target, hp(), atk(), def(), ap(), brd()) : ParameterBoost{};
}

void CharaParam::UpdateCharaLevel(int newLevel, int newExp) {
    // The level is taken as given, without the cap that building applies.
    level = newLevel;
    exp = newExp;
    nextLevelExp = CalcLeveledValue(masterInfo->expCurve, level, masterInfo->curveLevelMax);
}

CharaParam::Ptr CharaParam::GenerateCharaParamByLevel(int newLevel, int newExp) const {
    // Edits a clone, so the real owned record keeps its level. The new unit is built in full and
    // caps the level again: asking for 60 where the row allows 50 gives 50.
    const auto owned = unitInfo->Clone();
    owned->level = newLevel;
    owned->experience = newExp;
    return std::make_shared<CharaParam>(owned);
}

int CharaParam::GetViewNextExp(const CharaParam& param) {
    if (param.level < param.maxLevel) {
        return param.nextLevelExp;
    }
    // A unit at its cap has no next level, so the step before it is shown: with a cap of 50, the
    // curve is read at 49.
    return CalcLeveledValue(param.masterInfo->expCurve, param.maxLevel - 1, param.masterInfo->curveLevelMax);
}

bool CharaParam::IsNotSelect() const {
    // The party flag is as of its last update, whereas the leader and favourite marks are looked
    // up now.
    const InvasionUnitState state = GetUnitState();
    return IsParty() || id == Player().userData.leaderUnitNo || state == InvasionUnitState::Dispatch ||
           state == InvasionUnitState::Capture || IsFavorite();
}

} // namespace drevan
