/*
 * Keeps the party number last used in each mode and gives out the party and units for battle.
 * Numbers are stored in the save slot counting from 1, while SavePartyIndex takes an index
 * counting from 0. Modes without a stored number follow the player's current deck. The party comes
 * from the tutorial when it lends one, and otherwise from the player's decks.
 */
#include "battle/flow/battle_info.h"
#include "data/run/tutorial_state.h"
#include "data/save/save_data.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_parties.h"
#include "story/quests/quest_utill.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"
#include "units/party/tutorial_parties.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

/// Where the slot keeps the number of the party last used in that mode; null for a mode that follows the server.
int* StoredPartyNo(PartyMode mode) {
    SlotData& slot = SaveData::Get().slotData;
    // Selecting and editing share one number within a mode family, so a party chosen while editing
    // is also the one offered for selection.
    switch (mode) {
    case PartyMode::QuestSelect: return &slot._partyStoryNo;
    case PartyMode::PvPSelect:
    case PartyMode::PvPEdit:
    case PartyMode::PvPSceneEdit: return &slot._partyPvPNo;
    case PartyMode::RaidSceneEdit:
    case PartyMode::RaidSelect: return &slot._partyRaidNo;
    case PartyMode::EventSelect: return &slot._partyEventNo;
    case PartyMode::AreaFightSelect:
    case PartyMode::AreaFightEdit: return &slot._partyAreaFightNo;
    default: return nullptr;
    }
}

} // namespace

int PartyHubPart::GetPartyIndex(PartyMode mode) {
    const UserData& user = Player().userData;
    // 0 marks a slot not filled yet, as stored numbers start at 1. Reading then writes the save:
    // with current deck 3, index 2 is passed on and stored as 3.
    if (SaveData::Get().GetStoryPartyIndex() == 0) {
        for (const auto each :
             {PartyMode::QuestSelect, PartyMode::EventSelect, PartyMode::PvPSelect, PartyMode::RaidSelect}) {
            SavePartyIndex(each, user.currentDeckNo - 1);
        }
        SavePartyIndex(PartyMode::AreaFightSelect, user.currentAreaFightDeckNo - 1);
    }
    // Checked by itself, for a slot that has its story number but no area fight number yet.
    if (SaveData::Get().GetAreaFightPartyIndex() == 0) {
        SavePartyIndex(PartyMode::AreaFightSelect, user.currentAreaFightDeckNo - 1);
    }
    const int* stored = StoredPartyNo(mode);
    // Returns a number counting from 1, so a caller must subtract 1 before using it as an index or
    // passing it to SavePartyIndex.
    return stored ? *stored : user.currentDeckNo;
}

void PartyHubPart::SavePartyIndex(PartyMode mode, int index) {
    // A mode with no stored number is ignored, and the slot is not saved.
    if (int* stored = StoredPartyNo(mode)) {
        *stored = index + 1;
        SaveData::Get().SaveSlot();
    }
}

std::shared_ptr<PartyData> PartyHubPart::GetPartyData() const {
    if (IsTutorialUser()) {
        // An empty tutorial list falls through to the player's own decks.
        if (const auto lent = TutorialParties::Instance().GetTutorialPartyData(); !lent.empty()) {
            return lent.front();
        }
    }
    const auto& decks = Player().PartyDatas;
    // The cast turns a negative index into a huge one, so this single comparison rejects both ends
    // and gives null.
    return size_t(BattleHub().battleInfo->partyIndex) < decks.size() ? decks[BattleHub().battleInfo->partyIndex]
                                                                     : nullptr;
}

std::vector<std::shared_ptr<CharaParam>> PartyHubPart::GetPartyCharaParam() const {
    const auto party = GetPartyData();
    if (!party) {
        return {};
    }
    const auto units = party->getPartyClone();
    return {units.begin(), units.end()};
}

void PartyHubPart::AddSelectedCharacter(const std::vector<std::shared_ptr<CharaParam>>& list) {
    selectedCharacters.insert(selectedCharacters.end(), list.begin(), list.end());
}

void PartyHubPart::SetSelectedCharacter(const std::vector<std::shared_ptr<PlayerUnitInfo>>& units) {
    // Replaces the selection, whereas AddSelectedCharacter alone appends to it.
    ClearSelectedCharacter();
    for (const auto& unit : units) {
        AddSelectedCharacter(std::make_shared<CharaParam>(unit));
    }
}

bool PartyHubPart::IsOpenQuest(const QuestData& questData) const {
    const int now = TimeManager::GetNowUtcTime();
    return QuestUtill::GetEventExpireTime(questData, now) > TimeManager::CalcTimeDifference(now);
}

} // namespace drevan
