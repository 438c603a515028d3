#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// The family of a figure's skeleton.
ENUM(BaseModelType, Boy = 1, Girl, Man, Woman, Child, Muscular);
ENUM(ModelSizeType, None, Small, Medium, Large, EXLarge);
/// Whether a weapon shows. With `MSOperation` the motion script decides.
ENUM(EquipVisibleType, NonDisplay, Display, MSOperation);

} // namespace drevan
