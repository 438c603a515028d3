#pragma once

#include "engine/scene/component.h"

namespace drevan {

class HttpTransfer;
class ScrollView;
class WebPage;

/// What a web view reports.
class WebViewListener {
public:
    virtual ~WebViewListener() = default;

    virtual void onLoadStart(const std::string& url) {}
    virtual void onLoadFinish(const std::string& url) {}
    virtual void onLoadFail(const std::string& url) {}
    /// A tapped link that the view does not follow itself: anything but a page of the same server.
    virtual void onOpenURL(const std::string& url) {}
};

/// Shows an HTML page in a scroll view, with its pictures and links. It runs no script and loads http and https only.
/// One CSS pixel is one canvas unit.
class WebView : public Component {
public:
    WebView();
    ~WebView() override;

    void SetListener(std::shared_ptr<WebViewListener> listener) { _listener = std::move(listener); }
    /// Empties the view and gives up a load that is under way. The listener hears of the end in a later frame.
    void Load(const std::string& url);
    const std::string& url() const { return _url; }

    bool visible() const;
    void SetVisible(bool visible);
    /// From the edges of the screen, in pixels.
    void SetMargins(int left, int top, int right, int bottom);

private:
    COMPONENT(WebView, Component);
    void OnLateFrame() override;

    Routine LoadPage();
    Routine LoadPicture(std::string address);
    void Draw();
    void FollowLink(const std::string& target);

    /// On a child of this object, which fills the screen.
    Ref<ScrollView> _scrollView;
    std::shared_ptr<WebViewListener> _listener;
    std::string _url;
    std::unique_ptr<WebPage> _page;
    /// The width that the page was drawn for; 0 when it is to be drawn again.
    int _drawnWidth = 0;
};

} // namespace drevan
