#pragma once

#include "areafight/map/ivector2.h"
#include "data/master/base_info.h"

namespace drevan {

class AttachmentData;

/// A row of "AreaFightFormationTable": where the six legions of a side start, and what each place grants.
struct Formation : BaseInfo {
    /// The first three mirror about the first place. `Area` turns the whole by half a turn, for the far side.
    NESTED_ENUM(FlipType, None, XAxis, YAxis, XY, Area, Max);

    struct PlaceInfo {
        bool IsAddAbility() const;
        IVector2 ToIntPosition() const { return {x, y}; }

        int x = 0;
        int y = 0;
        /// Attachment ids, as are those of the formation. One below 1 stands for none.
        std::vector<int> abilityIds;
        RECORD(PlaceInfo);
    };

    using Places = std::vector<PlaceInfo>;

    int Count() const { return int(places.size()); }
    const PlaceInfo& operator[](int index) const { return places.at(size_t(index)); }

    /// Mirrored, and then moved by `point`.
    static Places Flip(Places places, FlipType type, IVector2 point);
    /// Which way legions face after that flip, in 65,536ths of a turn.
    static uint16_t GetDefaultRotation(FlipType type) {
        return type == FlipType::None || type == FlipType::XAxis ? 0x4000 : 0xC000;
    }
    /// Those of the whole formation, then those of the place.
    static std::vector<std::shared_ptr<AttachmentData>> GetFormationAbilities(const Formation& formation, int index);
    static Formation CreateDefaultFormation();

    int id = 0;
    bool enable = false;
    // Text keys.
    std::string name;
    std::string explanation;
    Places places;
    std::vector<int> abilityIds;
    RECORD(Formation);
};

} // namespace drevan
