#pragma once

#include "ui/lists/scroll_manager_item.h"
#include "units/icons/home_unit_icon.h"

#include <memory>
#include <vector>

namespace drevan {

/// A row of a paged grid of unit icons, for lists that show every row at once.
class UnitCatalogBlockItem : public ScrollManagerItem {
public:
    using Unit = std::shared_ptr<CharaParamBase>;

    /// Fills the icons in order; with `isRemove` the first is the removal tile. The unit in `selectUnitId` is dimmed.
    void SetData(const std::vector<Unit>& datas, const HomeUnitIcon::UnitCallback& onClickCallback, int mode,
                 const Unit& selectUnitId, bool isRemove);
    void OnItemView() override;
    void OnItemNotView() override;

private:
    COMPONENT(UnitCatalogBlockItem, ScrollManagerItem);

    std::vector<Ref<HomeUnitIcon>> _items;
    Ref<SceneObject> _IconsObj;
    Ref<SceneObject> _bgObj;
};

} // namespace drevan
