#pragma once

#include "engine/core/routine.h"
#include "ui/dialogs/dialog_base.h"

namespace drevan {

class AffiliationGauge;
class AttachmentData;
class AttachmentIcon;
class Camera;
class Image;
class RawImage;
class Slider;
class Text;
struct RaidData;

/// Announces a fallen raid boss: its banner, its emptied health, the points the fall pays and both sides' points in
/// the ward.
class RaidBossDefeatDialog : public DialogBase {
public:
    /// Opens one through the dialog manager.
    static Ref<RaidBossDefeatDialog> Open(const RaidData& raidData, uint64_t drevanInvasionPoint,
                                          uint64_t humanInvasionPoint, Callback<void()> onClick);

    void CreateDialog(const RaidData& raidData, uint64_t drevanInvasionPoint, uint64_t humanInvasionPoint,
                      Callback<void()> onClick);
    void onClickClose() override;
    void onClickYes() override {}
    void onClickNo() override {}

private:
    COMPONENT(RaidBossDefeatDialog, DialogBase);

    Ref<RawImage> _mainBannerImage;
    Ref<Text> _hpStatusText;
    Ref<Slider> _hpStatusSlider;
    Ref<Text> _getPointText;
    Ref<AffiliationGauge> _affiliationGauge;
    Callback<void()> _onClickCallBack;
    bool _isGaugeInitialized = false;
};

/// The defeat picture of the dialog: a pause, a blow of light with its sounds, and the stamp.
class RaidBossDefeatDialogTexture : public Component {
public:
    static constexpr std::string_view DefeatEffect = "eff_hm_br_def_01_01";

    Ref<SceneObject> DefeatTexture;
    Ref<Camera> EffectCamera;
    Ref<RawImage> DefeatImage;

private:
    COMPONENT(RaidBossDefeatDialogTexture, Component);
    void OnCreate() override;
    void OnBegin() override;
    Routine Play();
};

/// The raid page's list of attachments for the raid. It is opened empty: which attachments a raid lists is not told.
class RaidBossAttachmentDialog : public Component {
public:
    /// Adds no rows.
    void SetData(int raidGroupId);
    void Close();

private:
    COMPONENT(RaidBossAttachmentDialog, Component);

    Ref<SceneObject> _content;
};

/// One attachment of that list: its icon, name, text and the texts of its effects, and its rarity.
class RaidBossAttachmentItem : public Component {
public:
    void SetData(std::shared_ptr<AttachmentData> data, const std::vector<std::shared_ptr<AttachmentData>>& effect);

private:
    COMPONENT(RaidBossAttachmentItem, Component);

    Ref<AttachmentIcon> _attachmentIcon;
    Ref<Text> _nameText;
    Ref<Text> _detailText;
    Ref<Text> _spDetailText;
    Ref<Image> _rarityImage;
};

} // namespace drevan
