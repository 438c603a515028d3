#pragma once

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/web/web_view.h"

namespace drevan {

/// Follows one opened page, and turns its links into actions of the game. A link is words between commas:
/// "CharaView,UNIT", "TransitTo,PAGE[,NUMBER]", "EncodeURL,ADDRESS", or an address alone.
class WebViewCallBack : public WebViewListener, public std::enable_shared_from_this<WebViewCallBack> {
public:
    NESTED_ENUM(Stat, None, Open, Close, Suspend);
    NESTED_ENUM(Transit, CharaView, TransitTo, EncodeURL);

    explicit WebViewCallBack(Callback<void()> closeCallback) : _closeCallback(std::move(closeCallback)) {}

    void OpenURL(const std::string& url, float size_x, float size_y);
    /// Hides the page. The close callback runs the first time only.
    void CloseURL();
    void onOpenURL(const std::string& url) override;

    static void SetVisible(bool visible);
    /// False while the 3D viewer is up.
    static bool IsValidTransit();

protected:
    Stat webStat = Stat::None;

private:
    void RunChara3DView(const std::string& charaId);
    void RunTransitTo(const std::vector<std::string>& words, size_t startIndex);

    Callback<void()> _closeCallback;
};

/// Also shows the page once it has loaded.
class WebViewAutoVisibleCallBack final : public WebViewCallBack {
public:
    using WebViewCallBack::WebViewCallBack;
    void onLoadFinish(const std::string& url) override;
};

} // namespace drevan
