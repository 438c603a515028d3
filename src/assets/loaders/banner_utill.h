#pragma once

#include <map>

#include "assets/loaders/load_queue.h"
#include "engine/scene/component.h"

namespace drevan {

class CircleLoading;
class HttpTransfer;
class RawImage;
class Texture;

/// Downloads pictures from web addresses and keeps them in memory. The hub has one.
/// A spinner that is passed turns until the download is over, whether a picture came or not; a failed picture
/// leaves its image as it was while loading.
class BannerUtill : public Component {
public:
    using OnSuccess = Callback<void(std::shared_ptr<Texture>)>;

    bool IsLoaded(const std::string& url) const { return _loadTexture.contains(url); }
    /// Null when it is not loaded.
    std::shared_ptr<Texture> TryGetValue(const std::string& url) const;

    /// A loaded picture is handed over inside the call; any other joins the queue, and then calls nothing at all unless
    /// both `onSuccess` and `onError` are given.
    void PutImageFromUrl(const std::string& url, OnSuccess onSuccess, Callback<void()> onError,
                         Callback<void()> onCancel = nullptr, Ref<CircleLoading> circleLoading = nullptr);
    /// The same for an image, which is black meanwhile. An image shows the picture it asked for last: one that comes
    /// late for an earlier address is not put, nor does it stop the spinner.
    void PutImageFromUrl(const std::string& url, Ref<RawImage> imageBox, Callback<void()> onError,
                         Ref<CircleLoading> circleLoading = nullptr);
    /// Passes the queue by, and waits on `behaviour`. The image, if any, is transparent meanwhile, and afterwards white
    /// with `isChangeColor` or else as it was. Answers the download; null when the picture was loaded already.
    /// Like the queued form, it puts only the picture that the image asked for last.
    std::shared_ptr<HttpTransfer> PutImageFromUrl(const std::string& url, Ref<RawImage> imageBox, Component& behaviour,
                                                  bool isChangeColor, Ref<CircleLoading> circleLoading = nullptr);

    /// The first request for that address still downloads, but its picture is thrown away.
    void CancelDownload(const std::string& url);
    void Unload(const std::string& url);
    void UnloadAll();

private:
    COMPONENT(BannerUtill, Component);

    struct Task {
        std::string url;
        Ref<CircleLoading> circleLoading;
        OnSuccess onSuccess;
        Callback<void()> onError;
        Callback<void()> onCancel;
        bool isCancel = false;
    };

    void OnFrame() override { _queue.Step(); }
    Routine Download(std::shared_ptr<Task> task);
    static Routine Show(Ref<BannerUtill> self, std::string url, std::shared_ptr<HttpTransfer> download,
                        Ref<RawImage> imageBox, bool isChangeColor, Ref<CircleLoading> circleLoading);

    /// Remembers which address an image asked for last.
    void AskFor(const Ref<RawImage>& imageBox, const std::string& url);
    bool AsksFor(const Ref<RawImage>& imageBox, const std::string& url) const;

    std::map<std::string, std::shared_ptr<Texture>> _loadTexture;
    LoadQueue<Task> _queue;
    std::vector<std::pair<Ref<RawImage>, std::string>> _askedFor;
};

} // namespace drevan
