/*
 * Fills one side of a battle with its members. The AI side shares the enemies of one wave of the
 * quest. A user side first gathers owned records into a `Lineup`, indexed by place, from the
 * player's deck or the PvP opponent's, with the developer party as the fallback. Each record found
 * there then becomes a new `CharaParam`, so the battle does not work on the deck's own objects.
 * `Initialize` appends to `partyMember`, so it expects a party that is still empty.
 */
#include "battle/flow/party.h"

#include "battle/flow/battle_info.h"
#include "battle/flow/pvp_battle_link.h"
#include "battle/rules/quest_param.h"
#include "engine/archives/resources.h"
#include "engine/core/log.h"
#include "shell/shared_objects_parties.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/party/debug_party_param.h"
#include "units/party/party_data.h"

namespace drevan {

namespace {

/// The owned records of a deck, in the order of `kPartyPositions`; null for an empty place.
using Lineup = std::array<PlayerUnitInfo::Ptr, PartyData::MaxPartyUnitNum>;

// A deck of any size but the party's counts as none. Entries go by their own position, not by
// their index in the deck: one whose position converts to 2 lands in slot 1.
std::optional<Lineup> OpponentLineup() {
    const PvPBattleLink* pvp = PvPBattleLink::Get();
    if (!pvp) {
        return std::nullopt;
    }
    const auto& deck = pvp->OpponentDeck();
    if (deck.size() != PartyData::MaxPartyUnitNum) {
        return std::nullopt;
    }
    Lineup lineup;
    for (const auto& entry : deck) {
        if (entry && IsActivePos(entry->positionId)) {
            lineup[int(FromServerPosition(entry->positionId)) - 1] = std::make_shared<PlayerUnitInfo>(*entry);
        }
    }
    return lineup;
}

std::optional<Lineup> OwnLineup() {
    const auto deck = PartyHub().GetPartyData();
    if (!deck) {
        return std::nullopt;
    }
    Lineup lineup;
    // An empty place stays in the lineup as null, so that the index still tells the position.
    std::ranges::transform(deck->units, lineup.begin(),
                           [](const auto& unit) { return unit ? unit->unitInfo : nullptr; });
    return lineup;
}

Lineup DeveloperLineup() {
    const auto asset = Resources::Load<DebugPartyParam>(Party::debugPartyParamsResourcePath);
    if (!asset) {
        throw Fault("there is no deck, and no developer party");
    }
    Lineup lineup;
    for (size_t i = 0; i < lineup.size(); ++i) {
        // Slots past the end of the asset's list repeat its second entry: with 3 entries, slot 3
        // takes entry 1. The list therefore needs at least two entries, or `at` throws.
        const DebugPartyUnit& entry = asset->partyInfo.at(i < asset->partyInfo.size() ? i : 1);
        lineup[i] = PlayerUnitInfo::CreatePreviewUnit(entry.unitID, entry.unitLevel, MasterData());
        lineup[i]->equipLevel = entry.equipLevel;
        lineup[i]->resonanceCount = entry.equipResonance * UnitInfo::ResonanceDigit;
    }
    return lineup;
}

/// The invasion's event that a quest of this kind is fought in, whose special effects its units bear.
EventCategory EventCategoryOf(QuestType type) {
    switch (type) {
    case QuestType::Event: return EventCategory::QuestEvent;
    case QuestType::PvP: return EventCategory::PvPEvent;
    case QuestType::Raid: return EventCategory::RaidEvent;
    default: return EventCategory::Disable;
    }
}

CharaParam::Ptr WithSpecialEffect(const PlayerUnitInfo::Ptr& owned, const BattleInfo& battle) {
    return std::make_shared<CharaParam>(owned, EventCategoryOf(battle.questCategory),
                                        battle.invasionBattleInfo.wardNumber);
}

} // namespace

Party& Party::Initialize(PlayerType playerType, const QuestParam* mission, int sessionIndex, bool isPvPEnemy) {
    if (playerType == PlayerType::AI) {
        if (!mission) {
            throw Fault("the enemies of a quest need its parameters");
        }
        // Null enemies are dropped, so an enemy's index in `partyMember` can be lower than in the
        // wave. `at` throws for a wave that the quest lacks.
        std::ranges::copy_if(mission->sessionInfos.at(sessionIndex).enemyInfos, std::back_inserter(partyMember),
                             [](const auto& enemy) { return enemy != nullptr; });
        return *this;
    }

    const BattleInfo& battle = CurrentBattle();
    const std::optional<Lineup> deck = isPvPEnemy ? OpponentLineup() : OwnLineup();
    const Lineup lineup = deck ? *deck : DeveloperLineup();
    for (const PartyPosType position : kPartyPositions) {
        // Positions start at 1 and slots at 0. A place without a unit adds no member, hence
        // `posType` and not the index tells where a member stands.
        if (const auto& owned = lineup[int(position) - 1]) {
            // `deck` is empty for the developer party, which like the units of a story battle gets
            // no special effect.
            const auto member =
                deck && !battle.IsStory() ? WithSpecialEffect(owned, battle) : std::make_shared<CharaParam>(owned);
            member->CreateDispBonus();
            member->posType = position;
            partyMember.push_back(member);
        }
    }
    return *this;
}

} // namespace drevan
