/*
 * Fetches an HTML page in a routine and rebuilds it as scene objects under the scroll view's
 * content. Style sheets are fetched one after another before the page is drawn; pictures load side
 * by side afterwards. An arriving picture only resets `_drawnWidth`, and the next late frame with
 * the view visible draws again, so several arriving together cost one drawing.
 */
#include "engine/web/web_view.h"

#include "engine/net/http.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/web/address.h"
#include "engine/web/web_page.h"

namespace drevan {
namespace {

// 1,048,576 bytes for the page and for each style sheet alike, 16,777,216 for a picture.
constexpr size_t kLargestPage = 1 << 20, kLargestPicture = 16 << 20;
constexpr size_t kMostFiles = 64;

} // namespace

SCHEMA(WebView, FIELDS(_scrollView));

WebView::WebView() = default;
WebView::~WebView() = default;

bool WebView::visible() const {
    return _scrollView->object().active();
}

void WebView::SetVisible(bool visible) {
    _scrollView->object().SetActive(visible);
}

// The far corner's offsets are negated to point inwards. At scale 2, margins of 20, 40, 20 and 60
// pixels give the offsets (10, 30) and (-10, -20).
void WebView::SetMargins(int left, int top, int right, int bottom) {
    const float scale = Canvas::RootOf(object())->scale();
    _scrollView->object().rect()->SetOffsets(Vec2(left, bottom) / scale, -Vec2(right, top) / scale);
}

// The routines stop before `_page` is dropped, because LoadPicture uses it without a check.
void WebView::Load(const std::string& url) {
    StopRoutines();
    _url = url;
    _page = nullptr;
    Draw();
    StartRoutine(LoadPage());
}

Routine WebView::LoadPage() {
    // A listener may load another page, or replace itself.
    const auto report = [listener = _listener, url = _url](auto event) {
        if (listener) {
            (*listener.*event)(url);
        }
    };
    report(&WebViewListener::onLoadStart);
    const auto transfer = Http::Send({.url = _url, .maxBytes = kLargestPage});
    co_await transfer;
    if (transfer->failed()) {
        report(&WebViewListener::onLoadFail);
        co_return;
    }

    auto page = std::make_unique<WebPage>(_url, transfer->TakeBody());
    // Takes the first missing sheet afresh in each round, since AddSheet may change the set; the
    // address is copied for the same reason. The count ends the loop even if sheets keep naming
    // others.
    for (size_t count = 0; count < kMostFiles && !page->missingSheets().empty(); ++count) {
        const std::string address = *page->missingSheets().begin();
        const auto sheet = Http::Send({.url = address, .maxBytes = kLargestPage});
        co_await sheet;
        page->AddSheet(address, sheet->failed() ? "" : sheet->TakeBody());
    }
    _page = std::move(page);
    // The pictures are not waited for, so onLoadFinish can come before them. Those past the 64th
    // are not requested.
    for (size_t count = 0; const std::string& address : _page->pictureAddresses()) {
        if (count++ < kMostFiles) {
            StartRoutine(LoadPicture(address));
        }
    }
    Draw();
    _scrollView->StopMovement();
    _scrollView->ScrollToTop();
    report(&WebViewListener::onLoadFinish);
}

Routine WebView::LoadPicture(std::string address) {
    const auto transfer = Http::Send({.url = address, .maxBytes = kLargestPicture});
    co_await transfer;
    if (transfer->failed()) {
        co_return;
    }
    try {
        _page->AddPicture(address, Texture::FromFile(transfer->TakeBody()));
        _drawnWidth = 0;
    } catch (const DamagedData& error) {
        Log::Warning("a picture of a web page is left out: {}", error.what());
    }
}

// A hidden view keeps its outdated width and catches up once it is visible. Widths compare as
// whole units: going from 360.2 to 360.9 draws nothing.
void WebView::OnLateFrame() {
    if (_page && visible() && _drawnWidth != int(_scrollView->viewport()->width())) {
        Draw();
    }
}

void WebView::Draw() {
    const Ref<UiRect> content = _scrollView->content();
    for (const auto& drawn : content->object().children()) {
        DestroyNow(drawn);
    }
    const Vec2 view = _scrollView->viewport()->size();
    _drawnWidth = int(view.x);
    content->SetHeight(_page ? _page->Draw(content->object(), view, Bind(&WebView::FollowLink)) : 0);
}

void WebView::FollowLink(const std::string& target) {
    // Words between commas are a message to the listener, not a path.
    const bool isMessage = target.find(',') < target.find_first_of(":/?#");
    const std::string address = isMessage ? target : ResolveAddress(_url, target);
    if (IsSameServer(address, _url)) {
        Load(address);
    } else if (const auto listener = _listener) {
        listener->onOpenURL(address);
    }
}

} // namespace drevan
