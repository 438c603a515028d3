/*
 * Holds what both kinds of deck share: looking up a character id, taking out a unit by its noted
 * place, and reading and writing that note, which a unit keeps per deck.
 */
#include "units/party/party_data_base.h"

#include "units/params/chara_param_base.h"

namespace drevan {

int PartyDataBase::GetUnitCharaID(PartyPosType posType, SupportPosType supportType) const {
    const auto unit = GetUnitBase(posType, supportType);
    return unit ? unit->charaId() : 0;
}

bool PartyDataBase::DeleteLeaderUnit(const CharaParamBase& unit, PartyPosType posType) {
    if (!IsEditUnit(unit)) {
        return false;
    }
    // With posType None the note is taken as a place. Otherwise it is taken as a support slot: a
    // note of 2 with place 3 empties slot 2 of legion 3.
    const int recorded = RecordedPosition(*unit.unitInfo);
    if (posType == PartyPosType::None) {
        DeleteUnit(PartyPosType(recorded));
    } else {
        DeleteUnit(posType, SupportPosType(recorded));
    }
    return true;
}

int PartyDataBase::RecordedPosition(const PlayerUnitInfo& unit) const {
    const std::vector<int>& places = IsBattleParty() ? unit.posInParty : unit.posInAreaFightParty;
    // Deck 3 reads entry 2; a list too short for the deck gives 0.
    return partyNo >= 1 && partyNo <= std::ssize(places) ? places[partyNo - 1] : 0;
}

void PartyDataBase::RecordPosition(PlayerUnitInfo& unit, int position) const {
    std::vector<int>& places = IsBattleParty() ? unit.posInParty : unit.posInAreaFightParty;
    const int decks = IsBattleParty() ? PlayerUnitInfo::MaxPartyCount : PlayerUnitInfo::MaxAreaFightPartyCount;
    if (std::ssize(places) < decks) {
        places.resize(decks);
    }
    if (partyNo >= 1 && partyNo <= decks) {
        places[partyNo - 1] = position;
    }
}

} // namespace drevan
