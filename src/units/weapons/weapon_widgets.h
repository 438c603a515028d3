#pragma once

#include "engine/core/schema.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/lists/scroll_manager_item.h"
#include "units/attachments/conditional_ability_icon.h"
#include "units/weapons/weapon_param.h"

namespace drevan {

class Button;
class CharaParamBase;
class RawImage;
class Text;

/// The weapon-type badge of a unit icon. A weapon that counts as several basic types fades from one to the next.
class WeaponAttrIcon : public ConditionalAbilityIcon {
public:
    static constexpr float AnimSpeed = 2.4f;

    void SetData(const CharaParamBase& param);
    void UpdateIcon();
    void SetAnimation() { _isAnimation = true; }
    void ResetAnimation();
    void SetIconAlpha(float alpha);
    void NextIcon();
    const std::vector<int>& weaponList() const { return _weaponList; }
    bool isAnimation() const { return _isAnimation; }

private:
    COMPONENT(WeaponAttrIcon, ConditionalAbilityIcon);
    void OnFixedStep() override;

    std::vector<int> _weaponList;
    int _index = 0;
    bool _imageChange = false;
    bool _isAnimation = false;
};

/// A weapon's detail: its icon, name, type, skill and energy.
class WeaponDialog : public DialogBase {
public:
    void Open() override;
    void Close() override;
    void onClickClose() override { Close(); }
    bool IsOpen() const { return object().active(); }
    void SetData(const WeaponParam& weapon, const std::string& skillNameTag, const std::string& skillDetailTag);

private:
    COMPONENT(WeaponDialog, DialogBase);

    Ref<RawImage> _iconImage;
    Ref<Text> _nameText;
    Ref<SceneObject> _kindObj;
    Ref<Text> _kindText;
    Ref<Text> _skillTitleText;
    Ref<Text> _skillText;
    Ref<Text> _hpText;
    Ref<Text> _atkText;
    Ref<Text> _brkText;
    Ref<Text> _brdText;
};

/// A weapon as a list cell, with a number under it.
class WeaponIcon : public ScrollManagerItem {
public:
    void Open() { object().SetActive(true); }
    void Close() { object().SetActive(false); }
    void SetData(int index, std::optional<WeaponParam> data, Callback<void(const WeaponParam&)> onClick);
    void OnClick();
    void OnEndPress() override;

private:
    COMPONENT(WeaponIcon, ScrollManagerItem);

    Ref<SceneObject> _topObj;
    Ref<RawImage> _image;
    Ref<Text> _levelText;
    Ref<Button> _iconButton;
    std::optional<WeaponParam> _data;
    Callback<void(const WeaponParam&)> _onClick;
};

} // namespace drevan
