#pragma once

#include "ui/pages/transit_mode.h"

namespace drevan {

/// Shows `page` of a top area that stands on the city alone, without the picture that the quest hub lays over it:
/// the gacha's and the shop's. False, and nothing shown, without a page host.
bool ShowOnTheCity(TransitMode page);

} // namespace drevan
