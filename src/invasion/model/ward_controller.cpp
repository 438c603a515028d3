/*
 * Keeps a place in a list of wards and moves it round like a ring, reporting each move through the
 * callback.
 */
#include "invasion/model/ward_controller.h"

#include <algorithm>

namespace drevan {

void WardController::Initialize(WardList wards, OnChange callback) {
    targetWardDatas = std::move(wards);
    onChangeWardCallback = std::move(callback);
    selectedWardIndex = 0;
}

void WardController::SetSelectWard(const WardData& ward) {
    // Compares numbers, not pointers, so a ward object from an earlier list still finds its place.
    const auto found = std::ranges::find(targetWardDatas, ward.wardNumber, &WardData::wardNumber);
    selectedWardIndex = found == targetWardDatas.end() ? 0 : int(found - targetWardDatas.begin());
}

void WardController::OnChangeWardDatas(int step) {
    const int count = int(targetWardDatas.size());
    if (count == 0) {
        return;
    }
    selectedWardIndex += step;
    // An overshoot is not carried over: with 5 wards, a step of 2 from index 4 gives 0, not 1.
    if (selectedWardIndex >= count) {
        selectedWardIndex = 0;
    } else if (selectedWardIndex < 0) {
        selectedWardIndex = count - 1;
    }
    onChangeWardCallback(GetSelectedWardData());
}

std::shared_ptr<WardData> WardController::GetSelectedWardData() const {
    // The index can lie past the end after UpdateWardDatas brings a shorter list.
    return size_t(selectedWardIndex) < targetWardDatas.size() ? targetWardDatas[selectedWardIndex] : nullptr;
}

} // namespace drevan
