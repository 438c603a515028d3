/*
 * Shows a weapon's slots and resonance attachment as icons and runs glow effects over them.
 * SetData stores the weapon, slots and camera and fills the icons, which are created once and
 * reused; it has to come before the effect calls, which read all of these. UpdateBuildup and
 * UpdateResonance start and stop glows in _effectList as the previewed weapon changes.
 * FinishBuildup and NewCreateFinishResonance play them out, and OnFrame reports the end once the
 * whole list has become empty. Disabling the component destroys the glows.
 */
#include "units/attachments/equip_attachment_area.h"

#include "assets/sound/sound_manager.h"
#include "engine/effects/lumo_instance.h"
#include "engine/scene/objects.h"
#include "engine/ui/arrange/stack.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/template_create.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_dialog.h"
#include "units/attachments/attachment_effects_link.h"
#include "units/master/master_data_holder.h"

namespace drevan {

// The resonance icon's creator and _rockIcon may be absent in a layout, which is why their uses
// below check for null.
SCHEMA(EquipAttachmentArea, FIELDS(_buildupAttachmentIconCreates),
       OPTIONAL_FIELDS(_resonanceAttachmentIconCreate, _rockIcon));

namespace {
constexpr auto kSlotGlow = "eff_hm_bp_wbp01_02";
/// In front of the icons that the glow is aimed at.
constexpr float kGlowDepth = 200;

bool HoldsAttachment(const WeaponParam::Slots& slots, int attachmentId) {
    return std::ranges::any_of(slots, [attachmentId](const auto& slot) { return slot.attachmentId == attachmentId; });
}
} // namespace

void EquipAttachmentArea::OnBegin() {
    // The icons keep the places they were made at; a row left on would move them as they are shown and hidden.
    if (const auto row = object().GetComponentInTree<Row>(Include::Inactive)) {
        row->SetEnabled(false);
    }
}

void EquipAttachmentArea::SetData(const WeaponParam& data, Ref<Camera> effectCamera, Ref<UiRect> effectCanvas) {
    SetData(data, data.equipAttachments(), data.openAttachments(), data.resonanceAttachmentId(),
            std::move(effectCamera), std::move(effectCanvas));
}

void EquipAttachmentArea::SetAreaFightData(const WeaponParam& data, Ref<Camera> effectCamera,
                                           Ref<UiRect> effectCanvas) {
    SetData(data, data.equipAreaFightAttachments(), data.openAreaFightAttachments(),
            data.resonanceAreaFightAttachmentId(), std::move(effectCamera), std::move(effectCanvas));
}

void EquipAttachmentArea::SetData(const WeaponParam& data, Slots attachments, Slots openAttachments, int resonanceId,
                                  Ref<Camera> effectCamera, Ref<UiRect> effectCanvas) {
    _data = data;
    _attachments = std::move(attachments);
    _openAttachments = std::move(openAttachments);
    _resonanceId = resonanceId;
    _effectCamera = std::move(effectCamera);
    _uiEffectCanvas = std::move(effectCanvas);
    InitBuildupAttachment();
    InitResonanceAttachment();
}

// Only hides: the icons, the stored weapon and any glows remain, and the next SetData shows the
// icons again.
void EquipAttachmentArea::Empty() {
    SafeActive(_resonanceAttachmentIcon, false);
    SafeActive(_rockIcon, false);
    for (const auto& icon : _buildupAttachmentIcons) {
        SafeActive(icon, false);
    }
}

void EquipAttachmentArea::InitBuildupAttachment() {
    // Made on the first call only. Later calls refill the same icons, so glows that target them
    // keep a valid target.
    if (_buildupAttachmentIcons.empty()) {
        for (const auto& creator : _buildupAttachmentIconCreates) {
            _buildupAttachmentIcons.push_back(creator->Create()->GetComponentInTree<AttachmentIcon>());
        }
    }
    if (_buildupAttachmentIcons.empty()) {
        return;
    }
    // One entry per slot, in the order of _attachments, so the same i serves both lists. An id
    // without a row still gets an entry to keep that order.
    _buildupAttachmentDatas.clear();
    for (const auto& slot : _attachments) {
        _buildupAttachmentDatas.push_back(
            std::make_shared<AttachmentData>(MasterData().GetAttachmentInfo(slot.attachmentId)));
    }
    // All are hidden first, so an icon that no slot uses this time does not go on showing the
    // previous weapon's attachment.
    for (const auto& icon : _buildupAttachmentIcons) {
        icon->object().SetActive(false);
    }
    for (size_t i = 0; i < _attachments.size(); ++i) {
        const EquipOpenAttachment& slot = _attachments[i];
        // The slot's place on screen comes from the table, so it is checked.
        const Ref<AttachmentIcon> icon =
            IsValidIndex(_buildupAttachmentIcons, slot.index) ? _buildupAttachmentIcons[size_t(slot.index)] : nullptr;
        if (!icon) {
            continue;
        }
        if (i >= _buildupAttachmentIcons.size()) {
            icon->object().SetActive(false);
            continue;
        }
        icon->object().SetActive(true);
        icon->SetData(0, _buildupAttachmentDatas[i], Bind(&EquipAttachmentArea::OnClickAttachment));
        // Both conditions must hold: the id is among the open slots and the weapon has reached the
        // slot's level. At Level 20 a slot of level 30 stays dimmed even if its id is listed.
        const bool isOpen = HoldsAttachment(_openAttachments, slot.attachmentId) && _data.Level >= slot.level;
        icon->SetBlind(!isOpen);
    }
}

void EquipAttachmentArea::InitResonanceAttachment() {
    if (!_resonanceAttachmentIcon && _resonanceAttachmentIconCreate) {
        _resonanceAttachmentIcon = _resonanceAttachmentIconCreate->Create()->GetComponentInTree<AttachmentIcon>();
    }
    if (!_resonanceAttachmentIcon) {
        return;
    }
    const auto row = MasterData().GetAttachmentInfo(_resonanceId);
    if (!row) {
        _resonanceAttachmentIcon->object().SetActive(false);
        return;
    }
    _resonanceAttachmentData = std::make_shared<AttachmentData>(row);
    _resonanceAttachmentIcon->object().SetActive(true);
    _resonanceAttachmentIcon->SetData(0, _resonanceAttachmentData, Bind(&EquipAttachmentArea::OnClickAttachment));
    const bool isMax = _data.IsMaxResonance();
    _resonanceAttachmentIcon->SetBlind(!isMax);
    SafeActive(_rockIcon, !isMax);
}

float EquipAttachmentArea::EffectScale() const {
    const AttachmentEffectsLink* effects = AttachmentEffectsLink::Get();
    // Without a canvas or the effects link the scale is 1, so a glow size of scale * 0.1 is then
    // simply 0.1.
    return _uiEffectCanvas && effects ? effects->EffectScale(*_uiEffectCanvas) : 1.f;
}

// Returns an empty reference when there is no effects link; callers store that as a slot without a
// glow.
Ref<LumoInstance> EquipAttachmentArea::CreateGlow(const Ref<AttachmentIcon>& icon, float size, bool isLoop) {
    const AttachmentEffectsLink* effects = AttachmentEffectsLink::Get();
    const Ref<LumoInstance> effect =
        effects ? effects->CreateGlow(kSlotGlow, _effectCamera, icon->object().rect(), size, isLoop)
                : Ref<LumoInstance>();
    if (effect) {
        // Only the depth changes; x and y stay where CreateGlow of the link placed the effect.
        const Vec3 at = effect->object().localPosition();
        effect->object().SetLocalPosition({at.x, at.y, kGlowDepth});
        effect->TargetTransform = icon->object();
    }
    return effect;
}

void EquipAttachmentArea::UpdateBuildup(const Slots& afterList) {
    if (!_effectCamera) {
        return;
    }
    // Whoever comes first fixes the size until DeleteEffect: one entry per slot icon here, a
    // single one for the resonance.
    if (!_effectList) {
        _effectList.emplace(_buildupAttachmentIcons.size());
    }
    const float scale = EffectScale();
    for (size_t i = 0; i < _buildupAttachmentDatas.size(); ++i) {
        const auto& record = _buildupAttachmentDatas[i];
        // The size test stands before afterList[i] and guards it. The level test skips slots that
        // the weapon has already opened: at Level 10, with levels 5 and 20 in afterList, slot 0 is
        // passed over and slot 1 goes on.
        if (i >= _buildupAttachmentIcons.size() || i >= _effectList->size() || !record || !record->attachmentInfo ||
            afterList.size() < i + 1 || _data.Level >= afterList[i].level) {
            continue;
        }
        Ref<LumoInstance>& effect = (*_effectList)[i];
        const Ref<AttachmentIcon>& icon = _buildupAttachmentIcons[i];
        if (HoldsAttachment(afterList, record->attachmentId())) {
            // A glow is made once per slot; afterwards it is aimed and played again, not created
            // anew.
            if (!effect) {
                effect = CreateGlow(icon, scale * 0.1f, true);
            } else {
                effect->TargetTransform = icon->object();
                effect->Play();
            }
        } else if (effect) {
            // Stopped but left in the list, so that a later preview can play it again.
            effect->Stop();
        }
    }
}

void EquipAttachmentArea::FinishBuildup(Callback<void()> onFinsh) {
    _onFinish = onFinsh;
    // With a list, OnFrame calls the callback when the last glow has gone; without one there is
    // nothing to wait for and it is called right away.
    if (_effectList) {
        StartRoutine(NextFinishEffect(0.3f));
    } else {
        onFinsh();
    }
}

Routine EquipAttachmentArea::NextFinishEffect(float waitTime) {
    const size_t count = _effectList ? _effectList->size() : 0;
    // The list and its size are tested again on each turn, because DeleteEffect may reset the list
    // while the routine waits. For the same reason `effect` is not touched after the co_await.
    for (size_t i = 0; i < count && _effectList && i < _effectList->size(); ++i) {
        Ref<LumoInstance>& effect = (*_effectList)[i];
        if (!effect) {
            continue;
        }
        // A running glow is told to release itself, taken out of its loop and triggered. With a
        // wait of 0.3, three running glows start at 0, 0.3 and 0.6 seconds. One that has already
        // ended is destroyed here, as OnFrame would otherwise go on waiting for its entry to
        // empty.
        if (!effect->PlayEnded()) {
            effect->IsAutoRelease = true;
            effect->IsLoop = false;
            effect->KickTrigger(1);
            Sound().PlayJingle(JingleInfoId::BuildUpSuccess);
            co_await Seconds(waitTime);
        } else {
            Destroy(effect->object());
            (*_effectList)[i] = nullptr;
        }
    }
}

void EquipAttachmentArea::OnFrame() {
    // The callback is tested too, since a list with only empty entries also occurs while
    // previewing, before any glow was made.
    if (!_effectList || !_onFinish) {
        return;
    }
    // A released or destroyed effect reads as empty.
    if (std::ranges::all_of(*_effectList, [](const Ref<LumoInstance>& effect) { return !effect; })) {
        _onFinish.CallOnce();
    }
}

void EquipAttachmentArea::UpdateResonance(const WeaponParam& afterWepon) {
    if (!_effectList) {
        _effectList.emplace(1);
    }
    Ref<LumoInstance>& effect = _effectList->front();
    if (afterWepon.IsMaxResonance()) {
        if (effect) {
            effect->Play();
        } else if (_resonanceAttachmentIcon) {
            effect = CreateGlow(_resonanceAttachmentIcon, EffectScale() * 0.11f, true);
        }
    } else if (effect) {
        effect->Stop();
    }
}

void EquipAttachmentArea::NewCreateFinishResonance(Callback<void()> onFinsh) {
    _onFinish = std::move(onFinsh);
    if (!_effectList) {
        _effectList.emplace(1);
    }
    Ref<LumoInstance>& effect = _effectList->front();
    // An existing glow from the preview is reused; otherwise one is made without a loop. If there
    // is no resonance icon either, the entry stays empty and OnFrame reports on its next run.
    if (!effect && _resonanceAttachmentIcon) {
        effect = CreateGlow(_resonanceAttachmentIcon, EffectScale() * 0.11f, false);
    } else if (effect) {
        effect->Play();
    }
    StartRoutine(StartResonanceEffect());
}

Routine EquipAttachmentArea::StartResonanceEffect() {
    co_await Seconds(0.1f);
    // Looked up afresh after the wait, during which the list may have been reset or the glow
    // released.
    if (!_effectList || !_effectList->front()) {
        co_return;
    }
    const Ref<LumoInstance>& effect = _effectList->front();
    effect->IsLoop = false;
    effect->IsAutoRelease = true;
    effect->KickTrigger(1);
    Sound().PlayJingle(JingleInfoId::BuildUpSuccess);
}

void EquipAttachmentArea::StopEffect() {
    if (!_effectList) {
        return;
    }
    // The entries stay filled, so the glows can be played again; DeleteEffect is what removes
    // them.
    for (const auto& effect : *_effectList) {
        if (effect) {
            effect->Stop();
        }
    }
}

void EquipAttachmentArea::DeleteEffect() {
    if (_effectList) {
        for (const auto& effect : *_effectList) {
            if (effect) {
                Destroy(effect->object());
            }
        }
    }
    // Back to no list at all, not an empty one: the next update then sizes it anew, and until then
    // OnFrame does nothing.
    _effectList.reset();
}

void EquipAttachmentArea::OnDisable() {
    DeleteEffect();
    Super::OnDisable();
}

// Slot icons and the resonance icon share this handler and are all set up with index 0, so the
// attachment alone tells what was tapped.
void EquipAttachmentArea::OnClickAttachment(AttachmentIcon::Attachment attachment, int /*index*/) {
    DialogManager::OpenAttachmentDialog(attachment, {}, AttachmentDialog::DetailMode::PlayerAttachment);
}

} // namespace drevan
