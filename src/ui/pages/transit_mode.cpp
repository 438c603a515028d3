/*
 * Builds the one table that holds the names and values of the transit modes. The lists of the
 * blocks are expanded here as text, so a mode added to a block's list gets its name here with no
 * further edit. `ModeNamesOf` owns the table, `DescribeEnum` hands out its source, and
 * `TransitModeName` adds the modes that features declare outside the blocks.
 */
#include "ui/pages/transit_mode.h"

#include "engine/core/enum.h"
#include "ui/pages/mode_names.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/modes/menu.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/modes/present_box.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/modes/raid_boss.h"
#include "ui/pages/modes/result.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/modes/story.h"
#include "ui/pages/modes/title.h"

namespace drevan {

/// "Name = value, " for each mode of a block.
#define TRANSIT_MODE_TEXT(name, value) #name " = " #value ", "

// The argument's value is ignored; its type picks the overload. The literals join into one string,
// to which an entry `MODE(A, 7)` adds "A = 7, ".
ModeNames& ModeNamesOf(TransitMode) {
    // clang-format off
    static constexpr const char* kEnumerators = "Transit_None = -1, "
        TRANSIT_MODES_TITLE(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_HOME(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_QUEST(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_INVASION(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_INVASION_LIST(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_DISPATCH(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_AREA_FIGHT(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_PARTY(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_FRIEND(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_GACHA(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_SHOP(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_PVP(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_PRESENT_BOX(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_MENU(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_RESULT(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_RAID_BOSS(TRANSIT_MODE_TEXT)
        TRANSIT_MODES_STORY(TRANSIT_MODE_TEXT)
        ;
    // clang-format on
    static ModeNames names("TransitMode", kEnumerators);
    // Built on the first call, so a `TransitModeName` constructed during start-up finds the
    // blocks' names in place, whatever order the source files are initialised in.
    return names;
}

EnumSource DescribeEnum(TransitMode mode) {
    return ModeNamesOf(mode).Source();
}

TransitModeName::TransitModeName(const char* name, TransitMode mode) {
    ModeNamesOf(mode).Add(name, static_cast<int>(mode));
}

#undef TRANSIT_MODE_TEXT

} // namespace drevan
