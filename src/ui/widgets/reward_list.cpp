/*
 * Fills reward icons, singly or as the cells of a scroll, and keeps the colour tags of a rich text
 * in step with its alpha. The scroll hands item data and click handlers to its cells, and each
 * cell passes them on to the one icon it makes for itself. The alpha adapter works apart from
 * these, by watching its text every frame.
 */
#include "ui/widgets/reward_list.h"

#include <fmt/format.h>
#include <regex>

#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(RewardItem, FIELDS(_templateCreate, _amoutText));
SCHEMA(RewardInfiniteScrollItem, FIELDS(_rewatdItemIconTemplate));
SCHEMA(RewardInfiniteScrollItemGroup);
SCHEMA(RewardInfiniteScroll);
SCHEMA(RichtextAlphaAdapter, OPTIONAL_FIELDS(text));

void RewardItem::SetData(const ItemData& item, Callback<void(const ItemData&)> onClickItem, UnitCallback onClickUnit) {
    // The icon is made on the first call and reused, so later calls only replace its handlers and
    // data.
    if (!_itemIcon) {
        _itemIcon = _templateCreate->Create()->GetComponentInTree<ItemCreate>();
    }
    _itemIcon->SetOnPressItem(std::move(onClickItem));
    // The unit handler has no use for the icon that was pressed, so that argument is dropped here.
    _itemIcon->SetOnClickUnit([onClickUnit](Ref<HomeUnitIcon>, HomeUnitIcon::Unit unit) { onClickUnit(unit); });
    _itemIcon->SetData(item, false);
    _amoutText->SetText(std::to_string(item.num));
}

void RewardInfiniteScrollItem::CreateIcon() {
    // UpdateContent calls this each time; without the test, every update would add another icon.
    if (_rewardItemIcon) {
        return;
    }
    const Ref<SceneObject> icon = Instantiate(_rewatdItemIconTemplate);
    icon->SetActive(true);
    icon->SetParent(&object(), Keep::Local);
    _rewardItemIcon = icon->GetComponent<RewardItem>();
}

void RewardInfiniteScrollItem::UpdateContent(const ItemData& data, Callback<void(int)> onClick,
                                             Callback<void(ItemData)> onClickData) {
    CreateIcon();
    // The unit handler reads _onClick when the press comes, so one that is set after this call
    // still takes effect.
    _rewardItemIcon->SetData(
        data, [onClickData](const ItemData& item) { onClickData(item); },
        Bind([this](std::shared_ptr<CharaParamBase> unit) { _onClick(std::move(unit)); }));
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void RewardInfiniteScroll::SetData(const std::vector<ItemData>& datas, Callback<void(ItemData)> onClick,
                                   RewardItem::UnitCallback onUnit) {
    // Returns before the new click handler is stored.
    if (datas.empty()) {
        dataReset();
        return;
    }
    _dataList = datas;
    _onClickDataItem = std::move(onClick);
    Init();
    // Fetched after Init, so that cells it makes are given the unit handler too.
    const auto cells = itemList();
    // There may be fewer cells than rewards, or more; the smaller number keeps both within range.
    for (size_t i = 0; i < std::min(cells.size(), datas.size()); ++i) {
        if (const auto cell = cells[i].As<RewardInfiniteScrollItem>()) {
            cell->SetData(onUnit);
        }
    }
}

std::string RichtextAlphaAdapter::WithTagAlpha(const std::string& text, float alpha) {
    // Group 1 runs through the six colour digits, group 2 is an alpha already there, and group 3
    // closes the tag. Colours given by name do not match and pass through unchanged.
    static const std::regex colorTag(R"((<color="?#[0-9a-f]{6})([0-9a-f]{2})?("?>))", std::regex::icase);
    // The clamp keeps the alpha at two digits, as the tag needs: 0.5 gives 127, written 7f.
    const std::string alphaText = fmt::format("{:02x}", std::clamp(int(alpha * 255), 0, 255));
    std::string result;
    auto rest = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), colorTag), end; match != end; ++match) {
        result.append(rest, (*match)[0].first);
        // The old alpha is left out, so <color=#ff0000> and <color=#ff000033> both end in
        // ff00007f> at 0.5. Running it again with the same alpha changes nothing.
        result += (*match)[1].str() + alphaText + (*match)[3].str();
        rest = (*match)[0].second;
    }
    // Adds what follows the last tag, or the whole text if there was none.
    return result.append(rest, text.cend());
}

void RichtextAlphaAdapter::OnBegin() {
    if (!text) {
        text = GetComponent<Text>();
    }
}

void RichtextAlphaAdapter::OnFrame() {
    if (!text) {
        return;
    }
    // Watched once a frame: a change of the alpha, or of the string, which our own write changes once more.
    if (const float alpha = text->color().a; alpha != _alpha) {
        _alpha = alpha;
        UpdateAlpha(alpha);
    }
    if (const std::string current = text->text(); current != _string) {
        // This keeps the string as it was before the write. If the tags change, the next frame
        // sees a difference and writes once more with the same result, and then the watch comes to
        // rest.
        _string = current;
        UpdateAlpha();
    }
}

void RichtextAlphaAdapter::UpdateAlpha(float alpha) {
    text->SetText(WithTagAlpha(text->text(), alpha));
}

void RichtextAlphaAdapter::UpdateAlpha() {
    UpdateAlpha(text->color().a);
}

} // namespace drevan
