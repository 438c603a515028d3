/*
 * Supplies the formations of the area fight: it loads their table, finds a row by id, mirrors
 * places for the side that uses them and gathers the abilities granted. The flips share one helper
 * and differ in the pivot and the axes they pass to it. Places are taken by value, so the
 * formation row itself stays unchanged.
 */
#include "areafight/master/formation.h"

#include "data/master/master_data_holder_base.h"
#include "units/attachments/attachment_data.h"

#include <algorithm>

namespace drevan {

SCHEMA(Formation::PlaceInfo, FIELDS(x, y, abilityIds));
SCHEMA(Formation, FIELDS(id, enable, name, explanation, places, abilityIds));

bool Formation::PlaceInfo::IsAddAbility() const {
    return std::ranges::any_of(abilityIds, [](int id) { return id > 0; });
}

namespace {

// On a mirrored axis a place becomes its distance back from the pivot, counted from `point`; on
// the other axis it is just moved. With pivot (0, 0), `point` (9, 9) and both axes mirrored, (1,
// 4) becomes (8, 5).
Formation::Places Mirror(Formation::Places places, IVector2 point, IVector2 pivot, bool columns, bool rows) {
    for (Formation::PlaceInfo& place : places) {
        place.x = point.x + (columns ? pivot.x - place.x : place.x);
        place.y = point.y + (rows ? pivot.y - place.y : place.y);
    }
    return places;
}

const MasterTablesPart::Registered<FormationTables> registered;

IVector2 FirstPlace(const Formation::Places& places) {
    return places.empty() ? IVector2::zero : places.front().ToIntPosition();
}

} // namespace

Formation::Places Formation::Flip(Places places, FlipType type, IVector2 point) {
    switch (type) {
    case FlipType::XAxis: return FlipXAxis(std::move(places), point);
    case FlipType::YAxis: return FlipYAxis(std::move(places), point);
    case FlipType::XY: return FlipXY(std::move(places), point);
    case FlipType::Area: return Mirror(std::move(places), point, IVector2::zero, true, true);
    default: return places;
    }
}

Formation::Places Formation::FlipXAxis(Places places, IVector2 point) {
    // Read before the move below, which may leave `places` empty. The other two flips keep the
    // same order.
    const IVector2 first = FirstPlace(places);
    return Mirror(std::move(places), point, first, false, true);
}

Formation::Places Formation::FlipYAxis(Places places, IVector2 point) {
    const IVector2 first = FirstPlace(places);
    return Mirror(std::move(places), point, first, true, false);
}

Formation::Places Formation::FlipXY(Places places, IVector2 point) {
    const IVector2 first = FirstPlace(places);
    return Mirror(std::move(places), point, first, true, true);
}

std::vector<std::shared_ptr<AttachmentData>> Formation::GetFormationAbilities(const Formation& formation, int index,
                                                                              const MasterDataHolder& masters) {
    std::vector<std::shared_ptr<AttachmentData>> attachments;
    // An id that yields no attachment is skipped, while one listed in both places is added twice.
    // `formation[index]` throws when there is no such place.
    for (const auto* ids : {&formation.abilityIds, &formation[index].abilityIds}) {
        for (const int id : *ids) {
            if (std::shared_ptr<AttachmentData> attachment;
                AttachmentData::TryGetAttachmentData(id, attachment, masters)) {
                attachments.push_back(std::move(attachment));
            }
        }
    }
    return attachments;
}

// The id stays 0, and the texts and ability lists stay empty.
Formation Formation::CreateDefaultFormation() {
    Formation formation;
    formation.enable = true;
    formation.places = {{0, 0}, {0, 4}, {1, 4}, {2, 1}, {6, 1}, {9, 2}};
    return formation;
}

void FormationTables::DecodeTables(MasterDataHolderBase& cache) {
    cache.LoadFromCache(formationInfos, "AreaFightFormationTable");
}

std::shared_ptr<const Formation> FormationTables::GetFormationInfo(int id, const std::vector<int>& defaultIds) const {
    const auto row = formationInfos.Find(id);
    // Only the first default is tried; if it is unknown too, the result is whatever `Find` gives
    // for it.
    return row || defaultIds.empty() ? row : formationInfos.Find(defaultIds.front());
}

} // namespace drevan
