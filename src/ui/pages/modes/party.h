#pragma once

#include "ui/pages/transit_mode.h"

/// The party scene's pages: editing, growth, equipment, lists and the lab.
// clang-format off
#define TRANSIT_MODES_PARTY(MODE)             \
    MODE(Party_PartyEditTop, 200)             \
    MODE(Party_PartyManager, 201)             \
    MODE(Party_UnitList, 202)                 \
    MODE(Party_PartyUnitCatalog, 203)         \
    MODE(Party_PartySelect, 204)              \
    MODE(Party_PartyBuildup, 205)             \
    MODE(Party_PartyBuildupItemSelect, 206)   \
    MODE(Party_PartyBuildupSelect, 207)       \
    MODE(Party_PartyBuildupTop, 208)          \
    MODE(Party_EquipBuildup, 209)             \
    MODE(Party_EquipBuildupSelectDialog, 210) \
    MODE(Party_PartySetAttachmentSelect, 211) \
    MODE(Party_PartyEquipment, 212)           \
    MODE(Party_PartySellUnit, 213)            \
    MODE(Party_PartyFrameRelease, 214)        \
    MODE(Party_SetAttachment, 215)            \
    MODE(Party_StatusBuildup, 216)            \
    MODE(Party_PartyAttachmentList, 217)      \
    MODE(Party_ItemCatalogList, 218)          \
    MODE(Party_ItemCatalogListDialog, 219)    \
    MODE(Party_CatalogList, 220)              \
    MODE(Party_PartyPictureBook, 221)         \
    MODE(Party_Labo, 222)                     \
    MODE(Party_LaboItems, 223)                \
    MODE(Party_LaboItemDialog, 224)           \
    MODE(Party_LaboResultDialog, 225)         \
    MODE(Party_AreaFightParty, 226)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_PARTY);
