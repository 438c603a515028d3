#pragma once

#include "engine/core/enum.h"

namespace drevan {

ENUM(DialogSizeType, S, M, L, GDPR, Max);
/// What a dialog passes, as an int, to its click callback.
ENUM(ClickType, Yes, No, Close, Max);

constexpr bool operator==(int button, ClickType type) {
    return button == int(type);
}

} // namespace drevan
