#include "results/rewards/reward_icon.h"

#include "battle/presentation/effects/effect_manager.h"
#include "engine/core/format.h"
#include "engine/effects/lumo_instance.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "results/anim/result_anim_controller.h"
#include "results/dialogs/result_dialog.h"
#include "ui/animation/placement_animations.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/text_utility.h"
#include "units/enums/item_kind.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(RewardIcon, FIELDS(_itemCreate, _notWonObj, _countText, _scaleIn),
       OPTIONAL_FIELDS(_getEffect, _arrowObj, _upObj, _bonusAnim),
       HANDLERS(OnClick, OnShown, UpdateItemNum, FinishBonusDisp));
SCHEMA(RewardIconGroup, FIELDS(_template, _parent));

void RewardIcon::SetData(const SeverItemData& item, Callback<void()> onShown, Detail onDetail, bool highlighted) {
    _item = item;
    _onShown = std::move(onShown);
    _isSetting = true;
    _onDetail = std::move(onDetail);
    // A dropped unit is a reward, not a party member: its icon shows the face alone, with no level of the preview
    // unit (always 1) left bare in its corner beside the count.
    _itemCreate->SetUnitIconMode(HomeUnitIcon::IconMode::Reward);
    // Set before the data, which hands them to a unit's icon. The picture takes the tap, so that a unit's icon and an
    // item's plate both lead to the detail.
    _itemCreate->SetOnClickCallback(Bind([this](Ref<HomeUnitIcon>, HomeUnitIcon::Unit) { OnClick(); }), {},
                                    Bind([this](const ItemData&) { OnClick(); }),
                                    Bind([this](std::shared_ptr<AttachmentData>) { OnClick(); }));
    _itemCreate->SetData(ItemData(item), false);
    ShowCount(item.amount, highlighted ? ValueColor::Yellow : ValueColor::Default);
    if (_getEffect) {
        _getEffect->SetActive(false);
    }
    DestroyEffect();
    DisableBonusObj();
}

void RewardIcon::SetMaterialData(const SeverItemData& item, Callback<void()> onShown) {
    _onShown = std::move(onShown);
    _isSetting = true;
    _itemCreate->SetOnClickCallback({}, {}, {}, {});
    _itemCreate->SetData(ItemData(item.category, item.itemId, 1, 0), false);
    ShowCount(item.amount, ValueColor::Default);
}

void RewardIcon::SetUnitData(int unitId, int num, Callback<void()> onShown) {
    _onShown = std::move(onShown);
    _isSetting = true;
    _itemCreate->SetUnitIconMode(HomeUnitIcon::IconMode::Reward);
    _itemCreate->SetOnClickCallback({}, {}, {}, {});
    _itemCreate->SetData(ItemData(ItemKind::Unit, unitId, 1, 1), false);
    ShowCount(num, ValueColor::Default);
}

void RewardIcon::ShowCount(int num, ValueColor vCol) {
    _countText->SetText(AddValueColor(TextUtility::GetxNum(num), vCol));
}

std::string RewardIcon::AddValueColor(const std::string& valueText, ValueColor vCol) {
    return vCol == ValueColor::Yellow ? Format("<color=#FFFC00>{0}</color>", valueText) : valueText;
}

void RewardIcon::SetColor(bool won) {
    _notWonObj->SetActive(!won);
}

void RewardIcon::PlayScaleIn() {
    object().SetActive(true);
    SetColor(true);
    _scaleIn->SetData(Bind(&RewardIcon::OnShown));
    _scaleIn->Play(false);
}

void RewardIcon::DispSkip() {
    if (!_isSetting) {
        return;
    }
    object().SetActive(true);
    _scaleIn->SetData(Callback<void()>{});
    _scaleIn->SetData(Vec2(1));
    OnShown();
}

void RewardIcon::OnShown() {
    const auto shown = _onShown;
    shown();
}

void RewardIcon::PlayEffect() {
    if (_getEffect) {
        _getEffect->SetActive(true);
    }
    DestroyEffect();
    if (!EffectManager::IsExist()) {
        return;
    }
    // Under the icon, so that it pops in with it and hides with its page, but drawn where the icon shows and at one
    // unit of the look to 133 canvas units whatever the window's size. In front of the interface: the cards under
    // the icons are opaque and would hide an effect drawn behind it.
    const Canvas* canvas = Canvas::RootOf(object());
    const float pixels = canvas ? canvas->object().worldScale().x : 1;
    _effect = EffectManager::Instance().CreateRewardEffect(ItemData(_item), UIVFXLayer::BattleMainFrontOfUI, object(),
                                                           Vec3(0), kNoRotation, Vec3(pixels > 0 ? 1 / pixels : 1));
    if (_effect) {
        _effect->TargetTransform = object();
    }
}

void RewardIcon::ResumeEffect() {
    if (_getEffect && _getEffect->active()) {
        _getEffect->SetActive(false);
        _getEffect->SetActive(true);
    }
    if (_effect) {
        _effect->KickTrigger(int(EffectManager::GetRewardEffectTrigger(ItemData(_item))));
    }
}

void RewardIcon::OnLateFrame() {
    // The effect is drawn in front of the whole interface, so a dialog over the page would not cover it.
    if (_effect) {
        _effect->object().SetActive(!ResultDialog::IsAnyShown(object().scene()) && !DialogManager::IsOpenDialog());
    }
}

void RewardIcon::DestroyEffect() {
    if (const auto effect = std::exchange(_effect, nullptr)) {
        Destroy(effect->object());
    }
}

void RewardIcon::OnClick() {
    const auto detail = _onDetail;
    detail(ItemData(_item));
}

void RewardIcon::BonusDisp(int afterItemNum) {
    _afterItemNum = afterItemNum;
    if (_bonusAnim) {
        _bonusAnim->SetAnimFinichCallBack(Bind(&RewardIcon::FinishBonusDisp));
        _bonusAnim->SetEnableAnimator(true);
    }
}

void RewardIcon::UpdateItemNum() {
    _countText->SetText(TextUtility::GetxNum(_afterItemNum));
}

void RewardIcon::FinishBonusDisp() {
    if (_bonusAnim) {
        _bonusAnim->SetEnableAnimator(false);
    }
}

void RewardIcon::DisableBonusObj() {
    if (!_bonusAnim) {
        return;
    }
    if (_arrowObj) {
        _arrowObj->SetActive(false);
    }
    if (_upObj) {
        _upObj->SetActive(false);
    }
    _bonusAnim->SetEnableAnimator(false);
}

void RewardIconGroup::SetData(const std::vector<SeverItemData>& items, Callback<void()> onShown,
                              RewardIcon::Detail onDetail, bool highlighted) {
    for (const auto& icon : _icons) {
        Destroy(icon->object());
    }
    _icons.clear();
    for (const SeverItemData& item : items) {
        const Ref<RewardIcon> icon = Instantiate(_template, _parent);
        icon->SetData(item, onShown, onDetail, highlighted);
        icon->object().SetActive(false);
        _icons.push_back(icon);
    }
}

void RewardIconGroup::PlayEffectGroup() {
    for (const auto& icon : _icons) {
        icon->ResumeEffect();
    }
}

} // namespace drevan
