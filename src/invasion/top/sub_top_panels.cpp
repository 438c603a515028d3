/*
 * Puts the invasion's figures on the small status panels: the gauge and the player's points, the
 * period and bonus, the player's side, the preparation's countdown and the whole city's gauge. The
 * owners push values in through the setters, while the remaining times are written anew every
 * frame. Taps go back out through callbacks given in Initialize. Several panels also look at the
 * shared invasion model, and test that it is there before using it.
 */
#include "invasion/top/sub_top_panels.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/top/affiliation_gauge.h"
#include "shell/shared_objects_loaders.h"

namespace drevan {

SCHEMA(InvAllStatus, FIELDS(changeTitleText, gauge, pointValueText, rankValueText),
       HANDLERS(OnClickUpdate, OnClickChange));
SCHEMA(InvMenuInfo, FIELDS(periodValueText, bonusValueText));
SCHEMA(InvMyAffiliation, FIELDS(affiliationValueText),
       OPTIONAL_FIELDS(drevanSprite, humanSprite, affiliationGrapgic, affiliationBaseImage));
SCHEMA(PreparationObj, FIELDS(titleText, valueText));
SCHEMA(AllWardStatus, FIELDS(gauge, updateTimeTitleText, updateTimeText),
       HANDLERS(OnClickUpdate, OnClickSpecialEffect));

namespace {

/// The whole city's gauge shows no symbols, and keeps them small.
constexpr float kAllWardSymbolSize = 256;

// Needs the shared model, so callers test SharedInvasion first. The order is Drevan, then Human,
// the same as the points given to SetPoint. A side without a setting is left out, so the list can
// be shorter than two.
std::vector<ForceSetting> SideSettings() {
    std::vector<ForceSetting> settings;
    for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
        if (const ForceSetting* setting = Invasion().GetTargetForceSetting(side)) {
            settings.push_back(*setting);
        }
    }
    return settings;
}

} // namespace

void InvAllStatus::OnCreate() {
    // Without the shared model the gauge is left without its side settings, and no later method of
    // this panel makes up for it.
    if (SharedInvasion()) {
        gauge->Initialize(SideSettings(), AffiliationGauge::MenuSymbolSize);
    }
}

void InvAllStatus::Initialize(Callback<void()> updateInv, Callback<void()> change) {
    updateInvCallback = std::move(updateInv);
    changeGaugeCallback = std::move(change);
}

// Common to both views of the gauge. The figures come from the same two fields either way, so the
// caller must pass the condition that belongs to the view; only the suffix and the title tell
// points from wards.
void InvAllStatus::SetGaugeCondition(const InvasionCondition& condition, const std::string& suffix) {
    gauge->SetPoint(condition.drevanPoint, condition.humanPoint);
    gauge->SetSymbol(AffiliationGauge::SymbolCharaPos::Menu);
    gauge->SetDisp(suffix);
    gauge->SetText(true);
}

void InvAllStatus::SetGaugePointInfo(const InvasionCondition& cond) {
    SetGaugeCondition(cond, "");
    changeTitleText->SetText(Localize("HO_INV_COM_54"));
}

void InvAllStatus::SetGaugeWardInfo(const InvasionCondition& cond) {
    SetGaugeCondition(cond, Localize("HO_INV_COM_06"));
    changeTitleText->SetText(Localize("HO_INV_COM_55"));
}

void InvAllStatus::SetMyPoint(uint64_t point, int rank) {
    pointValueText->SetText(Localize("HO_RNK_21", point));
    // A player who has not placed yet has no rank to number.
    rankValueText->SetText(rank > 0 ? Localize("HO_RNK_22", rank) : Localize("HO_TEA_STR_CHA_INFO02"));
}

void InvAllStatus::OnClickUpdate() {
    Sound().PlaySeOk();
    if (updateInvCallback) {
        // Called through a copy, so the update may replace this panel's callbacks, or the panel
        // itself, while it runs.
        const auto update = updateInvCallback;
        update();
    }
}

void InvAllStatus::OnClickChange() {
    Sound().PlaySeOk();
    if (changeGaugeCallback) {
        const auto change = changeGaugeCallback;
        change();
    }
}

void InvMenuInfo::SetBonus(int bonusLevel) {
    // Decided once, at the call. The period below is checked every frame, but the bonus keeps its
    // dash after the preparation until SetBonus is called again.
    const bool preparing = SharedInvasion() && Invasion().IsPreparation();
    bonusValueText->SetText(preparing ? "-" : std::to_string(bonusLevel));
}

