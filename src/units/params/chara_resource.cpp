/*
 * Sorts registered units into lists for models, weapons, voices and portraits, and turns these
 * lists into archive names. Registration only records, and the names are worked out afresh at each
 * request. Units must have their animator name set before they are registered, since it is copied
 * at that moment.
 */
#include "units/params/chara_resource.h"

#include "assets/archive/asset_bundle_names.h"
#include "engine/core/collections.h"
#include "engine/core/strings.h"
#include "units/party/party_data_base.h"

namespace drevan {

void CharaResource::Register(const Unit& charaParam, Attr attr) {
    if (!charaParam) {
        return;
    }
    // The flags are tested one by one, so a combined value such as AllPortrait, 8 | 16 = 24, runs
    // both the voice and the portrait step.
    if (IsAttr(attr, Attr::CharaModel)) {
        AddModel(charaParam);
    }
    if (IsAttr(attr, Attr::WeaponModel)) {
        AddWeapon(charaParam);
    }
    if (IsAttr(attr, Attr::Voice)) {
        AddVoice(charaParam);
    }
    if (IsAttr(attr, Attr::Portrait)) {
        AddPortrait(charaParam);
    }
}

void CharaResource::Register(const PartyDataBase& party, Attr attr) {
    for (const PartyPosType position : kPartyPositions) {
        Register(party.GetUnitBase(position), attr);
    }
}

void CharaResource::AddModel(const Unit& cp) {
    // Units are not checked for repeats here: one registered twice is listed twice, and only the
    // archive names are made distinct.
    m_ModelIds.push_back(cp);
    AddAnimatorController(cp->animatorName);
}

void CharaResource::AddAnimatorController(const std::string& name) {
    ListExtensions::AddDistinct(m_AnimatorControllers, name);
}

void CharaResource::AddWeapon(const Unit& cp) {
    const auto add = [this](const WeaponParam& weapon) {
        // Compared by ID alone, so of two weapons with the same ID the first one registered stays,
        // whatever else differs.
        if (std::ranges::count(m_WeaponIds, weapon.ID(), &WeaponParam::ID) == 0) {
            m_WeaponIds.push_back(weapon);
        }
    };
    add(cp->weapon);
    if (cp->awakeWeapon) {
        add(*cp->awakeWeapon);
    }
}

void CharaResource::AddVoice(const Unit& cp) {
    if (!cp->resourceInfo->voiceTable.empty()) {
        m_CharaVoice.push_back(cp);
    }
}

void CharaResource::AddPortrait(const Unit& cp) {
    // Without a base portrait the awake one is not added either.
    if (cp->portrait().empty()) {
        return;
    }
    m_Portraits.push_back(cp->portrait());
    if (cp->isAwakePortrait()) {
        m_Portraits.push_back(cp->awakeResourceInfo->portrait);
    }
}

CharaResource::Names CharaResource::GetAssetBundles() const {
    using namespace AssetBundleNames;
    Names archives;
    const auto add = [&archives](const std::string& prefix, const Names& names) {
        for (const std::string& name : names) {
            // Names are lowered before the comparison, so two that differ only in case give one
            // archive. The prefix is used as it is.
            ListExtensions::AddDistinct(archives, prefix + ToLower(name));
        }
    };
    if (IsLoadCharaModels()) {
        archives.emplace_back(MotionAnimConABN);
        add(CharaModelABNPrefix, CharaModelIds());
        add(MotionABNPrefix, CharaParamBase::Collect(m_ModelIds, &CharaParamBase::GetMotionIds));
    }
    // The weapon list only decides whether this step runs; the names come from the model units.
    // Once a single weapon is registered, the weapons of all model units are included.
    if (IsLoadWeaponModels()) {
        add(WeaponModelABNPrefix, CharaParamBase::Collect(m_ModelIds, &CharaParamBase::GetWeaponModelIds));
        add(MotionABNPrefix, CharaParamBase::Collect(m_ModelIds, &CharaParamBase::GetWeaponMotionIds));
    }
    for (const Unit& unit : m_CharaVoice) {
        add(SoundABNPrefix, unit->GetAllVoiceTable());
    }
    add(TextureChara2dABNPrefix, m_Portraits);
    return archives;
}

} // namespace drevan
