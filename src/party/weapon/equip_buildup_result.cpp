// The sequence that a weapon's level-up plays once the server has confirmed it: the success picture, the rise of
// AP and energy, and the slots it opened, each step handing on to the next through `FinishAnim`.

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "engine/ui/text.h"
#include "party/weapon/equip_buildup.h"
#include "results/anim/party_buildup_anim_controller.h"
#include "shell/game_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/page_navigator.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_dialog.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {

namespace {
// These paths, with `{0}` still in them, are also the keys of `_textTextureList`, and
// `StratTextAnim` tells the two pictures apart by comparing its name with `kSuccessText`.
constexpr auto kSuccessText = "language/{0}/texture/text/buildup_text_07";
constexpr auto kAbilityText = "language/{0}/texture/text/buildup_text_04";
} // namespace

// Builds the queue by comparing the weapon before and after the level-up, so both must be set by
// then. If only the energy changed, the queue is AnimStrat, StatusUp; if only the number of open
// slots went from 1 to 2, it is AnimStrat, AbilityAnim, AbilityOpen.
void EquipBuildup::InitAnimMode() {
    _animList = {AnimMode::AnimStrat};
    if (_beforeWeaponData.ap() != _weaponData.ap() || _beforeWeaponData.energy() != _weaponData.energy()) {
        _animList.push_back(AnimMode::StatusUp);
    }
    if (_beforeWeaponData.openAttachments().size() != _weaponData.openAttachments().size()) {
        _animList.push_back(AnimMode::AbilityAnim);
        _animList.push_back(AnimMode::AbilityOpen);
    }
}

Routine EquipBuildup::LoadTexture() {
    // Walks a copy of the queue: the loop suspends at each load, and `FinishAnim` erases from
    // `_animList`, which would invalidate the iterators of a loop over the member itself.
    for (const AnimMode mode : std::vector(_animList)) {
        const char* name = mode == AnimMode::AnimStrat     ? kSuccessText
                           : mode == AnimMode::AbilityAnim ? kAbilityText
                                                           : nullptr;
        // StatusUp and AbilityOpen have no picture. A name already in the map is skipped even when
        // its texture is null, so a failed load is not tried again on this page.
        if (!name || _textTextureList.contains(name)) {
            continue;
        }
        // A picture that fails to load is kept empty, and the sequence goes on.
        _textTextureList[name] = nullptr;
        co_await AssetBundleLoadManager::LoadTextureText(
            name, Bind([this, key = std::string(name)](std::shared_ptr<Texture> texture) {
                _textTextureList[key] = std::move(texture);
            }));
    }
}

void EquipBuildup::SetControls(bool active) {
    IsBackKeyEnable = active;
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().DispHeaderFooter(active);
    }
}

// Starts the step at the front but leaves it in the queue; `FinishAnim` removes it once it is
// over. Calling this again while a step runs would start the same step twice.
void EquipBuildup::NextAnim() {
    if (_animList.empty()) {
        return;
    }
    switch (_animList.front()) {
    case AnimMode::AnimStrat:
        StartRoutine(StratTextAnim(kSuccessText));
        // AnimStrat is the first entry of each queue that `InitAnimMode` builds, so locking here
        // covers the whole sequence. The controls come back when `FinishAnim` finds the queue
        // empty.
        SetControls(false);
        break;
    case AnimMode::StatusUp: StartRoutine(SatusAnim()); break;
    case AnimMode::AbilityAnim: StartRoutine(StratTextAnim(kAbilityText)); break;
    case AnimMode::AbilityOpen:
        // Only this area reports its end. The area fight's one gets an empty callback, because a
        // second call of `FinishAnim` would advance the sequence twice.
        _equipAttachmentArea->FinishBuildup(Bind(&EquipBuildup::FinishAnim));
        if (IsOrder()) {
            _areafightEquipAttachmentArea->FinishBuildup({});
        }
        break;
    default: break;
    }
}

