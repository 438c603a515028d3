#pragma once

#include "data/masked/entangled.h"
#include "data/master/base_info.h"
#include "units/enums/affiliation.h"
#include "units/enums/hit_type.h"
#include "units/enums/model_types.h"
#include "units/enums/rarity.h"
#include "units/enums/unit_attribute.h"
#include "units/enums/unit_kind.h"
#include "units/enums/unit_role.h"

namespace drevan {

/// Base of the rows about units: their shared constants, enumerations and small records.
struct UnitInfo : BaseInfo {
    using Kind = UnitKind;
    using Role = UnitRole;
    using Attribute = UnitAttribute;
    using Affiliation = drevan::Affiliation;
    using Rarity = drevan::Rarity;
    using BaseModelType = drevan::BaseModelType;
    using HitType = drevan::HitType;
    NESTED_ENUM(Produce, Normal, Event, maximum);
    NESTED_ENUM(Gender, Man = 1, Woman, Other, Max);

    /// How many affiliations a unit can have.
    static constexpr int MaxGroup = 3;
    // Resonance is counted in hundredths of a percent.
    static constexpr int MaxResonance = 10000;
    static constexpr int AddResonanceValue = 2000;
    static constexpr int ResonanceDigit = 100;

    /// A value that goes from `min` at level 1 to `max` at the last level, with `curve` as the exponent.
    struct GrowthData {
        int min = 0;
        int max = 0;
        float curve = 0;
        /// Absent until `Entangle`.
        std::optional<EntangledInt> entangledMin;
        std::optional<EntangledInt> entangledMax;

        void Entangle();
        std::string ToString() const;
        RECORD(GrowthData);
    };

    struct AbilityData {
        int id = 0;
        std::string nameTag;

        void WriteToStream(RecordWriter& writer) const;
        void ReadFromByteArray(ByteArrayReader& reader);
        std::string ToString() const;
    };

    struct EvolutionData {
        int item = 0;
        int count = 0;

        void WriteToStream(RecordWriter& writer) const;
        void ReadFromByteArray(ByteArrayReader& reader);
        std::string ToString() const;
    };

    struct StyleData {
        int type = 0;
        int param = 0;
        int breakDefense = 0;
        int sustainTurn = 0;
        int timing = 0;
        int prob = 0;

        void WriteToStream(RecordWriter& writer) const;
        void ReadFromByteArray(ByteArrayReader& reader);
        std::string ToString() const;
    };

    /// What one slot of a unit holds, as the server tells it.
    struct PlayerUnitAttachmentData {
        int slotNo = 0;
        int64_t attachmentId = 0;
        int setCount = 0;
        int isFixed = 0;
        int slotType = 0;

        static PlayerUnitAttachmentData CreateFixedAttachment(int slotId, int64_t attachmentId) {
            return {.slotNo = slotId, .attachmentId = attachmentId, .setCount = 1, .isFixed = 1, .slotType = 1};
        }
        void WriteToStream(RecordWriter& writer) const;
        void ReadFromByteArray(ByteArrayReader& reader);
        std::string ToString() const;
        RECORD(PlayerUnitAttachmentData);
    };

    /// Empty for none.
    static std::string GetAffiliationLocalizedString(Affiliation affiliation);
    /// 0 to 4; throws for what is not one of the five attributes.
    static int ToTableIndex(Attribute attribute);
};

/// A character with its display name.
struct AvatarNameInfo {
    int charaId = -1;
    std::string name;
};

} // namespace drevan
