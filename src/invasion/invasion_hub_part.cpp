/*
 * Creates the shared invasion model and answers the shell's requests from it: the event's id, the
 * marking of ordered units, the facts a battle needs, the popup opened after a guide. The parts
 * here reach it through InvasionHub(), so they work on one state.
 */
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_records.h"
#include "invasion/model/invasion_info.h"
#include "shell/shared_objects.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_guides.h"
#include "shell/shared_objects_invasion.h"
#include "ui/guides/description_popups.h"
#include "units/special_effects/special_effect_view_manager.h"

namespace drevan {

InvasionHubPart::InvasionHubPart()
    : invasionInfo(std::make_shared<InvasionInfo>()), specialEffectData(std::make_shared<SpecialEffectViewManager>()) {}

int InvasionHubPart::InvasionId() const {
    return invasionInfo->GetInvasionId();
}

void InvasionHubPart::MarkOrderedUnits() {
    invasionInfo->RegistOrderStatus();
}

// The ward number is the model's selection at the moment of the call, so that selection must still
// be the ward that `res` belongs to.
void BattleStartHubPart::ApplyInvasionEffectBattle(const Response_invasion_sneak& res) {
    const InvasionInfo& invasion = *InvasionHub().invasionInfo;
    BattleHub().battleInfo->SetInvasionEffects(invasion.GetInvasionId(), invasion.GetSelectedWardNumber(), res);
}

void GuideHubPart::RecallDescriptionPopups(TransitMode transitMode) {
    DescriptionPopups::Instance().PlayDescriptionDisplayEvent(
        transitMode, Hub().Bind([] { InvasionHub().invasionInfo->OpenPopup(); }));
}

} // namespace drevan
