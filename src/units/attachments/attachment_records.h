#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// An owned attachment, as the server tells it.
struct userAttachmentData {
    int64_t no = 0;
    int attachmentId = 0;
    int getUtcTime = 0;
    RECORD(userAttachmentData);
};

/// One change to a slot of a unit, as the server is told it.
struct ChangeAttachmentSlot {
    // The values of `attachmentMode`.
    static constexpr int Overwrite = 1;
    static constexpr int Add = 2;
    static constexpr int Release = 3;

    int slotType = 0;
    int slotNo = 0;
    int attachmentMode = 0;
    std::vector<int64_t> attachmentNo;
    RECORD(ChangeAttachmentSlot);
};

} // namespace drevan
