/*
 * Lists the fields of the growth and sale records for SCHEMA and fills two of the requests: the
 * base unit's serial becomes a decimal string and the materials become one JSON text.
 */
#include "party/hub/growth_calls.h"

#include "engine/core/json.h"

namespace drevan {

SCHEMA(Request_mix_powerup, FIELDS(baseUnitNo, materialUnitsNoJson));
SCHEMA(Response_mix_powerup, FIELDS(addExperience, mixBonus, units));
SCHEMA(Request_mix_spendmaterial::MaterialItemData, FIELDS(itemId, amount));
SCHEMA(Request_mix_spendmaterial, FIELDS(baseUnitNo, materialsJson));
SCHEMA(Response_mix_spendmaterial, FIELDS(mixBonus, units, items));
SCHEMA(Request_mix_resonance, FIELDS(baseUnitNo, itemId, itemCategory, amount));
SCHEMA(Response_mix_resonance, FIELDS(units, items));
SCHEMA(Request_mix_equippowerup, FIELDS(baseUnitNo, targetLevel));
SCHEMA(Response_mix_equippowerup, FIELDS(units, attachments, items));
SCHEMA(Request_party_sellUnit, FIELDS(unitsNoJson));
SCHEMA(Responce_party_sellUnit, FIELDS(coin, units, items));
SCHEMA(Request_party_sellAttachment, FIELDS(attachmentsNoJson));
SCHEMA(Responce_party_sellAttachment, FIELDS(coin, attachments, items));

// Feeding units 7 and 9 to unit 120 gives baseUnitNo "120" and an array holding 7 and 9.
Request_mix_powerup::Request_mix_powerup(int64_t selectUnit, const std::vector<int64_t>& materialUnits)
    : baseUnitNo(std::to_string(selectUnit)), materialUnitsNoJson(ToJson(materialUnits)) {}

// Each entry keeps its itemId and amount together in the array.
Request_mix_spendmaterial::Request_mix_spendmaterial(int64_t selectUnit, const std::vector<MaterialItemData>& items)
    : baseUnitNo(std::to_string(selectUnit)), materialsJson(ToJson(items)) {}

} // namespace drevan
