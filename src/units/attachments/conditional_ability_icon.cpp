/*
 * Chooses the weapon picture for an ability and shows the badge only when there is one. Each path
 * through the SetData forms ends in SetActive, so a reused badge does not keep the visibility of
 * an earlier attachment.
 */
#include "units/attachments/conditional_ability_icon.h"

#include "engine/ui/image.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_data.h"
#include "units/icons/icon_array_folder.h"

namespace drevan {

SCHEMA(ConditionalAbilityIcon, FIELDS(m_Root, m_Bg, m_Icon));

void ConditionalAbilityIcon::SetData(const AttachmentData& attachment) {
    if (attachment.abilityInfo) {
        SetData(*attachment.abilityInfo);
    } else {
        SetActive(false);
    }
}

void ConditionalAbilityIcon::SetData(const AbilityInfo& ability) {
    // Master rows are built when they are loaded; a row made by hand may not be.
    if (std::holds_alternative<std::monostate>(ability.parameters.commonInfo)) {
        // The row is const, so a copy is initialized instead. The targets are fetched from that
        // copy and used up before it goes out of scope.
        AbilityInfo built = ability;
        built.Initialize();
        const std::vector<int>* targets = built.GetWeaponAtterTargets();
        SetActive(targets && SetWeaponAttrIcon(*targets));
        return;
    }
    const std::vector<int>* targets = ability.GetWeaponAtterTargets();
    // Null targets hide the badge without a search.
    SetActive(targets && SetWeaponAttrIcon(*targets));
}

bool ConditionalAbilityIcon::SetWeaponAttrIcon(const std::vector<int>& targets) {
    for (const int target : targets) {
        if (SetWeaponIcon(target)) {
            return true;
        }
    }
    return false;
}

bool ConditionalAbilityIcon::SetWeaponIcon(int target) {
    const auto type = WeaponAttribute(target);
    // An attribute without an image name counts as having no picture, and the search moves on: for
    // targets {3, 5} where only 5 has a name, the badge shows 5.
    if (IconArrayFolder::GetWeaponAttrImageName(type).empty()) {
        return false;
    }
    const std::vector<std::shared_ptr<Sprite>> sprites = IconArrayFolder::GetWeaponAttrImageIconSprite(type);
    if (!sprites.empty()) {
        m_Icon->SetSprite(sprites.front());
    }
    return true;
}

void ConditionalAbilityIcon::SetColor(Color color) {
    m_Bg->SetColor(color);
    m_Icon->SetColor(color);
}

void ConditionalAbilityIcon::SetActive(bool active) {
    m_Root->SetActive(active);
}

const std::vector<Ref<Image>>& ConditionalAbilityIcon::Images() {
    // Filled on the first call and then kept, so the returned reference lives as long as the
    // component.
    if (m_Images.empty()) {
        m_Images = {m_Bg, m_Icon};
    }
    return m_Images;
}

} // namespace drevan
