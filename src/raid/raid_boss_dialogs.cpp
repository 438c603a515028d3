/*
 * Shows the fall of a raid boss and the details of attachments. The defeat dialog is obtained from
 * the dialog manager, filled and only then opened, while its banner may arrive later from the
 * loader. A separate component plays the defeat picture as a timed routine of sounds, a light
 * effect and a final reveal. The attachment dialog just switches its object on and off, and each
 * item writes the texts of one attachment.
 */
#include "raid/raid_boss_dialogs.h"

#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "data/text/localize.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/raid_data.h"
#include "invasion/top/affiliation_gauge.h"
#include "shell/shared_objects_loaders.h"
#include "ui/dialogs/dialog_manager.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_icon.h"
#include "units/attachments/attachment_info.h"
#include "units/icons/icon_array_folder.h"

#include <fmt/format.h>

namespace drevan {

SCHEMA(RaidBossDefeatDialog, FIELDS(_hpStatusText, _hpStatusSlider, _getPointText, _affiliationGauge),
       OPTIONAL_FIELDS(_mainBannerImage), HANDLERS(onClickClose));
// Without an `EffectCamera` the routine skips the light effect but keeps its sounds and its
// timing.
SCHEMA(RaidBossDefeatDialogTexture, FIELDS(DefeatTexture, DefeatImage), OPTIONAL_FIELDS(EffectCamera));
SCHEMA(RaidBossAttachmentDialog, FIELDS(_content), HANDLERS(Close));
SCHEMA(RaidBossAttachmentItem, FIELDS(_nameText, _detailText, _spDetailText, _rarityImage),
       OPTIONAL_FIELDS(_attachmentIcon));

// Gives null when the manager supplies no dialog. `onClick` is then dropped without being called,
// so a caller that waits for it has to check the result.
Ref<RaidBossDefeatDialog> RaidBossDefeatDialog::Open(const RaidData& raidData, uint64_t drevanInvasionPoint,
                                                     uint64_t humanInvasionPoint, Callback<void()> onClick) {
    const Ref<RaidBossDefeatDialog> dialog = DialogManager::CreateRaidBossDefeatDialog();
    if (dialog) {
        dialog->CreateDialog(raidData, drevanInvasionPoint, humanInvasionPoint, std::move(onClick));
    }
    return dialog;
}

void RaidBossDefeatDialog::CreateDialog(const RaidData& raidData, uint64_t drevanInvasionPoint,
                                        uint64_t humanInvasionPoint, Callback<void()> onClick) {
    _onClickCallBack = std::move(onClick);
    if (_mainBannerImage) {
        // Hidden until the new texture is set and sized, so that a dialog filled again does not
        // show the previous banner meanwhile.
        _mainBannerImage->object().SetActive(false);
        LoaderHub().PutImageFromUrl(raidData.bannerURL, Bind([this](std::shared_ptr<Texture> texture) {
                                        _mainBannerImage->SetTexture(texture);
                                        _mainBannerImage->SetNativeSize();
                                        _mainBannerImage->object().SetActive(true);
                                    }),
                                    [] {}); // A banner that does not come stays hidden.
    }
    // The defeat dialog writes its figures plain, without grouping.
    _getPointText->SetText(raidData.rewardInvasionPoint >= 1 ? std::to_string(raidData.rewardInvasionPoint) : "");
    // Whatever health is stored, the fallen boss shows none.
    _hpStatusText->SetText(fmt::format("0/{}", raidData.raidStatus.maxHp));
    _hpStatusSlider->SetValue(0);
    if (SharedInvasion()) {
        // The exchange reads the old flag and sets it in one step, so the gauge is initialised on
        // the first fill with invasion state present; later fills only renew its symbol and
        // points.
        if (!std::exchange(_isGaugeInitialized, true)) {
            std::vector<ForceSetting> settings;
            for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
                // A side without a setting is left out, so the list can hold fewer than two
                // entries.
                if (const ForceSetting* setting = Invasion().GetTargetForceSetting(side)) {
                    settings.push_back(*setting);
                }
            }
            _affiliationGauge->Initialize(settings, AffiliationGauge::SymbolSize);
        }
        _affiliationGauge->SetSymbol(AffiliationGauge::SymbolCharaPos::High);
        _affiliationGauge->SetPoint(drevanInvasionPoint, humanInvasionPoint);
        _affiliationGauge->SetDisp("");
    }
    // The base is named because this class's own `Open` takes other arguments and creates a
    // dialog. It comes last, when the texts and the gauge are already filled.
    Super::Open();
}

