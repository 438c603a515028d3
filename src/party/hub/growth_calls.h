/*
 * Declares the request and response records for growing units and weapons and for selling units
 * and attachments, and ties each pair to its server path. A caller fills a request, sends it
 * through the matching Endpoint constant and gets back the lists of units, attachments or items
 * that the response type names. Lists that a request sends are packed into one JSON string field
 * rather than kept as nested records.
 */
#pragma once

#include "api/gateway.h"
#include "units/attachments/attachment_records.h"
#include "units/player/player_records.h"

namespace drevan {

// Numbers travel as decimal strings in these requests.

/// Grows a unit by feeding it others.
struct Request_mix_powerup : QvApiRequestBase {
    // The constructor below suppresses the implicit default one, so it is declared here; a request
    // made this way has both strings empty.
    Request_mix_powerup() = default;
    Request_mix_powerup(int64_t selectUnit, const std::vector<int64_t>& materialUnits);

    std::string baseUnitNo;
    /// A JSON array of the serials, as numbers.
    std::string materialUnitsNoJson;
    RECORD(Request_mix_powerup, QvApiRequestBase);
};

struct Response_mix_powerup : QvApiResponseBase {
    int addExperience = 0;
    /// 2 good, 3 perfect, anything else a plain success.
    int mixBonus = 0;
    ServerUnitList units;
    RECORD(Response_mix_powerup, QvApiResponseBase);
};

/// Grows a unit with items.
struct Request_mix_spendmaterial : QvApiRequestBase {
    // One kind of item and how many of it are spent; the two stay ints here and become text only
    // with the whole list.
    struct MaterialItemData {
        int itemId = 0;
        int amount = 0;
        RECORD(MaterialItemData);
    };

    Request_mix_spendmaterial() = default;
    Request_mix_spendmaterial(int64_t selectUnit, const std::vector<MaterialItemData>& items);

    std::string baseUnitNo;
    std::string materialsJson;
    RECORD(Request_mix_spendmaterial, QvApiRequestBase);
};

// Unlike the answer to feeding units, this one carries the items and no added experience.
struct Response_mix_spendmaterial : QvApiResponseBase {
    int mixBonus = 0;
    ServerUnitList units;
    ServerItemList items;
    RECORD(Response_mix_spendmaterial, QvApiResponseBase);
};

// No constructor converts the values here: the caller writes all four as text, the amount
// included, so 15 goes in as "15".
struct Request_mix_resonance : QvApiRequestBase {
    std::string baseUnitNo;
    std::string itemId;
    std::string itemCategory;
    std::string amount;
    RECORD(Request_mix_resonance, QvApiRequestBase);
};

struct Response_mix_resonance : QvApiResponseBase {
    ServerUnitList units;
    ServerItemList items;
    RECORD(Response_mix_resonance, QvApiResponseBase);
};

struct Request_mix_equippowerup : QvApiRequestBase {
    std::string baseUnitNo;
    /// The weapon's level after it.
    std::string targetLevel;
    RECORD(Request_mix_equippowerup, QvApiRequestBase);
};

struct Response_mix_equippowerup : QvApiResponseBase {
    ServerUnitList units;
    // The optional lets a list that did not come be told from one that came empty, so check it
    // before reading.
    std::optional<std::vector<userAttachmentData>> attachments;
    ServerItemList items;
    RECORD(Response_mix_equippowerup, QvApiResponseBase);
};

struct Request_party_sellUnit : QvApiRequestBase {
    std::string unitsNoJson;
    RECORD(Request_party_sellUnit, QvApiRequestBase);
};

struct Responce_party_sellUnit : QvApiResponseBase {
    /// The player's coins after the sale.
    int coin = 0;
    ServerUnitList units;
    ServerItemList items;
    RECORD(Responce_party_sellUnit, QvApiResponseBase);
};

struct Request_party_sellAttachment : QvApiRequestBase {
    std::string attachmentsNoJson;
    RECORD(Request_party_sellAttachment, QvApiRequestBase);
};

struct Responce_party_sellAttachment : QvApiResponseBase {
    int coin = 0;
    std::optional<std::vector<userAttachmentData>> attachments;
    ServerItemList items;
    RECORD(Responce_party_sellAttachment, QvApiResponseBase);
};

namespace QvApi {
// Each constant fixes both record types, so the path, the request and the response of a call stay
// together.
inline constexpr Endpoint<Request_mix_powerup, Response_mix_powerup> Call_mix_powerup{"mix/powerup"};
inline constexpr Endpoint<Request_mix_spendmaterial, Response_mix_spendmaterial> Call_mix_spendmaterial{
    "mix/powerup/spendmaterial"};
inline constexpr Endpoint<Request_mix_resonance, Response_mix_resonance> Call_mix_resonance{"mix/resonance"};
inline constexpr Endpoint<Request_mix_equippowerup, Response_mix_equippowerup> Call_mix_equippowerup{
    "mix/equippowerup"};
inline constexpr Endpoint<Request_party_sellUnit, Responce_party_sellUnit> Call_party_sellUnit{"mix/sellunit"};
inline constexpr Endpoint<Request_party_sellAttachment, Responce_party_sellAttachment> Call_party_sellAttachment{
    "mix/sellattachment"};
} // namespace QvApi

} // namespace drevan
