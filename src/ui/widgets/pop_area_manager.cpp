/*
 * Keeps a flag for each marker and applies the flags to the images together. Reserving only
 * records the flag, so a change is seen at the next On.
 */
#include "ui/widgets/pop_area_manager.h"

#include "engine/scene/objects.h"
#include "engine/ui/image.h"

namespace drevan {

SCHEMA(PopAreaManager, FIELDS(point, dispPoint), HANDLERS(On, Off));

void PopAreaManager::Show(bool on) {
    // Brings the flags to the number of markers; added ones are false and stay hidden.
    dispPoint.resize(point.size());
    for (size_t i = 0; i < point.size(); ++i) {
        point[i]->SetEnabled(on && dispPoint[i]);
    }
}

void PopAreaManager::ReservePointActive(int index, bool isActive) {
    // Must come before the index check, which goes by the size of this list.
    dispPoint.resize(point.size());
    if (IsValidIndex(dispPoint, index)) {
        dispPoint[size_t(index)] = isActive;
    }
}

void PopAreaManager::SetPointPosition(int index, float posX, float posY) {
    if (IsValidIndex(point, index)) {
        point[size_t(index)]->object().SetLocalPosition({posX, posY, 0});
    }
}

} // namespace drevan
