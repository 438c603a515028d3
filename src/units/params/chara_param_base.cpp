/*
 * Joins an owned record with its master rows in a fixed order: rows first, then level and marks,
 * then weapons and skills, then attachments and abilities, and the values last. Each step reads
 * what earlier ones stored, above all the tables kept in `_masters`. Attachments feed both
 * `abilityInfos` and `attachmentBonus`, and the latter joins the weapon's bonus in hp and attack.
 * The remaining functions answer questions about the finished record or gather the names of assets
 * it needs, taking in the awakened form where there is one.
 */
#include "units/params/chara_param_base.h"

#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/core/collections.h"
#include "units/attachments/attachment_data.h"
#include "units/master/master_data_holder.h"

namespace drevan {

namespace {

constexpr int kFallbackUnitId = 1;

} // namespace

void CharaParamBase::Initialize(std::shared_ptr<PlayerUnitInfo> owned,
                                std::shared_ptr<const MasterDataHolder> masters) {
    InitializeForIcon(std::move(owned), std::move(masters));
    const MasterUnitInfo& master = *masterInfo;
    name = Localize(master.nameTag);
    alias = Localize(master.aliasTag);
    pb_id = master.picutureBookId;
    // Experience and price curves run to `curveLevelMax`, while the value curves below run to
    // `maxLevel`.
    nextLevelExp = CalcLeveledValue(master.expCurve, level, master.curveLevelMax);
    expMaterial = CalcLeveledValue(master.expAsMaterial, level, master.curveLevelMax);
    sellOutPrice = CalcLeveledValue(master.selloutPrice, level, master.curveLevelMax);

    InitializeWeaponInfo();
    // The weapon must have its level and resonance by now, which `InitializeWeaponInfo` sets.
    weaponBonus = ParameterBoost::From(weapon);
    weaponLevel = weapon.Level;
    weaponResonance = weapon.Resonance;
    InitializeAbilityInfo();

    // Comes last because `hpBonus` and `atkBonus` add up the weapon's and the attachments'
    // bonuses, and both must be complete. If the curve gives 1000 and the bonuses are 50 and 30,
    // hp becomes 1080. Defence takes no bonus here.
    SetHp(CalcEntangledLeveledValue(master.hpCurve, level, maxLevel) + hpBonus());
    SetAtk(WrappingSum(CalcEntangledLeveledValue(master.atkCurve, level, maxLevel), atkBonus()));
    SetDef(CalcEntangledLeveledValue(master.defCurve, level, maxLevel));
}

void CharaParamBase::InitializeForIcon(std::shared_ptr<PlayerUnitInfo> owned,
                                       std::shared_ptr<const MasterDataHolder> masters) {
    InitializeMasterInfo(std::move(owned), std::move(masters));
    // Must be set before `IsFavorite`, which looks the mark up in the save by this id.
    id = unitInfo->no;
    favorite = IsFavorite();
    // An owned level above the row's cap is cut for this record only: 60 with a cap of 50 is shown
    // as 50, and `unitInfo` still says 60.
    level = std::min(unitInfo->level, masterInfo->levelMax);
    maxLevel = masterInfo->levelMax;
    exp = unitInfo->experience;
    getUtcTime = unitInfo->getUtcTime;
    UpdateIsPartyFlg();
}

void CharaParamBase::InitializeMasterInfo(std::shared_ptr<PlayerUnitInfo> owned,
                                          std::shared_ptr<const MasterDataHolder> masters) {
    _masters = std::move(masters);
    const MasterDataHolder& tables = *_masters;
    unitInfo = std::move(owned);
    masterInfo = tables.masterUnitInfos.Find(unitInfo->unitId);
    // A row whose resource row is missing counts as unknown too. The fallback changes `masterInfo`
    // alone, so `unitInfo->unitId` keeps the old number and can then differ from `charaId()`.
    if (!masterInfo || !tables.unitResourceInfos.Find(masterInfo->resId)) {
        masterInfo = tables.GetMasterUnitInfo(kFallbackUnitId);
    }
    resourceInfo = tables.GetMasterUnitResourceInfo(*masterInfo);
}

void CharaParamBase::InitializeWeaponInfo() {
    const MasterDataHolder& masters = *_masters;
    weaponId = masterInfo->weaponId;
    weapon = SetUpWeapon(weaponId);
    SetSkill(weapon, skillInfos, mainSkillInfo);
    subActionInfo = masters.GetSubActionInfo(masterInfo->subActionSkillId);
    // Ids start at 1, so anything lower means no awakened form. The awakened members then stay
    // null, and `isAbleToAwake` relies on that.
    if (masterInfo->awakeResourceId < 1) {
        return;
    }
    // `awakeResourceId` is looked up as a unit id: the awakened form is a master row of its own,
    // with its own weapon and sub action.
    awakeMasterInfo = masters.GetMasterUnitInfo(masterInfo->awakeResourceId);
    awakeResourceInfo = masters.GetMasterUnitResourceInfo(*awakeMasterInfo);
    awakeWeapon = SetUpWeapon(awakeMasterInfo->weaponId);
    SetSkill(*awakeWeapon, awakeSkillInfos, mainAwakeSkillInfo);
    awakeSubActionInfo = masters.GetSubActionInfo(awakeMasterInfo->subActionSkillId);
}

// Works on a copy of the table's weapon, so the level set here stays with this unit. The normal
// and awakened weapons both take their level and resonance from the one owned record.
WeaponParam CharaParamBase::SetUpWeapon(int equipId) const {
    WeaponParam wp = _masters->GetWeaponParam(equipId);
    wp.SetData(unitInfo->equipLevel, unitInfo->resonanceCount);
    return wp;
}

void CharaParamBase::SetSkill(const WeaponParam& wp, Skills& skills,
                              std::shared_ptr<const SkillInfo>& mainSkill) const {
    skills.clear();
    for (const int skillId : GetSkillIds(wp)) {
        skills.push_back(_masters->GetSkillInfo(skillId));
    }
    // The first skill is the main one, so its place in the weapon's list matters.
    mainSkill = skills.empty() ? nullptr : skills.front();
}

// Appends to the lists and adds to the bonus without clearing them, so it is meant to run once per
// record.
void CharaParamBase::InitializeAbilityInfo() {
    const std::optional<WeaponAttachments> attachments = GetAttachments(weapon);
    if (!attachments) {
        return;
    }
    // These have a set count of 0, so a status-upper row on a weapon adds nothing.
    for (const EquipOpenAttachment& slot : attachments->open) {
        attachmentInfos.push_back(
            std::make_shared<AttachmentData>(_masters->GetAttachmentInfo(slot.attachmentId), *_masters));
        Apply(attachmentBonus, abilityInfos, *attachmentInfos.back());
    }
    // This attachment is applied but not put into `attachmentInfos`, which lists only the open
    // slots.
    if (weapon.IsMaxResonance()) {
        Apply(attachmentBonus, abilityInfos,
              AttachmentData(_masters->GetAttachmentInfo(attachments->resonanceAttachmentId), *_masters));
    }
}

void CharaParamBase::Apply(ParameterBoost& bonus, Abilities& abilities, const AttachmentData& attachment) {
    // The two tests are independent, so an attachment that passes both grants both.
    if (attachment.isAbility()) {
        abilities.push_back(attachment.abilityInfo);
    }
    if (attachment.isStatusUpper()) {
        bonus.Apply(*attachment.statusUpperInfo, attachment.setCount);
    }
}

int CharaParamBase::CalcLeveledValue(const UnitInfo::GrowthData& gd, int level, int levelMax) {
    return MasterUnitInfo::CalcLeveledValue(gd.min, gd.max, gd.curve, level, levelMax);
}

int CharaParamBase::CalcEntangledLeveledValue(const UnitInfo::GrowthData& gd, int level, int levelMax) {
    return MasterUnitInfo::CalcLeveledValue(gd.entangledMin.value().Value(), gd.entangledMax.value().Value(), gd.curve,
                                            level, levelMax);
}

// `isAbleToAwake` is tested first because the comparisons dereference `awakeResourceInfo`. A
// different set of hidden meshes on the same model also counts as a different look.
bool CharaParamBase::isAwakeModel() const {
    return isAbleToAwake() && (awakeResourceInfo->modelID != resourceInfo->modelID ||
                               awakeResourceInfo->invisibleMeshNames != resourceInfo->invisibleMeshNames);
}

bool CharaParamBase::isSpecialEffectBonus() const {
    const ParameterBoost& bonus = specialEffectBonus;
    // One positive bonus is enough: 0, -5, 3, 0, 0 gives true, while 0, -5, 0, 0, 0 gives false.
    // `brkBonus` is not looked at.
    return std::max({bonus.hpBonus, bonus.atkBonus, bonus.defBonus, bonus.apBonus, bonus.brdBonus}) > 0;
}

bool CharaParamBase::IsFavorite() const {
    const std::optional<FavoriteInfo> mark = SaveData::Get().GetCharaFavorite(id);
    // A unit without a mark in the save is no favourite, nor is one whose state is 0.
    return mark && mark->_state > 0;
}

void CharaParamBase::UpdateIsPartyFlg() {
    // Positions count from 1, and 0 means not placed: {0, 0, 3} makes the unit a party member.
    const auto isPlaced = [](int position) { return position > 0; };
    // Checked first, as both position lists are read through `unitInfo`.
    isParty = unitInfo &&
              (std::ranges::any_of(PosInParty(), isPlaced) || std::ranges::any_of(AreaFightPosInParty(), isPlaced));
}

// Needs `resourceInfo`, so the rows must have been found; the awakened form is optional here and
// in the functions below.
void CharaParamBase::GetModelIds(Names& list) const {
    ListExtensions::AddDistinct(list, resourceInfo->modelID);
    if (awakeResourceInfo) {
        ListExtensions::AddDistinct(list, awakeResourceInfo->modelID);
    }
}

void CharaParamBase::GetWeaponModelIds(Names& list) const {
    weapon.GetModel(list);
    if (awakeWeapon) {
        awakeWeapon->GetModel(list);
    }
}

void CharaParamBase::GetWeaponMotionIds(Names& list) const {
    weapon.GetMotion(list);
    if (awakeWeapon) {
        awakeWeapon->GetMotion(list);
    }
}

// If both forms use the same voice table, the list holds it once.
CharaParamBase::Names CharaParamBase::GetAllVoiceTable() const {
    Names list;
    ListExtensions::AddDistinct(list, resourceInfo->voiceTable);
    if (awakeResourceInfo) {
        ListExtensions::AddDistinct(list, awakeResourceInfo->voiceTable);
    }
    return list;
}

} // namespace drevan
