#pragma once

#include "engine/scene/component.h"
#include "lists/sell/party_sell_mode.h"

namespace drevan {

class Toggle;
class UnitFilterItem;

/// The sell page's panel for choosing units by rarity: R, SR and SSR, remembered for the run.
class PartySellAutoSelect : public Component {
public:
    /// The unit kinds of the companion mask, which this panel leaves alone.
    NESTED_ENUM(TypeFilterFlg, Unit = 2, BuildUpUnit = 4, All = 6);

    void SetData(Callback<void(int)> callback, PartySellMode mode);
    void SetRarityFilter(int filter);
    void DeleteRarityFilter(int filter);
    void OnClickAllFilter();
    void OnClickReleaseFilter();
    void OnClickEnter();
    void OnClickBack();
    void Open();
    void Close();
    /// The lowest flag of the list filter that has that bit.
    static int GetUnitFilterFlg(int index);
    int rarityFilter() const { return _rarityFilter; }

private:
    COMPONENT(PartySellAutoSelect, Component);

    void UpdateToggle();
    static bool IsOffered(int flag);

    int _rarityFilter = 0;
    /// Box k stands for the rarity flag 64 << k.
    std::vector<Ref<UnitFilterItem>> _filterRarityItems;
    Ref<SceneObject> _filterTypeObj;
    std::vector<Ref<UnitFilterItem>> _filterTypeItems;
    Ref<Toggle> _allSelectToggle;
    Ref<Toggle> _allResetToggle;
    Callback<void(int)> _closeCallback;
};

} // namespace drevan
