/*
 * Downloads pictures and keeps them by address in `_loadTexture`. Requests go one of two ways:
 * into `_queue`, which `OnFrame` steps and `Download` serves, or straight to `Show`, a routine run
 * by another component. Both hand on the texture that is kept in the table. `_askedFor` holds the
 * last address of an image, so that an answer to an earlier one leaves the image alone.
 */
#include "assets/loaders/banner_utill.h"

#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/ui/circle_loading.h"
#include "engine/ui/raw_image.h"
#include "shell/util/www_extention.h"

namespace drevan {
namespace {

/// Null when the download failed or is no picture.
std::shared_ptr<Texture> PictureOf(const HttpTransfer& download) {
    // An exception ends here as null, so that the routines that call this still get to end their
    // spinner.
    try {
        return download.failed() ? nullptr : Texture::FromFile(download.body());
    } catch (const std::exception& error) {
        Log::Warning("a banner is not a picture: {}", error.what());
        return nullptr;
    }
}

void Put(const Ref<RawImage>& imageBox, std::shared_ptr<Texture> texture, std::optional<Color> color) {
    if (imageBox) {
        imageBox->SetColor(color.value_or(imageBox->color()));
        imageBox->SetTexture(std::move(texture));
    }
}

} // namespace

SCHEMA(BannerUtill);

std::shared_ptr<Texture> BannerUtill::TryGetValue(const std::string& url) const {
    return IsLoaded(url) ? _loadTexture.at(url) : nullptr;
}

void BannerUtill::PutImageFromUrl(const std::string& url, OnSuccess onSuccess, Callback<void()> onError,
                                  Callback<void()> onCancel, Ref<CircleLoading> circleLoading) {
    if (IsLoaded(url)) {
        return onSuccess(TryGetValue(url));
    }
    const auto task = std::make_shared<Task>(Task{url, circleLoading, onSuccess, onError, onCancel});
    _queue.Add(task, Download(task));
}

void BannerUtill::PutImageFromUrl(const std::string& url, Ref<RawImage> imageBox, Callback<void()> onError,
                                  Ref<CircleLoading> circleLoading) {
    imageBox->SetColor(kBlack);
    // Recorded before the request, because a loaded picture calls `show` within it, and `show`
    // checks the address.
    AskFor(imageBox, url);
    // The spinner is the image's, not the request's: a late answer leaves it to the request that replaced this one.
    CircleLoading::Start(circleLoading);
    const OnSuccess show = Bind([this, imageBox, circleLoading, url](std::shared_ptr<Texture> texture) {
        if (AsksFor(imageBox, url)) {
            CircleLoading::End(circleLoading);
            Put(imageBox, texture, kWhite);
        }
    });
    const Callback<void()> failed = Bind([this, imageBox, circleLoading, url, onError] {
        if (AsksFor(imageBox, url)) {
            CircleLoading::End(circleLoading);
        }
        // The caller hears of the failure even when the image has moved on to another address.
        onError();
    });
    PutImageFromUrl(url, show, failed);
}

void BannerUtill::AskFor(const Ref<RawImage>& imageBox, const std::string& url) {
    // Leaves at most one entry for an image: after asking for A and then B only B remains, so a
    // late A is turned away. Entries of images that are gone are dropped too.
    std::erase_if(_askedFor, [&](const auto& asked) { return !asked.first || asked.first == imageBox; });
    if (imageBox) {
        _askedFor.emplace_back(imageBox, url);
    }
}

bool BannerUtill::AsksFor(const Ref<RawImage>& imageBox, const std::string& url) const {
    if (!imageBox) {
        return true;
    }
    const auto asked = std::ranges::find(_askedFor, imageBox, &std::pair<Ref<RawImage>, std::string>::first);
    return asked == _askedFor.end() || asked->second == url;
}

Routine BannerUtill::Download(std::shared_ptr<Task> task) {
    CircleLoading::Start(task->circleLoading);
    const auto download = WWWExtention::DownloadNoCache(task->url);
    co_await download;
    // A caller that gives no error action still wants the picture; one without a success action wants nothing.
    const bool answered = bool(task->onSuccess);
    const auto texture = answered ? PictureOf(*download) : nullptr;
    // Once the download is over nothing is loading any more, even when no picture came. A cancelled request that
    // failed leaves the spinner alone: it may be turning for the request that replaced this one.
    if (texture || !task->isCancel) {
        CircleLoading::End(task->circleLoading);
    }
    if (!answered) {
        co_return;
    }
    if (!texture) {
        // A cancelled request that fails lands here as well, and gets `onError` instead of
        // `onCancel`.
        task->onError();
        co_return;
    }
    if (task->isCancel) {
        task->onCancel();
    } else {
        // Two requests for one address can each download. `emplace` keeps the first picture, and
        // both callers receive that one.
        task->onSuccess(_loadTexture.emplace(task->url, texture).first->second);
    }
}

std::shared_ptr<HttpTransfer> BannerUtill::PutImageFromUrl(const std::string& url, Ref<RawImage> imageBox,
                                                           Component& behaviour, bool isChangeColor,
                                                           Ref<CircleLoading> circleLoading) {
    AskFor(imageBox, url);
    if (IsLoaded(url)) {
        Put(imageBox, TryGetValue(url), isChangeColor ? std::optional(kWhite) : std::nullopt);
        CircleLoading::End(circleLoading);
        return nullptr;
    }
    const auto download = WWWExtention::DownloadNoCache(url);
    // `Show` can outlive this component, so it is static and takes a `Ref` that it checks after
    // the wait. Its other arguments are by value, because the coroutine goes on after this call
    // returns.
    behaviour.StartRoutine(Show(this, url, download, imageBox, isChangeColor, circleLoading));
    return download;
}

Routine BannerUtill::Show(Ref<BannerUtill> self, std::string url, std::shared_ptr<HttpTransfer> download,
                          Ref<RawImage> imageBox, bool isChangeColor, Ref<CircleLoading> circleLoading) {
    // Read before the alpha goes to 0, or the image would get its transparent colour back.
    const Color color = imageBox && !isChangeColor ? imageBox->color() : kWhite;
    if (imageBox) {
        imageBox->SetAlpha(0);
    }
    CircleLoading::Start(circleLoading);
    co_await download;
    const bool wanted = !self || self->AsksFor(imageBox, url);
    if (wanted) {
        CircleLoading::End(circleLoading);
    }
    if (const auto texture = PictureOf(*download); texture && self) {
        // The picture is kept even when the image no longer wants it, which saves a later
        // download.
        const auto& kept = self->_loadTexture.emplace(url, texture).first->second;
        if (wanted) {
            Put(imageBox, kept, color);
        }
    }
}

void BannerUtill::CancelDownload(const std::string& url) {
    // Requests already cancelled are passed over, so a second call reaches the next one for that
    // address.
    if (Task* pending = _queue.Find([&](const Task& task) { return task.url == url && !task.isCancel; })) {
        pending->isCancel = true;
    }
}

void BannerUtill::Unload(const std::string& url) {
    if (!url.empty()) {
        // Without this a queued download on its way would put the picture back into the table.
        CancelDownload(url);
        _loadTexture.erase(url);
    }
}

void BannerUtill::UnloadAll() {
    _queue.ForEach([](Task& task) { task.isCancel = true; });
    _loadTexture.clear();
}

} // namespace drevan
