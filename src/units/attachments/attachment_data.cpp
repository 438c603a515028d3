/*
 * Joins an attachment's row to the ability or status bonus it grants, and works out cost, bonus
 * and formation from that. Every constructor ends in the first one, which does the lookup; the
 * others choose the tables and then fill in the fields of a slot or an owned copy.
 */
#include "units/attachments/attachment_data.h"

#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"

namespace drevan {

AttachmentData::AttachmentData(std::shared_ptr<const AttachmentInfo> info, const MasterDataHolder& masters,
                               int setCount)
    : attachmentInfo(std::move(info)), setCount(setCount) {
    // The row's `param` is an id in one of two tables, so at most one of the two pointers gets
    // set.
    if (attachmentInfo && attachmentInfo->IsAbility()) {
        abilityInfo = masters.GetAbilityInfo(attachmentInfo->param);
    } else if (attachmentInfo && attachmentInfo->IsStatusUpper()) {
        statusUpperInfo = masters.GetStatusUpperInfo(attachmentInfo->param);
    }
}

AttachmentData::AttachmentData(std::shared_ptr<const AttachmentInfo> info, int setCount)
    : AttachmentData(std::move(info), MasterData(), setCount) {}

AttachmentData::AttachmentData(const UnitInfo::PlayerUnitAttachmentData& slot)
    : AttachmentData(MasterData().GetAttachmentInfo(slot.attachmentId), slot.setCount) {
    slotId = slot.slotNo;
    isFixed = slot.isFixed > 0;
    slotType = SlotType(slot.slotType);
}

AttachmentData::AttachmentData(const userAttachmentData& owned)
    : AttachmentData(MasterData().GetAttachmentInfo(owned.attachmentId), 1) {
    no = owned.no;
    getUtcTime = owned.getUtcTime;
}

bool AttachmentData::TryGetAttachmentData(int64_t attachmentId, std::shared_ptr<AttachmentData>& attachmentData,
                                          const MasterDataHolder& masters) {
    // The output is overwritten on failure too: an id of 0 or less, or an unknown one, leaves
    // null. A status attachment is filled in yet answers false.
    const auto info = attachmentId > 0 ? masters.GetAttachmentInfo(attachmentId) : nullptr;
    attachmentData = info ? std::make_shared<AttachmentData>(info, masters) : nullptr;
    return attachmentData && attachmentData->isAbility();
}

bool AttachmentData::TryGetAttachmentData(int64_t attachmentId, std::shared_ptr<AttachmentData>& attachmentData) {
    return TryGetAttachmentData(attachmentId, attachmentData, MasterData());
}

int AttachmentData::TotalCost() const {
    if (isAbility()) {
        return attachmentInfo->cost;
    }
    // An ability costs the same however many are stacked, but a status bonus is paid per copy,
    // with a count of 0 taken as 1: cost 3 gives 3 for no count and 6 for two copies.
    return isStatusUpper() ? attachmentInfo->cost * std::max(setCount, 1) : 0;
}

int AttachmentData::GetGrowthValue() const {
    if (const auto& row = statusUpperInfo) {
        // The order decides which bonus counts: hp 0, attack 5 and break 3 with two copies give
        // 10.
        for (const int bonus : {row->hp, row->attack, row->breakPower, row->bent}) {
            if (bonus > 0) {
                return bonus * std::max(setCount, 1);
            }
        }
    }
    return 0;
}

void AttachmentData::AbilityClone() {
    if (abilityInfo) {
        abilityInfo = abilityInfo->Clone<AbilityInfo>();
    }
}

int AttachmentData::FormationId() const {
    const auto* formation =
        abilityInfo && abilityInfo->IsFormation() ? abilityInfo->parameters.formationInfo() : nullptr;
    return formation ? formation->GetFormationId() : 0;
}

} // namespace drevan
