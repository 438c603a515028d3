#include "areafight/master/formation.h"

#include "units/attachments/attachment_data.h"

#include <algorithm>

namespace drevan {

SCHEMA(Formation::PlaceInfo, FIELDS(x, y, abilityIds));
SCHEMA(Formation, FIELDS(id, enable, name, explanation, places, abilityIds));

bool Formation::PlaceInfo::IsAddAbility() const {
    return std::ranges::any_of(abilityIds, [](int id) { return id > 0; });
}

Formation::Places Formation::Flip(Places places, FlipType type, IVector2 point) {
    if (places.empty() || type <= FlipType::None || type >= FlipType::Max) {
        return places;
    }
    const IVector2 pivot = type == FlipType::Area ? IVector2::zero : places.front().ToIntPosition();
    for (PlaceInfo& place : places) {
        place.x = point.x + (type == FlipType::XAxis ? place.x : pivot.x - place.x);
        place.y = point.y + (type == FlipType::YAxis ? place.y : pivot.y - place.y);
    }
    return places;
}

std::vector<std::shared_ptr<AttachmentData>> Formation::GetFormationAbilities(const Formation& formation, int index) {
    std::vector<std::shared_ptr<AttachmentData>> attachments;
    for (const auto* ids : {&formation.abilityIds, &formation[index].abilityIds}) {
        for (const int id : *ids) {
            if (std::shared_ptr<AttachmentData> attachment; AttachmentData::TryGetAttachmentData(id, attachment)) {
                attachments.push_back(std::move(attachment));
            }
        }
    }
    return attachments;
}

Formation Formation::CreateDefaultFormation() {
    Formation formation;
    formation.enable = true;
    formation.places = {{0, 0}, {0, 4}, {1, 4}, {2, 1}, {6, 1}, {9, 2}};
    return formation;
}

} // namespace drevan
