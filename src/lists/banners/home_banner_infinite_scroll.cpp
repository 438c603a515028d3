/*
 * Turns banner data into a looping strip that fades and shrinks items away from its resting
 * position, moves on by timer and opens the banner tapped. SetData filters and sorts the list
 * through GetOpenBanner before the strip is built. On each frame with several items, the base
 * scrolls first, then the rates are worked out from the new positions, then the timer runs. A tap
 * goes to the nearest item, whose OnEndPress picks the destination from its `jumpScene`. The
 * controller adds a timer of its own and stays idle until it has been given banners.
 */
#include "lists/banners/home_banner_infinite_scroll.h"

#include "assets/loaders/banner_utill.h"
#include "assets/sound/sound_manager.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "engine/device/input.h"
#include "engine/net/url.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/circle_loading.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_space.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_managers.h"
#include "shell/web/transit_utility.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/web/web_page.h"

#include <limits>

namespace drevan {
namespace {

constexpr float kSmallestScale = 0.8f;

enum class BannerType { WebView, DirectURL, Jump };

// Looks only at the text before the first comma, or at all of it when there is none. "WebView,abc"
// counts as a web view whatever its case, "directURL" must match exactly, and anything else, even
// an empty string, is a jump.
BannerType TypeOfBanner(const BannerData& banner) {
    const std::string first = banner.jumpScene.substr(0, banner.jumpScene.find(','));
    if (EqualsIgnoreCase(first, "webview")) {
        return BannerType::WebView;
    }
    return first == "directURL" ? BannerType::DirectURL : BannerType::Jump;
}

} // namespace

SCHEMA(HomeBannerInfiniteItem, FIELDS(_bannerImage, _circleLoading), OPTIONAL_FIELDS(_failedLook),
       HANDLERS(OnEndPress));
SCHEMA(HomeBannerInfiniteScroll, FIELDS(_moveStartTime, _ignoreTimeScale));
SCHEMA(HomeBannerController, FIELDS(_bannerScrollManager, _changeTime), HANDLERS(OnClick));

void HomeBannerInfiniteItem::SetRate(float rate) {
    // The division in CalcRate gives no finite number when spacing and distance are both zero;
    // such a rate counts as 0.
    rate = std::isfinite(rate) ? rate : 0;
    if (ManagerHub().bannerUtill->IsLoaded(Data.bannerURL)) {
        _bannerImage->SetAlpha(rate);
    }
    if (_failedLook) {
        _failedLook->SetAlpha(rate);
    }
    // The scale stops at the floor while the alpha goes on falling: a rate of 0.5 gives half alpha
    // but a scale of 0.8.
    object().SetLocalScale(Vec3(Vec2(std::max(rate, kSmallestScale)), 1));
}

void HomeBannerInfiniteItem::UpdateContent(const BannerData& data, Callback<void(int)> onClick,
                                           Callback<void(BannerData)> onClickData) {
    // Only a changed URL starts a load, so a refresh with the same banner keeps its picture and
    // any failed look. The test comes before the base call, while `Data` can still hold the
    // earlier banner.
    if (data.bannerURL != Data.bannerURL) {
        SafeActive(_failedLook, false);
        LoaderHub().PutImageFromUrl(data.bannerURL, _bannerImage, Bind([this] { SafeActive(_failedLook, true); }),
                                    _circleLoading);
    }
    Super::UpdateContent(data, onClick, onClickData);
}

void HomeBannerInfiniteItem::OnEndPress() {
    Sound().PlaySeOk();
    const std::vector<std::string> fields = Split(Data.jumpScene, ',');
    const BannerType type = TypeOfBanner(Data);
    if (type == BannerType::Jump) {
        TransitUtility::TransitTo(fields, 0);
    } else if (fields.size() > 1 && type == BannerType::WebView) {
        // The key becomes part of the page's path: one segment, and never one that climbs.
        if (fields[1] != "." && fields[1] != "..") {
            WebViewDialogManager::OpenNewsDetail(UrlEncode(fields[1]));
        }
    } else if (fields.size() > 1 && IsWebUrl(fields[1])) {
        OpenWebPage(fields[1]);
    }
}

// Highest priority comes first, and equal priorities keep their given order. Closed banners are
// dropped, and on the title screen jumps too. A title strip of two or three is doubled: three
// banners give six entries, 0, 1, 2, 0, 1, 2, with indexes 0 to 5. With none left the loop doesn't
// run, so the remainder by `count` never divides by zero.
std::vector<BannerData> HomeBannerInfiniteScroll::GetOpenBanner(std::vector<BannerData> bannerDatas, bool isTitle) {
    std::ranges::stable_sort(bannerDatas, std::greater{}, &BannerData::priority);
    std::erase_if(bannerDatas, [&](const BannerData& banner) {
        return !banner.IsOpen(TimeManager::GetNowUtcTime()) || (isTitle && TypeOfBanner(banner) == BannerType::Jump);
    });
    const size_t count = bannerDatas.size();
    const size_t entries = isTitle && (count == 2 || count == 3) ? 2 * count : count;
    std::vector<BannerData> strip;
    for (size_t i = 0; i < entries; ++i) {
        strip.push_back(bannerDatas[i % count]);
        strip.back().index = int(i);
    }
    return strip;
}

void HomeBannerInfiniteScroll::SetData(const std::vector<BannerData>& datas, Callback<void(int)> onClick,
                                       bool isTitle) {
    _dataList = GetOpenBanner(datas, isTitle);
    // When all banners are filtered out, the strip is emptied and the earlier click callback
    // stays.
    if (_dataList.empty()) {
        dataReset();
        return;
    }
    _onClickItem = std::move(onClick);
    _countTime = 0;
    Init();
    // A single banner can't be dragged sideways.
    _scrollRect->horizontal = _dataList.size() > 1;
}

void HomeBannerInfiniteScroll::OnFrame() {
    if (items().size() > 1) {
        Super::OnFrame();
        CalcRate();
        ScrollAutoMove();
    }
}

void HomeBannerInfiniteScroll::OnDragEnd(PointerEvent& event) {
    Super::OnDragEnd(event);
    MoveItemForIndex(GetPageIndex(), false);
}

// Picks the banner by horizontal distance alone, so a tap between two goes to the closer one. For
// a banner from 100 to 300, a tap at 320 is clamped to 300, a gap of 20; a tap inside gives 0. On
// a tie the first item found wins.
void HomeBannerInfiniteScroll::OnPointerClick(PointerEvent& event) {
    // The strip takes its own drags too: a swipe is no tap.
    if (event.dragging) {
        return;
    }
    Ref<HomeBannerInfiniteItem> nearest;
    float nearestGap = std::numeric_limits<float>::max();
    for (const auto& item : items()) {
        if (!item->object().activeInHierarchy()) {
            continue;
        }
        const Rect bounds = ScreenBounds(item->object());
        const float gap = std::abs(Clamp(event.position.x, bounds.x, bounds.max().x) - event.position.x);
        if (gap < nearestGap) {
            nearestGap = gap;
            nearest = item.As<HomeBannerInfiniteItem>();
        }
    }
    if (nearest) {
        nearest->OnEndPress();
    }
}

// The rate is 1 at the resting position and falls with distance: with a spacing of 400, an item
// 400 away gets 0.5 and one 800 away a third.
void HomeBannerInfiniteScroll::CalcRate() {
    const float spacing = itemSize() + spaceSize();
    for (const auto& item : items()) {
        const float distance = std::abs(anchoredPosition() + item->object().rect()->anchoredPosition().x);
        item.As<HomeBannerInfiniteItem>()->SetRate(spacing / (spacing + distance));
    }
}

void HomeBannerInfiniteScroll::ScrollAutoMove() {
    // A drag starts the wait over, so the strip doesn't move on right after the player lets go.
    if (_dataList.size() <= 1 || mode() == ScrollMode::DragMove) {
        _countTime = 0;
        return;
    }
    // While the player is away the strip stays on its banner, and the screen stays still.
    if (Input::away()) {
        return;
    }
    _countTime += _ignoreTimeScale ? Clock::unscaledDelta() : Clock::delta();
    if (_countTime > _moveStartTime) {
        _countTime = 0;
        MoveItemForIndex((GetPageIndex() + 1) % dataCount(), false);
    }
}

void HomeBannerController::SetData(const std::vector<BannerData>& datas, Callback<void(int)>, Callback<void(int)>) {
    if (datas.empty()) {
        return;
    }
    _data = datas;
    _bannerScrollManager->object().SetActive(true);
    _bannerScrollManager->SetData(datas, Bind(&HomeBannerController::OnClick), false);
    // Also marks that data has arrived: OnEnable and OnFrame do nothing while it is empty.
    _scrollRect = _bannerScrollManager->object().rect();
}

void HomeBannerController::OnEnable() {
    if (_scrollRect) {
        _bannerScrollManager->MoveItemForIndex(_bannerScrollManager->GetPageIndex(), true);
    }
}

void HomeBannerController::OnFrame() {
    if (!_scrollRect) {
        return;
    }
    // Time counts only while the strip waits; other modes reset it, and a drag is remembered for
    // the next move.
    const auto mode = _bannerScrollManager->mode();
    if (mode != InfiniteScrollBase::ScrollMode::Wait) {
        _countTime = 0;
        _dragFlg = _dragFlg || mode == InfiniteScrollBase::ScrollMode::DragMove;
        return;
    }
    if (Input::away()) {
        return;
    }
    _countTime += Clock::delta();
    if (_countTime < _changeTime) {
        return;
    }
    _countTime = 0;
    int target = _bannerScrollManager->GetPageIndex();
    // After a drag the first timeout goes to the page the strip is on, and clears the flag; the
    // next one moves on. From page 2 the targets are 2, then 3.
    if (!std::exchange(_dragFlg, false)) {
        ++target;
    }
    if (target >= int(_data.size())) {
        target = 0;
    }
    // A page beyond those shown is left alone.
    if (target < _bannerScrollManager->bannerCount()) {
        _bannerScrollManager->MoveItemForIndex(target, false);
    }
}

} // namespace drevan
