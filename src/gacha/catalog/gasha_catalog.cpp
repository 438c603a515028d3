/*
 * Splits the gachas into those open now and those still to come, loads the text pictures the open
 * ones need, then fills a row of banner items. The path runs from SetData through InitOpenDatas
 * and the LoadPickupTexture routine to CreateItems. OnFrame hands over a callback that sends the
 * same base list down that path again. Loaded pictures and created items are kept between passes.
 */
#include "gacha/catalog/gasha_catalog.h"

#include "api/time/time_manager.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/scroll_view.h"
#include "gacha/catalog/gasha_catalog_item.h"
#include "shell/game_manager.h"
#include "ui/pages/page_footer.h"

namespace drevan {

SCHEMA(GashaCatalog, FIELDS(_scrollManager, _itemTemplate, _content), OPTIONAL_FIELDS(_emptyObj));

// No value means that the kind has no text picture: LoadPickupTexture skips it without an entry in
// the cache. The {0} is left in the name for the loader.
std::optional<std::string> GashaCatalog::TextTextureName(GashaType category) {
    switch (category) {
    case GashaType::Friend:
    case GashaType::Premium:
    case GashaType::TicketNormal:
    case GashaType::TicketSpecial:
    case GashaType::Tutorial:
    case GashaType::Attachment: return std::nullopt;
    case GashaType::Event: return "language/{0}/texture/text/gasha_text_01";
    case GashaType::Special:
    case GashaType::Order:
    case GashaType::Fes:
    case GashaType::Beginner:
    case GashaType::Comeback: return "language/{0}/texture/text/gasha_text_02";
    default: return "";
    }
}

// `datas` may be `_baseGashaDatas` itself, as in the call from OnFrame. The waiting list has to be
// emptied here because InitOpenDatas only appends to it.
void GashaCatalog::SetData(const GashaDataList& datas, Callback<void(int)> selectCallback) {
    _baseGashaDatas = datas;
    _itemSelectCallback = std::move(selectCallback);
    _openCheckGashaDataList.clear();
    InitOpenDatas();
    _loading = StartRoutine(LoadPickupTexture());
}

// PermanentTime is a marker, so it is matched before any comparison with the clock. With now at
// 1000, a release at 1001 waits, an expiry at 1000 is still open, and an expiry at 999 lands in
// neither list.
void GashaCatalog::InitOpenDatas() {
    _openGashaDataList.clear();
    const int now = TimeManager::GetNowUtcTime();
    for (const auto& gasha : _baseGashaDatas) {
        if (gasha->expireUtcTime == TimeManager::PermanentTime) {
            _openGashaDataList.push_back(gasha);
        } else if (gasha->releaseUtcTime > now) {
            _openCheckGashaDataList.push_back(gasha);
        } else if (gasha->expireUtcTime >= now) {
            _openGashaDataList.push_back(gasha);
        }
    }
}

Routine GashaCatalog::LoadPickupTexture() {
    GameManager::Instance().SetEventSystem(false);
    // A copy, because the routine is suspended during loads and SetData may rebuild the member
    // meanwhile.
    const GashaDataList shown = _openGashaDataList;
    for (const auto& gasha : shown) {
        const std::optional<std::string> name = TextTextureName(gasha->category);
        // One load serves a whole kind: three event gachas ask for their picture once.
        if (!name || _textTextureList.contains(gasha->category)) {
            continue;
        }
        const GashaType category = gasha->category;
        // An unknown kind asks for the empty name, which loads nothing; it is remembered all the same.
        if (name->empty()) {
            _textTextureList[category] = nullptr;
            continue;
        }
        co_await AssetBundleLoadManager::LoadTextureText(
            *name, Bind([this, category](std::shared_ptr<Texture> texture) { _textTextureList[category] = texture; }));
    }
    GameManager::Instance().SetEventSystem(true);
    CreateItems();
}

// Items are reused by index. After five gachas, a list of three refills items 0 to 2 and leaves 3
// and 4 hidden.
void GashaCatalog::CreateItems() {
    for (const Ref<GashaCatalogItem>& item : _items) {
        item->object().SetActive(false);
    }
    _scrollManager->object().SetActive(true);
    for (size_t i = 0; i < _openGashaDataList.size(); ++i) {
        const auto& gasha = _openGashaDataList[i];
        std::shared_ptr<Texture> pickup;
        if (gasha->isNowEvent >= 1) {
            // Looked up with find, since operator[] would insert a null entry and
            // LoadPickupTexture would then take the kind as already loaded.
            const auto found = _textTextureList.find(gasha->category);
            pickup = found == _textTextureList.end() ? nullptr : found->second;
        }
        if (_items.size() < i + 1) {
            _items.push_back(Instantiate(_itemTemplate, _content));
        }
        _items[i]->object().SetActive(true);
        _items[i]->SetData(gasha, pickup, _itemSelectCallback);
    }
    _scrollManager->ScrollToTop();
    if (_emptyObj) {
        _emptyObj->SetActive(_openGashaDataList.empty());
    }
}

// Ignored while the event system is off, as it is during LoadPickupTexture.
void GashaCatalog::BackKeyClose() {
    if (!GameManager::Instance().GetEventSystem()) {
        return;
    }
    Sound().PlaySeCancel();
    PageFooter::ButtonCallbackStart(TopSceneMode::HomeTop);
}

void GashaCatalog::OnFrame() {
    Super::OnFrame();
    GashaData::CheckOpenGashaTime(_openCheckGashaDataList, _baseGashaDatas,
                                  Bind([this] { SetData(_baseGashaDatas, _itemSelectCallback); }));
}

} // namespace drevan
