/*
 * Fills and animates three weapon widgets. The badge gathers the types its weapon counts as, shows
 * the first, and lets the fixed step fade through the rest when there are several. The dialog
 * opens itself before it fills its texts. The list cell keeps its weapon and callback until the
 * next SetData, and hands one to the other on a click.
 */
#include "units/weapons/weapon_widgets.h"

#include "assets/icons/icon_atlas_manager.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param_base.h"
#include "units/weapons/equip_info.h"

#include <cmath>

namespace drevan {

SCHEMA(WeaponAttrIcon);
SCHEMA(WeaponDialog, FIELDS(_nameText, _kindObj, _kindText, _skillTitleText, _skillText, _brdText),
       OPTIONAL_FIELDS(_iconImage, _hpText, _atkText, _brkText));
SCHEMA(WeaponIcon, FIELDS(_topObj, _image, _levelText, _iconButton), HANDLERS(OnClick));

void WeaponAttrIcon::SetData(const CharaParamBase& param) {
    _weaponList.clear();
    _imageChange = false;
    _index = 0;
    const int attr = int(param.weapon.attrib());
    for (const WeaponAttribute type : EquipInfoBase::UnitAttributeTypes) {
        if (MasterData().GetWeaponAttr(int(type), attr)) {
            _weaponList.push_back(int(type));
        }
    }
    // A weapon that matches no listed type still gets one entry, None, so index 0 is valid for
    // UpdateIcon.
    if (_weaponList.empty()) {
        _weaponList.push_back(int(WeaponAttribute::None));
    }
    UpdateIcon();
    if (_weaponList.size() > 1) {
        SetAnimation();
    } else {
        // Full alpha comes back here too, since the badge may have been halfway through a fade for
        // its previous weapon.
        ResetAnimation();
    }
}

void WeaponAttrIcon::UpdateIcon() {
    if (IsValidIndex(_weaponList, _index)) {
        SetWeaponIcon(_weaponList[size_t(_index)]);
    }
}

void WeaponAttrIcon::ResetAnimation() {
    _isAnimation = false;
    SetIconAlpha(1);
}

void WeaponAttrIcon::SetIconAlpha(float alpha) {
    m_Icon->SetAlpha(alpha);
}

void WeaponAttrIcon::NextIcon() {
    _imageChange = false;
    _index = _index + 1 >= std::ssize(_weaponList) ? 0 : _index + 1;
    UpdateIcon();
}

void WeaponAttrIcon::OnFixedStep() {
    if (!_isAnimation) {
        return;
    }
    const float t = float(Clock::realTime());
    // The quotient runs from 0 to 4/3 and is cut to 1 below, so the icon stands at full strength
    // while the cosine is at least 0.5, a third of each cycle of about 2.6 seconds.
    float alpha = (std::cos(t * AnimSpeed) + 1) / 1.5f;
    if (alpha >= 1) {
        // Full strength arms the swap and NextIcon disarms it; without the flag, each step spent
        // at or below 0.05 would skip on to another type.
        _imageChange = true;
        alpha = 1;
    } else if (alpha <= 0.05f && _imageChange) {
        NextIcon();
    }
    SetIconAlpha(alpha);
}

void WeaponDialog::Open() {
    OpenAtOnce(ButtonMode::Close);
    object().rect()->SetSizeDelta({0, 0});
}

void WeaponDialog::Close() {
    CloseAtOnce();
}

void WeaponDialog::SetData(const WeaponParam& weapon, const std::string& skillNameTag,
                           const std::string& skillDetailTag) {
    Open();
    if (_iconImage) {
        IconAtlasManager::SetWeaponIcon(_iconImage, weapon.icon());
    }
    _nameText->SetText(weapon.Name());
    _kindObj->SetActive(true);
    _kindText->SetText(weapon.GetTypeString());
    _skillTitleText->SetText(skillNameTag.empty() ? "" : Localize(skillNameTag));
    _skillText->SetText(skillDetailTag.empty() ? "" : Localize(skillDetailTag));
    _brdText->SetText(std::to_string(weapon.energy()));
}

void WeaponIcon::SetData(int index, std::optional<WeaponParam> data, Callback<void(const WeaponParam&)> onClick) {
    _data = std::move(data);
    _onClick = std::move(onClick);
    _levelText->SetText(std::to_string(index));
    const bool shown = _data && _data->ID() > 0;
    _image->object().SetActive(shown);
    _iconButton->SetEnabled(shown);
    if (shown) {
        IconAtlasManager::SetWeaponIcon(_image, _data->icon());
    }
}

void WeaponIcon::OnClick() {
    if (_data) {
        // The copy stays alive if the callback calls SetData on this cell and so replaces _onClick
        // while it runs.
        const auto onClick = _onClick;
        onClick(*_data);
    }
}

void WeaponIcon::OnEndPress() {
    if (_iconButton->enabled()) {
        Super::OnEndPress();
        OnClick();
    }
}

} // namespace drevan
