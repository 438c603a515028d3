#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// A top area of the home scene; the first five are the footer's buttons. `Epilogue` and `InvasionStartTop` are only
/// ever asked for at the scene's start.
ENUM(TopSceneMode, HomeTop, StoryTop, PartyEditTop, GashaTop, ShopTop, Max, FriendTop = 10, Epilogue,
     InvasionStartTop = 100);

/// What the quest hub is showing.
ENUM(QuestMode, Top, Story, Event, PartySelect = 4, UnitCatalog, PvP, PvPAreaSelect, PvPEnemyPlayerSelect,
     PvPRestraintMenu, PvPRescueMenu, PvPRescueList, Achievement, RaidBoss, InvasionTop, AreaFightTop,
     AreaFightPartySelect, Max);

} // namespace drevan
