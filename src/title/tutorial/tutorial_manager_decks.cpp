#include "title/tutorial/tutorial_calls.h"
#include "title/tutorial/tutorial_manager.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"

namespace drevan {

std::vector<std::shared_ptr<PlayerUnitInfo>> TutorialManager::tutorialUnitInfos() const {
    if (!_progress) {
        return {};
    }
    const auto found = std::ranges::find(_progress->deck, _tutorialID, &TutorialPartyInfo::step);
    return found == _progress->deck.end() ? decltype(found->deck)() : found->deck;
}

std::vector<std::shared_ptr<CharaParam>> TutorialManager::GetTutorialCharaParam() const {
    // The server lists each front unit with the one behind it.
    constexpr std::array kPlaces{0, 3, 1, 4, 2, 5};
    const auto deck = tutorialUnitInfos();
    std::vector<std::shared_ptr<CharaParam>> units(deck.empty() ? 0 : kPlaces.size());
    for (size_t i = 0; i < std::min(deck.size(), kPlaces.size()); ++i) {
        if (deck[i] && deck[i]->no > 0) {
            // The decks are as the login found them: a unit the player holds is taken as the server has it since,
            // so that the second battle starts at the levels that the first one gave.
            const auto held = Player().GetUnitInfo(deck[i]->no);
            units[kPlaces[i]] = std::make_shared<CharaParam>(held ? held : deck[i]);
        }
    }
    return units;
}

std::vector<std::shared_ptr<PartyData>> TutorialManager::GetTutorialPartyData() const {
    const auto units = GetTutorialCharaParam();
    std::vector<std::shared_ptr<PartyData>> parties;
    for (int partyNo = 1; partyNo <= 2 && !units.empty(); ++partyNo) {
        PartyData& party = *parties.emplace_back(std::make_shared<PartyData>(true));
        party.partyNo = partyNo;
        party.isCurrent = partyNo == 1;
        std::ranges::copy(units, party.units.begin());
    }
    return parties;
}

} // namespace drevan
