#pragma once

#include "areafight/map/ivector2.h"
#include "data/master/base_info.h"
#include "data/master/master_table.h"
#include "units/master/master_tables_part.h"

#include <algorithm>
#include <array>

namespace drevan {

class AttachmentData;
class MasterDataHolder;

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

    /// Which way legions face after each kind of flip, in 65,536ths of a turn: the far side faces back.
    static constexpr std::array<uint16_t, 5> RotateDefault = {0x4000, 0x4000, 0xC000, 0xC000, 0xC000};

    /// One of the flips below; `Area` turns the whole by half a turn about the middle of (0, 0) and `point`. `None`
    /// and any other kind leave the places as they are.
    static Places Flip(Places places, FlipType type, IVector2 point);
    // Each mirrors about the first place, then moves by `point`: the rows, the columns, or both.
    static Places FlipXAxis(Places places, IVector2 point);
    static Places FlipYAxis(Places places, IVector2 point);
    static Places FlipXY(Places places, IVector2 point);
    /// About the last cell of a grid indexed [x][y].
    template <class Grid>
    static Places FlipXY(Places places, const Grid& grid) {
        const int width = int(std::size(grid));
        return FlipXY(std::move(places), {width - 1, width > 0 ? int(std::size(grid[0])) - 1 : -1});
    }
    /// A kind past `Area` faces as `Area` does.
    static uint16_t GetDefaultRotation(FlipType type) {
        return RotateDefault[std::min(size_t(type), RotateDefault.size() - 1)];
    }
    /// Those of the whole formation, then those of the place, as the tables given know them.
    static std::vector<std::shared_ptr<AttachmentData>> GetFormationAbilities(const Formation& formation, int index,
                                                                              const MasterDataHolder& masters);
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

/// The area fight's share of the general master tables, its formations: `MasterData().Part<FormationTables>()`, or
/// from the tables that a fight was handed.
class FormationTables : public MasterTablesPart {
public:
    void DecodeTables(MasterDataHolderBase& cache) override;

    /// An unknown id gives the first of `defaultIds` (`BattleParam::areaFightDefaultFormationIds`), if any.
    std::shared_ptr<const Formation> GetFormationInfo(int id, const std::vector<int>& defaultIds) const;

    MasterTable<Formation> formationInfos;
};

} // namespace drevan
