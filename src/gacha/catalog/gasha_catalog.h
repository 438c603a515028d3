#pragma once

#include <map>

#include "gacha/gasha_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/gacha.h"

namespace drevan {

class GashaCatalogItem;
class ScrollView;
class Texture;

/// The list of the gachas on offer, a banner for each. A tap opens that gacha's page.
class GashaCatalog : public HomeUIBase {
public:
    void SetData(const GashaDataList& datas, Callback<void(int)> selectCallback);

    /// The text picture of an event, of a special gacha, or the empty name for a kind this client does not know.
    static std::optional<std::string> TextTextureName(GashaType category);

    std::string titleTextTag() const override { return "HO_GSA_TOP_01"; }
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Gasha_GashaCatalog; }
    void BackKeyClose() override;

    const GashaDataList& openGashaDataList() const { return _openGashaDataList; }

private:
    COMPONENT(GashaCatalog, HomeUIBase);
    void OnFrame() override;
    void InitOpenDatas();
    Routine LoadPickupTexture();
    void CreateItems();

    Ref<ScrollView> _scrollManager;
    Ref<GashaCatalogItem> _itemTemplate;
    Ref<SceneObject> _content;
    /// Says that nothing is on offer.
    Ref<SceneObject> _emptyObj;
    std::vector<Ref<GashaCatalogItem>> _items;
    GashaDataList _baseGashaDatas;
    GashaDataList _openGashaDataList;
    GashaDataList _openCheckGashaDataList;
    std::map<GashaType, std::shared_ptr<Texture>> _textTextureList;
    Callback<void(int)> _itemSelectCallback;
    RoutineHandle _loading;
};

} // namespace drevan
