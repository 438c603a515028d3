#pragma once

#include <memory>
#include <vector>

namespace drevan {

enum class PartyMode;
class CharaParam;
class GachaItem;
class GashaPickup;
class PartyData;
class PlayerUnitInfo;
class QuestData;

/// Parties, the selection of units and quests (party/party_hub_part.cpp; a gacha's units, gacha/gacha_hub_part.cpp). A
/// part of the hub: see `PartyHub()`.
class PartyHubPart {
public:
    /// The party's number, counted from 1.
    int GetPartyIndex(PartyMode mode);
    /// `index` counts from 0.
    void SavePartyIndex(PartyMode mode, int index);
    bool CheckPartyIndex(PartyMode mode, int index) { return GetPartyIndex(mode) == index + 1; }
    std::shared_ptr<PartyData> GetPartyData() const;
    std::vector<std::shared_ptr<CharaParam>> GetPartyCharaParam() const;

    /// The units whose portraits the next on-demand download fetches.
    const std::vector<std::shared_ptr<CharaParam>>& GetSelectedCharacter() const { return selectedCharacters; }
    void ClearSelectedCharacter() { selectedCharacters.clear(); }
    void AddSelectedCharacter(std::shared_ptr<CharaParam> cp) { selectedCharacters.push_back(std::move(cp)); }
    void AddSelectedCharacter(const std::vector<std::shared_ptr<CharaParam>>& list);
    void SetSelectedCharacter(std::shared_ptr<CharaParam> cp) { selectedCharacters = {std::move(cp)}; }
    void SetSelectedCharacter(const std::vector<GashaPickup>& pickups);
    void SetSelectedCharacter(const std::vector<GachaItem>& items);
    void SetSelectedCharacter(const std::vector<std::shared_ptr<PlayerUnitInfo>>& units);

    bool IsOpenQuest(const QuestData& questData) const;

private:
    std::vector<std::shared_ptr<CharaParam>> selectedCharacters;
};

/// The hub as `PartyHubPart`: include this header alone where a file needs no more of the hub.
PartyHubPart& PartyHub();

} // namespace drevan
