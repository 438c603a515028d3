#include "invasion/top/sub_top_panels.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/affiliation_gauge.h"
#include "shell/shared_objects.h"

namespace drevan {

SCHEMA(InvAllStatus, FIELDS(changeTitleText, gauge, pointValueText, rankValueText),
       HANDLERS(OnClickUpdate, OnClickChange));
SCHEMA(InvMenuInfo, FIELDS(periodValueText, bonusValueText));
SCHEMA(InvMyAffiliation, FIELDS(affiliationValueText),
       OPTIONAL_FIELDS(drevanSprite, humanSprite, affiliationGrapgic, affiliationBaseImage));

void InvAllStatus::OnCreate() {
    if (Hub().invasionInfo) {
        std::vector<ForceSetting> settings;
        for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
            if (const ForceSetting* setting = Hub().invasionInfo->GetTargetForceSetting(side)) {
                settings.push_back(*setting);
            }
        }
        gauge->Initialize(settings, AffiliationGauge::MenuSymbolSize);
    }
}

void InvAllStatus::Initialize(Callback<void()> updateInv, Callback<void()> change) {
    updateInvCallback = std::move(updateInv);
    changeGaugeCallback = std::move(change);
}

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
    rankValueText->SetText(Localize("HO_RNK_22", rank));
}

void InvAllStatus::OnClickUpdate() {
    Sound().PlaySeOk();
    if (updateInvCallback) {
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
    const bool preparing = Hub().invasionInfo && Hub().invasionInfo->IsPreparation();
    bonusValueText->SetText(preparing ? "-" : std::to_string(bonusLevel));
}

void InvMenuInfo::OnFrame() {
    if (!hasSchedule || (Hub().invasionInfo && Hub().invasionInfo->IsPreparation())) {
        periodValueText->SetText("-");
        return;
    }
    periodValueText->SetText(InvasionInfo::GetConvertedRemainingTime(targetSchedule.expireTime, false, false));
}

void InvMyAffiliation::SetData(InvasionSide myAff, const ForceSetting* targetForceSetting) {
    if (myAff == InvasionSide::None) {
        object().SetActive(false);
        return;
    }
    object().SetActive(true);
    switch (myAff) {
    case InvasionSide::Human:
        affiliationValueText->SetText(Localize("HO_INV_COM_15"));
        if (affiliationBaseImage) {
            affiliationBaseImage->SetSprite(humanSprite);
        }
        break;
    case InvasionSide::Drevan:
        affiliationValueText->SetText(Localize("HO_INV_COM_14"));
        if (affiliationBaseImage) {
            affiliationBaseImage->SetSprite(drevanSprite);
        }
        break;
    default:
        affiliationValueText->SetText("");
        if (affiliationBaseImage) {
            affiliationBaseImage->SetSprite(nullptr);
        }
        break;
    }
    if (targetForceSetting && affiliationGrapgic && !targetForceSetting->symbolUrl.empty()) {
        Hub().PutImageFromUrl(
            targetForceSetting->symbolUrl,
            [graphic = affiliationGrapgic](std::shared_ptr<Texture> texture) {
                if (graphic) {
                    graphic->SetTexture(std::move(texture));
                }
            },
            [] {});
    }
}

} // namespace drevan
