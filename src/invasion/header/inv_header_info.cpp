/*
 * Fills the invasion header's panel with the remaining period, a ward count and a bonus. The
 * period is recomputed every frame from the schedule last given, whereas the count, the bonus and
 * the side images change when their setters are called. During the preparation all three values
 * read "-".
 */
#include "invasion/header/inv_header_info.h"

#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "ui/widgets/text_initial_upper.h"

namespace drevan {

SCHEMA(InvHeaderInfo,
       FIELDS(preparationSprite, drevanSprite, humanSprite, notPreparationObj, periodTitleText, periodValueText,
              periodImage, countTitleText, countValueText, countImage, bonusTitleText, bonusValueText, bonusImage));

namespace {

bool IsPreparation() {
    // The shared model may be absent, so it is tested before Invasion() is used; without it the
    // answer is false and numbers are shown.
    return SharedInvasion() && Invasion().IsPreparation();
}

} // namespace

void InvHeaderInfo::OnBegin() {
    periodTitleText->SetText(Localize("HO_INV_COM_01"));
    countTitleText->SetText(Localize("HO_INV_COM_02"));
    bonusTitleText->SetText(Localize("HO_INV_COM_03"));
}

void InvHeaderInfo::OnFrame() {
    periodValueText->SetText(PeriodText(targetSchedule, IsPreparation()));
}

std::string InvHeaderInfo::PeriodText(const std::optional<InvasionSchedule>& schedule, bool isPreparation) {
    if (!schedule || isPreparation) {
        return "-";
    }
    return InvasionInfo::GetConvertedRemainingTime(schedule->expireTime, false, false);
}

void InvHeaderInfo::SetImageState(InvasionSide affiliation) {
    // A side that is neither Human nor Drevan takes the preparation sprite.
    const std::shared_ptr<Sprite>& sprite = affiliation == InvasionSide::Human    ? humanSprite
                                            : affiliation == InvasionSide::Drevan ? drevanSprite
                                                                                  : preparationSprite;
    for (const Ref<Image>& image : {periodImage, countImage, bonusImage}) {
        image->SetSprite(sprite);
    }
}

void InvHeaderInfo::SetNotPreparationImage(bool isPreparation) {
    notPreparationObj->SetActive(isPreparation);
}

std::string InvHeaderInfo::NumberText(int value) {
    // The preparation is looked at when the value is set, so a "-" stays until the setter is
    // called again, unlike the period.
    return IsPreparation() ? "-" : std::to_string(value);
}

void InvHeaderInfo::SetCount(int count) {
    countValueText->SetText(NumberText(count));
}

void InvHeaderInfo::SetBonus(int bonus) {
    bonusValueText->SetText(NumberText(bonus));
}

} // namespace drevan
