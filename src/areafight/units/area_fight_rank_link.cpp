#include "areafight/master/area_fight_master_holder.h"
#include "shell/shared_objects_area_fight.h"
#include "units/icons/unit_rank_text.h"

namespace drevan {
namespace {

/// Answers a unit's screens from the ranks of the hub's area-fight tables.
class HubAreaFightRankLink final : public AreaFightRankLink {
public:
    const AreaFightParamInfo::TextData* GetRankTextData(AreaFightParamInfo::ParamType type, int value) const override {
        const auto& ranks = AreaFightHub().areaFightMasterHolder;
        return ranks ? &ranks->GetRankTextData(type, value) : nullptr;
    }
};

const AreaFightRankLink::Maker ranks{
    []() -> std::unique_ptr<AreaFightRankLink> { return std::make_unique<HubAreaFightRankLink>(); }};

} // namespace
} // namespace drevan
