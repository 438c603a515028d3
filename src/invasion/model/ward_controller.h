#pragma once

#include "engine/core/callback.h"
#include "invasion/model/ward_data.h"

namespace drevan {

/// Steps round a list of wards.
class WardController {
public:
    using OnChange = Callback<void(std::shared_ptr<WardData>)>;

    void Initialize(WardList wards, OnChange callback);
    /// Keeps the place in the list.
    void UpdateWardDatas(WardList wards) { targetWardDatas = std::move(wards); }
    /// The first, if the list lacks that ward's number.
    void SetSelectWard(const WardData& ward);
    /// Moves, wrapping at either end, and tells the listener. 0 only tells.
    void OnChangeWardDatas(int step);
    /// Null when the list has nothing at that place.
    std::shared_ptr<WardData> GetSelectedWardData() const;

private:
    WardList targetWardDatas;
    int selectedWardIndex = 0;
    OnChange onChangeWardCallback;
};

} // namespace drevan
