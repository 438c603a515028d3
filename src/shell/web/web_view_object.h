#pragma once

#include "engine/scene/single_component.h"

namespace drevan {

class WebView;
class WebViewListener;

/// The host of the one web view, which it lays over the middle of the screen. It lives in the hub.
class WebViewObject : public SingleComponent<WebViewObject> {
public:
    /// The size is in canvas units. The page stays hidden until somebody shows it.
    void OpenURL(const std::string& url, float size_x, float size_y, std::shared_ptr<WebViewListener> callback);
    void OpenWeb(const std::string& url, std::shared_ptr<WebViewListener> callback);
    void CloseWeb() { SetVisible(false); }
    void SetVisible(bool visible);
    void SetMargins(int left, int right, int top, int bottom);

    /// Fetches the page only to report its status, which is 400 for any failure.
    void ConfirmHttpStatus(const std::string& url, Callback<void(int)> statusCode);

private:
    COMPONENT(WebViewObject, SingleComponent<WebViewObject>);
    /// Follows the window when that is resized.
    void OnFrame() override;
    void PlacePage();

    Ref<WebView> _webView;
    Vec2 _pageSize{0};
};

} // namespace drevan
