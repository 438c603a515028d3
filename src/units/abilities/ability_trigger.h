#pragma once

#include "engine/core/schema.h"
#include "units/abilities/ability_enums.h"

#include <variant>

namespace drevan {

class ByteArrayReader;
class RecordWriter;

/// The event that arms or executes an ability, and the numbers that the event is compared with.
class AbilityTrigger {
public:
    using Kind = AbilityTriggerKind;

    struct SkillCount {
        std::vector<int> triggerLaps;
    };
    struct SkillCharge {
        std::vector<int> steps;
    };
    /// Also serves `HpRatio`.
    struct Pinch {
        /// In percent.
        int hpRatio = 0;
    };
    struct TurnPassing {
        std::vector<int> triggerTurns;
    };
    struct Support {
        std::vector<int> counts;
    };
    struct TypeMatch {
        AbilityTargetKind matchType{};
        std::array<int, 4> id{};
        AbilityRange targetType = AbilityRange::Own;
    };
    struct ShiftGauge {
        bool match = false;
        /// -1 is an empty slot.
        std::array<int, 3> counts{};
    };

    /// The numbers under their names. Each view is null unless the trigger is of its kind.
    struct Parameters {
        std::variant<std::monostate, SkillCount, SkillCharge, Pinch, TurnPassing, Support, TypeMatch, ShiftGauge>
            commonInfo;

        const SkillCount* skillCount() const { return std::get_if<SkillCount>(&commonInfo); }
        const SkillCharge* skillCharge() const { return std::get_if<SkillCharge>(&commonInfo); }
        const Pinch* pinch() const { return std::get_if<Pinch>(&commonInfo); }
        const TurnPassing* turnPassing() const { return std::get_if<TurnPassing>(&commonInfo); }
        const Support* support() const { return std::get_if<Support>(&commonInfo); }
        const TypeMatch* typeMatch() const { return std::get_if<TypeMatch>(&commonInfo); }
        const ShiftGauge* shiftGauge() const { return std::get_if<ShiftGauge>(&commonInfo); }
    };

    Kind kind = Kind::Always;
    std::vector<int> srcValues;
    Parameters param;

    void LoadRecord(Kind triggerType, std::string_view paramSrc);
    void Initialize() { LayoutParams(); }
    /// Builds `param`. Throws `std::out_of_range` when there are too few values for the kind.
    void LayoutParams();
    void WriteToStream(RecordWriter& writer) const;
    void ReadFromByteArray(ByteArrayReader& reader);

    RECORD(AbilityTrigger);
};

} // namespace drevan