void InvMenuInfo::OnFrame() {
    // Shows a dash until a schedule has been given, and during the preparation even with one.
    if (!hasSchedule || (SharedInvasion() && Invasion().IsPreparation())) {
        periodValueText->SetText("-");
        return;
    }
    periodValueText->SetText(InvasionInfo::GetConvertedRemainingTime(targetSchedule.expireTime, false, false));
}

void InvMyAffiliation::SetData(InvasionSide myAff, const ForceSetting* targetForceSetting) {
    // A player without a side has the whole panel hidden. The texts keep their last values, and
    // the next real side switches the object on again.
    if (myAff == InvasionSide::None) {
        object().SetActive(false);
        return;
    }
    object().SetActive(true);
    SetAffiliationText(myAff);
    SetAffGraph(targetForceSetting);
}

void InvMyAffiliation::SetAffiliationText(InvasionSide myAff) {
    // Stays null for any side other than Human or Drevan, so the base image then loses its sprite
    // along with the text, rather than keeping that of an earlier side.
    std::shared_ptr<Sprite> base;
    switch (myAff) {
    case InvasionSide::Human:
        affiliationValueText->SetText(Localize("HO_INV_COM_15"));
        base = humanSprite;
        break;
    case InvasionSide::Drevan:
        affiliationValueText->SetText(Localize("HO_INV_COM_14"));
        base = drevanSprite;
        break;
    default: affiliationValueText->SetText(""); break;
    }
    if (affiliationBaseImage) {
        affiliationBaseImage->SetSprite(std::move(base));
    }
}

void InvMyAffiliation::SetAffGraph(const ForceSetting* targetForceSetting) {
    // With no setting, graphic or address for the symbol, the picture stays as it is.
    if (!targetForceSetting || !affiliationGrapgic || targetForceSetting->symbolUrl.empty()) {
        return;
    }
    // The texture may arrive later, so the callback holds the graphic rather than the panel and
    // tests it on arrival. On failure nothing happens and the previous picture remains.
    LoaderHub().PutImageFromUrl(
        targetForceSetting->symbolUrl,
        [graphic = affiliationGrapgic](std::shared_ptr<Texture> texture) {
            if (graphic) {
                graphic->SetTexture(std::move(texture));
            }
        },
        [] {});
}

void PreparationObj::OnBegin() {
    titleText->SetText(Localize("HO_INV_JOI_10"));
}

void PreparationObj::SetDate(const std::string& dateText) {
    valueText->SetText(dateText);
}

// Switches the two texts and not the object, so anything else on the panel stays visible.
void PreparationObj::SetTextEnable(bool enable) {
    titleText->SetEnabled(enable);
    valueText->SetEnabled(enable);
}

void AllWardStatus::OnBegin() {
    gauge->SetSymbol(AffiliationGauge::SymbolCharaPos::None);
    if (SharedInvasion()) {
        gauge->Initialize(SideSettings(), kAllWardSymbolSize);
    }
    // The time's title and value are hidden through their objects. OnFrame goes on writing the
    // value, so it is current if something shows it again.
    updateTimeTitleText->object().SetActive(false);
    updateTimeText->object().SetActive(false);
}

void AllWardStatus::Initialize(const InvasionWarStatus& warstatusinfo, Callback<void()> update,
                               Callback<void()> specialEffect) {
    warStatus = warstatusinfo;
    updateCallback = std::move(update);
    specialEffectCallback = std::move(specialEffect);
}

void AllWardStatus::SetUpdateAllWard(const WardData& ward) {
    // Set again at each update, so the symbols stay off whatever the gauge showed before.
    gauge->SetSymbol(AffiliationGauge::SymbolCharaPos::None);
    gauge->SetPoint(ward);
    // The empty suffix leaves the figures bare, as in the points view of InvAllStatus.
    gauge->SetDisp("");
}

void AllWardStatus::OnFrame() {
    updateTimeText->SetText(warStatus.GetRemainingTime());
}

// Plays no click sound here, unlike InvAllStatus::OnClickUpdate.
void AllWardStatus::OnClickUpdate() {
    const auto update = updateCallback;
    update();
}

void AllWardStatus::OnClickSpecialEffect() {
    const auto specialEffect = specialEffectCallback;
    specialEffect();
}

} // namespace drevan
