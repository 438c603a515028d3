#pragma once

#include "engine/core/enum.h"
#include "ui/pages/mode_names.h"

namespace drevan {

// clang-format off
#define TOP_SCENE_MODES_DECLARED \
    HomeTop, StoryTop, PartyEditTop, GashaTop, ShopTop, Max, FriendTop = 10, Epilogue, InvasionStartTop = 100
// clang-format on

/// A top area of the home scene. These are the game's first areas (`Max` is none); an area that a feature adds names
/// its own value with `DECLARE_TOP_SCENE_MODE` in its header, so that a value is any number that no area takes.
/// `Epilogue` and `InvasionStartTop` are only ever asked for at the scene's start.
enum class TopSceneMode : int { TOP_SCENE_MODES_DECLARED };

/// The names of the declared values and of those that features add, for logs and records.
ModeNames& ModeNamesOf(TopSceneMode);
inline EnumSource DescribeEnum(TopSceneMode mode) {
    return ModeNamesOf(mode).Source();
}

/// Names a top area's value where its feature declares it; a number or name taken twice stops the game as it starts.
struct TopSceneModeName {
    TopSceneModeName(const char* name, TopSceneMode mode) { ModeNamesOf(mode).Add(name, static_cast<int>(mode)); }
};

/// What the quest hub is showing.
ENUM(QuestMode, Top, Story, Event, PartySelect = 4, UnitCatalog, PvP, PvPAreaSelect, PvPEnemyPlayerSelect,
     PvPRestraintMenu, PvPRescueMenu, PvPRescueList, Achievement, RaidBoss, InvasionTop, AreaFightTop,
     AreaFightPartySelect, Max);

} // namespace drevan

/// A feature's own top area, `top_scene::NAME`, in its header: `DECLARE_TOP_SCENE_MODE(JournalTop, 20);`
#define DECLARE_TOP_SCENE_MODE(name, value)                                                                            \
    namespace drevan::top_scene {                                                                                      \
    inline constexpr ::drevan::TopSceneMode name{value};                                                               \
    inline const ::drevan::TopSceneModeName name##Named{#name, name};                                                  \
    }                                                                                                                  \
    static_assert(true)
