/*
 * Turns an account into the JSON that the client reads, with one function for each part of the
 * answer. PlayerDataJson puts the parts together: it starts from a copy of the empty defaults,
 * lets the registered shares add theirs, and then writes the account's own state over the result.
 * Both routes answer with that same whole. Serials of 0 stand for empty places in decks, and the
 * functions differ in whether they leave such places out.
 */
#include "sandbox/player/player_data.h"

#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"
#include "sandbox/player/goods.h"

namespace drevan::sandbox {
namespace {

/// The place of a unit as the client numbers it, front row first; 0 when it is not in the deck.
int PlaceIn(const Deck& deck, std::int64_t no) {
    // Indexed by the place in the deck: the front row is at 0, 2 and 4 and becomes 1, 2 and 3,
    // while 1, 3 and 5 become 4, 5 and 6.
    constexpr std::array kClientPlaces = {1, 4, 2, 5, 3, 6};
    const auto found = std::ranges::find(deck, no);
    return found == deck.end() ? 0 : kClientPlaces[static_cast<std::size_t>(found - deck.begin())];
}

// Positions are the plain index plus one, not the numbering of PlaceIn, and gaps stay visible:
// supporters in slots 0 and 2 are sent as 1 and 3. A place without a leader is left out together
// with its supporters.
Json LegionsJson(const AreaFightDeck& deck) {
    Json legions = Json::array();
    for (std::size_t place = 0; place < deck.leaders.size(); ++place) {
        Json supporters = Json::array();
        for (std::size_t slot = 0; slot < deck.supporters[place].size(); ++slot) {
            if (const std::int64_t no = deck.supporters[place][slot]) {
                supporters.push_back({{"unitNo", no}, {"positionId", slot + 1}});
            }
        }
        if (const std::int64_t no = deck.leaders[place]) {
            legions.push_back({{"unitNo", no}, {"positionId", place + 1}, {"supportUnits", supporters}});
        }
    }
    return legions;
}

/// The client reads all of these unchecked, whether or not a feature has anything to put in.
const Json& EmptyShares() {
    // Parsed once and shared by all calls, so a caller must copy it before adding anything.
    static const Json shares = Json::parse(R"({
        "itemEffects": [], "gachas": [], "gachaDrawToken": "", "homeBanners": [], "exchangeInfo": [], "movieFlg": [],
        "achievement": {"achieveRewardCount": 0},
        "quests": {"storyQuest": [], "eventQuest": [], "activeQuestGroupIds": []},
        "campaigns": {"quest": [], "mix": []},
        "eventMessage": {"invasion": [], "story": [], "team": [], "gacha": [], "shop": [], "shopDetailList": []},
        "gameParams": {"mix": {}, "player": {}, "shop": {}, "friend": {}},
        "labo": {}, "isAnnouncement": false, "invasionId": 0, "invasionInfo": {}
    })");
    return shares;
}

Json WholePlayerData(Call& call) {
    return PlayerDataJson(call.account());
}

const Route routes[] = {{"player/getdata", WholePlayerData}, {"player/getuserdata", WholePlayerData}};

} // namespace

Json PlayerJson(const Account& account) {
    const Json* rank = account.world().tables().Find("UserRankTable", account.rank);
    // "jewel" is the sum of free and paid stones, so "purchaseJewel" is a part of it and not an
    // addition. A rank without a row gives a "nextRankExp" of 0. The PvP deck number is the normal
    // deck's number, as the account has no separate one here.
    return {
        {"name", account.name},
        {"rank", account.rank},
        {"experience", account.experience},
        {"nextRankExp", rank ? rank->value("exp", 0) : 0},
        {"jewel", Owned(account, Category::Stone)},
        {"purchaseJewel", account.purchaseJewel},
        {"coin", account.coin},
        {"maxCrystal", kMostStones},
        {"maxMoney", kMostCoins},
        {"friendMaxNo", account.friendMaxNo},
        {"friendPoint", account.friendPoint},
        {"unitMaxNo", account.unitMaxNo},
        {"currentDeckNo", account.currentDeckNo},
        {"currentAreaFightDeckNo", account.currentAreaFightDeckNo},
        {"currentPvPDeckNo", account.currentDeckNo},
        {"leaderUnitNo", account.leaderUnitNo},
    };
}

// Each list has one entry per deck, in deck order. A unit at index 2 of the second of three decks
// gets [0, 2, 0] in "posInParty". For area fights only the leaders are searched, so a unit that
// merely supports gets 0.
Json UnitJson(const Account& account, const Unit& unit) {
    Json json = unit;
    Json& places = json["posInParty"];
    for (const Deck& deck : account.decks) {
        places.push_back(PlaceIn(deck, unit.no));
    }
    Json& legions = json["posInAreaFightParty"];
    for (const AreaFightDeck& deck : account.areaFightDecks) {
        legions.push_back(PlaceIn(deck.leaders, unit.no));
    }
    return json;
}

Json UnitsJson(const Account& account) {
    Json units = Json::array();
    for (const auto& [no, unit] : account.units) {
        units.push_back(UnitJson(account, unit));
    }
    return units;
}

Json ItemsJson(const Account& account) {
    Json items = Json::array();
    for (const auto& [id, amount] : account.items) {
        // Entries with 0 remain in the account after Spend, and the client is not told of them.
        if (amount > 0) {
            const Json& category = account.world().tables().Row("ItemTable", id).at("kind");
            items.push_back({{"itemId", id}, {"category", category}, {"amount", amount}, {"itemLevel", 0}});
        }
    }
    return items;
}

Json DecksJson(const Account& account) {
    Json decks = Json::array();
    for (const Deck& deck : account.decks) {
        // This starts as null, whose size is 0, and turns into an object with the first key. The
        // size therefore numbers the keys from "position1".
        Json serials;
        for (const std::int64_t no : deck) {
            const std::string place = "position" + std::to_string(serials.size() + 1);
            // Here the places keep the order of the deck and empty ones are sent as 0. Index 1 is
            // "position2", although PlaceIn calls the same place 4.
            serials[place] = no;
        }
        // The size is read before the element is added, so the first deck has number 1.
        decks.push_back({{"deckNo", decks.size() + 1}, {"unitsNo", serials}});
    }
    return decks;
}

Json AreaFightDecksJson(const Account& account) {
    Json decks = Json::array();
    for (const AreaFightDeck& deck : account.areaFightDecks) {
        decks.push_back({{"deckNo", decks.size() + 1}, {"units", LegionsJson(deck)}});
    }
    return decks;
}

Json PlayerDataJson(Account& account) {
    Json answer = EmptyShares();
    // Set before the shares run, because the one for "gameParams" merges into this object.
    answer["gameParams"]["player"]["maxFriendPoint"] = kMostFriendPoints;
    // The shares go first because one may give the player something.
    answer = PlayerDataShare::AddAll(account, std::move(answer));
    // From here on the account is read as the shares have left it, and these keys replace any of
    // the same name that a share has written.
    answer["player"] = PlayerJson(account);
    answer["units"] = UnitsJson(account);
    answer["items"] = ItemsJson(account);
    answer["decks"] = DecksJson(account);
    answer["areaFightDecks"] = AreaFightDecksJson(account);
    answer["pictureBooks"] = {{"unit", account.pictureBook}, {"attachment", Json::array()}};
    return answer;
}

} // namespace drevan::sandbox
