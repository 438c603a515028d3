#pragma once

#include "units/attachments/attachment_info.h"
#include "units/attachments/attachment_records.h"
#include "units/master/status_upper_info.h"
#include "units/master/unit_info.h"

namespace drevan {

class MasterDataHolder;
struct AbilityInfo;

/// An attachment as units, lists and dialogs see it: its row, what that grants, and where the copy sits.
class AttachmentData {
public:
    NESTED_ENUM(SlotType, Ability = 1, StatusUpper);

    /// The row is null for an unknown id; such an attachment grants nothing. What it grants is found in `masters`.
    AttachmentData(std::shared_ptr<const AttachmentInfo> info, const MasterDataHolder& masters, int setCount = 0);
    /// The same with the game's tables.
    explicit AttachmentData(std::shared_ptr<const AttachmentInfo> info, int setCount = 0);
    explicit AttachmentData(const UnitInfo::PlayerUnitAttachmentData& slot);
    explicit AttachmentData(const userAttachmentData& owned);

    /// Fills `attachmentData` for any id known to `masters`, and answers whether it grants an ability.
    static bool TryGetAttachmentData(int64_t attachmentId, std::shared_ptr<AttachmentData>& attachmentData,
                                     const MasterDataHolder& masters);
    /// The same with the game's tables.
    static bool TryGetAttachmentData(int64_t attachmentId, std::shared_ptr<AttachmentData>& attachmentData);

    std::shared_ptr<const AttachmentInfo> attachmentInfo;
    std::shared_ptr<const AbilityInfo> abilityInfo;
    std::shared_ptr<const StatusUpperInfo> statusUpperInfo;
    /// The serial of an owned copy.
    int64_t no = 0;
    int slotId = 0;
    /// How many copies are stacked in the slot.
    int setCount = 0;
    int getUtcTime = 0;
    bool isFixed = false;
    SlotType slotType{};
    /// Known in the picture book.
    bool isView = false;

    /// 0 without a row.
    int attachmentId() const { return attachmentInfo ? attachmentInfo->id : 0; }
    bool isAbility() const { return abilityInfo != nullptr; }
    /// The area-fight formation that its ability grants, or 0.
    int FormationId() const;
    bool isStatusUpper() const { return statusUpperInfo != nullptr; }
    bool favorite() const { return false; }
    int TotalCost() const;
    /// The first bonus above 0, times the copies.
    int GetGrowthValue() const;
    /// Gives it an ability record of its own.
    void AbilityClone();
};

} // namespace drevan