Routine EquipBuildup::StratTextAnim(std::string name) {
    // When neither AP nor energy changed, the ability picture follows the success picture
    // directly, and the shared animation object can still be active. The new data is then set one
    // frame later.
    if (_successAnim->object().active()) {
        co_await NextFrame();
    }
    const bool isSuccess = name == kSuccessText;
    // A picture that is missing from the map or failed to load is passed as null; the step is
    // still started, since `FinishAnim` has to be reached through it.
    const auto found = _textTextureList.find(name);
    _successAnim->SetData(
        Bind(&EquipBuildup::FinishAnim), found == _textTextureList.end() ? nullptr : found->second,
        isSuccess ? Bind(&EquipBuildup::PlaySuccessBackEffect) : Bind(&EquipBuildup::PlayOpenAbilityBackEffect),
        isSuccess ? Bind(&EquipBuildup::PlaySuccessFrontEffect) : Bind(&EquipBuildup::PlayOpenAbilityFrontEffect));
    _successAnim->object().SetActive(true);
    Sound().PlayJingle(JingleInfoId::BuildUpSuccess);
}

// Plays one effect for each value that changed, then writes both numbers from `_data`.
Routine EquipBuildup::SatusAnim() {
    const bool apRises = _beforeWeaponData.ap() != _weaponData.ap();
    const bool energyRises = _beforeWeaponData.energy() != _weaponData.energy();
    if (apRises || energyRises) {
        Sound().PlaySeOk();
    }
    for (const auto& [rises, text] : {std::pair{apRises, _equipApText}, std::pair{energyRises, _equipEnergyText}}) {
        // Without a back camera the effects are left out, but the numbers still change and the
        // sequence still goes on.
        if (rises && _effectBackCamera) {
            EffectManager::Instance().CreateEffect("eff_hm0303_03", _effectBackCamera, text->object().rect(),
                                                   UIVFXLayer::HomeFrontOfUI, 1.3f);
        }
    }
    // The numbers change 0.1 seconds after the effects start and then stand for one second, so the
    // step holds the sequence for about 1.1 seconds.
    co_await Seconds(0.1f);
    _equipApText->SetText(std::to_string(_data->dispAp()));
    _equipEnergyText->SetText(std::to_string(_data->dispBrd()));
    co_await Seconds(1);
    FinishAnim();
}

// Ends the running step and starts the next, or gives the page back to the player. With AnimStrat,
// StatusUp queued, the first call drops AnimStrat and starts StatusUp; the second empties the
// queue and goes on to the dialog check and the page refresh.
void EquipBuildup::FinishAnim() {
    // Read before the erase, because the check for the slot dialog below needs to know which step
    // came last.
    const AnimMode finished = _animList.empty() ? AnimMode::None : _animList.front();
    if (!_animList.empty()) {
        _animList.erase(_animList.begin());
    }
    if (!_animList.empty()) {
        NextAnim();
        return;
    }
    if (finished == AnimMode::AbilityOpen) {
        OpenBattleReleaseResonanceDialog();
    }
    InitPage();
    UpdateEquip();
    SetControls(true);
    GameManager::Instance().SetEventSystem(true);
    _animList.clear();
}

// The dialogs for battle and area fight slots are chained, not stacked: the second is opened from
// the close callback of the first.
void EquipBuildup::OpenBattleReleaseResonanceDialog() {
    Callback<void()> close;
    if (IsOrder()) {
        close = Bind([this] { OpenReleaseDialog(_weaponData.openAreaFightAttachments(), {}); });
    }
    OpenReleaseDialog(_weaponData.openAttachments(), std::move(close));
}

void EquipBuildup::OpenReleaseDialog(const WeaponParam::Slots& list, Callback<void()> close) {
    if (list.empty()) {
        return;
    }
    // The last open slot is the one with the highest place in the weapon's list.
    const auto row = MasterData().GetAttachmentInfo(list.back().attachmentId);
    DialogManager::OpenAttachmentDialog(std::make_shared<AttachmentData>(row), std::move(close),
                                        AttachmentDialog::DetailMode::PictureBook);
}

} // namespace drevan
