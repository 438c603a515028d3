#pragma once

#include "engine/core/schema.h"
#include "units/enums/party_pos_type.h"

namespace drevan {

/// An enemy, or one of its parts, that has fallen in the present wave. The battle snapshot keeps the list.
struct CharaPosTypeInfo {
    PartyPosType postype = PartyPosType::None;
    /// -1 is the whole unit.
    int bodyIndex = -1;

    RECORD(CharaPosTypeInfo);
};

} // namespace drevan