// The callback runs first, while the dialog is still open.
void RaidBossDefeatDialog::onClickClose() {
    _onClickCallBack();
    Close();
}

// A `RawImage` found on `DefeatTexture` replaces the assigned `DefeatImage`; otherwise the
// assigned one stays.
void RaidBossDefeatDialogTexture::OnCreate() {
    if (const Ref<RawImage> picture = DefeatTexture ? DefeatTexture->GetComponent<RawImage>() : nullptr) {
        DefeatImage = picture;
    }
}

void RaidBossDefeatDialogTexture::OnBegin() {
    // Zero alpha hides the picture without disabling it, until the last step of `Play` makes it
    // opaque.
    DefeatImage->SetColor(Color(1, 1, 1, 0));
    StartRoutine(Play());
}

// Counted from the start, the first sound and the light come at 0.24 s, the second sound at 0.64 s
// and the picture at 0.80 s. An image that is not enabled yet delays all of this by one frame; it
// is checked once, not waited for.
Routine RaidBossDefeatDialogTexture::Play() {
    if (!DefeatImage->enabled()) {
        co_await NextFrame();
    }
    co_await Seconds(0.24f);
    Sound().PlaySe(SeId::SE_BAT_04);
    // The blow of light behind the picture, as the dialog's camera shows it.
    if (EffectManager::IsExist() && EffectCamera && DefeatTexture->rect()) {
        EffectManager::Instance().CreateEffect(std::string(DefeatEffect), EffectCamera, DefeatTexture->rect(),
                                               UIVFXLayer::HomeFrontOfUI, 1);
    }
    co_await Seconds(0.4f);
    Sound().PlaySe(SeId::SE_BAT_33);
    co_await Seconds(0.16f);
    DefeatImage->SetColor(Color(1, 1, 1, 1));
}

void RaidBossAttachmentDialog::SetData(int) {
    object().SetActive(true);
}

void RaidBossAttachmentDialog::Close() {
    object().SetActive(false);
}

// `data` supplies the name, text and rarity, `effect` the lines of the special text. Without
// `data` or its info nothing is written, and the item keeps what it showed before.
void RaidBossAttachmentItem::SetData(std::shared_ptr<AttachmentData> data,
                                     const std::vector<std::shared_ptr<AttachmentData>>& effect) {
    if (!data || !data->attachmentInfo) {
        return;
    }
    if (_attachmentIcon) {
        _attachmentIcon->SeDetailtDialogData(data);
    }
    const AttachmentInfo& info = *data->attachmentInfo;
    _nameText->SetText(GetLocalizedString(info.name));
    _detailText->SetText(GetLocalizedString(info.text));
    // One line an effect, an empty text too, so that each stands on the line of its place.
    std::string special;
    bool first = true;
    for (const auto& each : effect) {
        if (each && each->attachmentInfo) {
            // The break goes before each text but the first: "A", "" and "B" give "A", a blank
            // line and "B". The flag is needed because a leading empty text leaves `special` empty
            // yet still takes a line. A null entry, or one without info, takes none.
            special += (first ? "" : "\n") + GetLocalizedString(each->attachmentInfo->text);
            first = false;
        }
    }
    _spDetailText->SetText(special);
    IconArrayFolder::GetRaritySprite(Rarity(info.rarity)).PutOn(_rarityImage);
}

} // namespace drevan
