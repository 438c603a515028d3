#include "shell/web/web_view_object.h"

#include "engine/device/screen.h"
#include "engine/net/http.h"
#include "engine/ui/canvas.h"
#include "engine/web/web_view.h"
#include "shell/util/www_extention.h"

namespace drevan {
namespace {

Routine OnConfirmHttpStatus(std::string url, Callback<void(int)> statusCode) {
    const auto transfer = Http::Get(std::move(url));
    co_await transfer;
    int code = 0;
    WWWExtention::TryGetHttpStatusCode(*transfer, code);
    statusCode(code);
}

} // namespace

SCHEMA(WebViewObject, FIELDS(_webView));

void WebViewObject::OpenURL(const std::string& url, float size_x, float size_y,
                            std::shared_ptr<WebViewListener> callback) {
    _pageSize = {size_x, size_y};
    PlacePage();
    OpenWeb(url, std::move(callback));
}

void WebViewObject::OnFrame() {
    if (_webView->visible()) {
        PlacePage();
    }
}

void WebViewObject::PlacePage() {
    // The canvas's own scale, so that the page stays in its frame on a screen of any shape.
    // The far margins take the odd pixel, so that the page is never larger than its size.
    const Vec2 pixels = _pageSize * GetComponent<Canvas>()->scale();
    const int width = int(pixels.x);
    const int height = int(pixels.y);
    const int side = (Screen::width() - width) / 2;
    const int end = (Screen::height() - height) / 2;
    SetMargins(side, Screen::width() - width - side, end, Screen::height() - height - end);
}

void WebViewObject::OpenWeb(const std::string& url, std::shared_ptr<WebViewListener> callback) {
    _webView->SetListener(std::move(callback));
    _webView->Load(url);
}

void WebViewObject::SetVisible(bool visible) {
    _webView->SetVisible(visible);
}

void WebViewObject::SetMargins(int left, int right, int top, int bottom) {
    _webView->SetMargins(left, top, right, bottom);
}

void WebViewObject::ConfirmHttpStatus(const std::string& url, Callback<void(int)> statusCode) {
    StartRoutine(OnConfirmHttpStatus(url, std::move(statusCode)));
}

} // namespace drevan
