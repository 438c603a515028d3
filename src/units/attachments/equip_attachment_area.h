#pragma once

#include "units/attachments/attachment_icon.h"
#include "units/weapons/weapon_param.h"

#include <optional>

namespace drevan {

class Camera;
class LumoInstance;
class TemplateCreate;
class UiRect;

/// A weapon's attachment slots and its resonance attachment: open slots in colour, closed ones dimmed. On the growth
/// pages it also glows over the slots that a chosen level would open, and plays their opening.
class EquipAttachmentArea : public Component {
public:
    using Slots = WeaponParam::Slots;

    void SetData(const WeaponParam& data, Ref<Camera> effectCamera, Ref<UiRect> effectCanvas);
    void SetAreaFightData(const WeaponParam& data, Ref<Camera> effectCamera, Ref<UiRect> effectCanvas);
    void SetData(const WeaponParam& data, Slots attachments, Slots openAttachments, int resonanceId,
                 Ref<Camera> effectCamera, Ref<UiRect> effectCanvas);
    void Empty();

    // The growth pages. One instance serves either the level-up previews or the resonance, never both.
    void UpdateBuildup(const WeaponParam& afterWeapon) { UpdateBuildup(afterWeapon.openAttachments()); }
    void UpdateAreaFightBuildup(const WeaponParam& afterWeapon) {
        UpdateBuildup(afterWeapon.openAreaFightAttachments());
    }
    void UpdateBuildup(const Slots& afterList);
    /// Plays the glow of each newly opened slot in turn, and reports when all have gone.
    void FinishBuildup(Callback<void()> onFinsh);
    void NewCreateFinishResonance(Callback<void()> onFinsh);
    void UpdateResonance(const WeaponParam& afterWepon);
    void StopEffect();
    void DeleteEffect();

    void OnClickAttachment(AttachmentIcon::Attachment attachment, int index);

    const std::vector<Ref<AttachmentIcon>>& buildupAttachmentIcons() const { return _buildupAttachmentIcons; }
    const Ref<AttachmentIcon>& resonanceAttachmentIcon() const { return _resonanceAttachmentIcon; }
    int effectCount() const { return _effectList ? int(_effectList->size()) : 0; }
    const Ref<LumoInstance>& effect(int index) const { return _effectList->at(size_t(index)); }

private:
    COMPONENT(EquipAttachmentArea, Component);
    void OnBegin() override;
    void OnFrame() override;
    void OnDisable() override;
    void InitBuildupAttachment();
    void InitResonanceAttachment();
    Ref<LumoInstance> CreateGlow(const Ref<AttachmentIcon>& icon, float size, bool isLoop);
    float EffectScale() const;
    Routine NextFinishEffect(float waitTime);
    Routine StartResonanceEffect();

    Ref<TemplateCreate> _resonanceAttachmentIconCreate;
    Ref<SceneObject> _rockIcon;
    std::vector<Ref<TemplateCreate>> _buildupAttachmentIconCreates;

    WeaponParam _data;
    Slots _attachments;
    Slots _openAttachments;
    int _resonanceId = 0;
    Ref<AttachmentIcon> _resonanceAttachmentIcon;
    std::vector<Ref<AttachmentIcon>> _buildupAttachmentIcons;
    AttachmentIcon::Attachment _resonanceAttachmentData;
    std::vector<AttachmentIcon::Attachment> _buildupAttachmentDatas;
    Ref<Camera> _effectCamera;
    Ref<UiRect> _uiEffectCanvas;
    /// An empty entry is a slot without a glow.
    std::optional<std::vector<Ref<LumoInstance>>> _effectList;
    Callback<void()> _onFinish;
};

} // namespace drevan
