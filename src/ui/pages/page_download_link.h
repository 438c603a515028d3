#pragma once

#include "engine/core/ref.h"
#include "engine/core/registered_link.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

namespace Vosk {
class IManagerPageBase;
}

/// The downloads that some pages need before they open. The pages know no downloader: the assets' on-demand manager
/// registers the link (`PageDownloadLink::Maker`) from its own source file, and without one every page opens at once.
class PageDownloadLink {
public:
    using Maker = RegisteredLink<PageDownloadLink>::Maker;
    /// Null when none was registered.
    static PageDownloadLink* Get() { return RegisteredLink<PageDownloadLink>::Get(); }

    virtual ~PageDownloadLink() = default;

    /// Whether the move from `current` to `next` must wait for a download.
    virtual bool MustDownload(TransitMode current, TransitMode next) const = 0;
    /// Downloads what `next` needs and then asks `host` for the page again; nothing more when the host has gone.
    virtual void DownloadThenTransit(TransitMode next, Ref<Vosk::IManagerPageBase> host) = 0;
    /// Whether such a download is under way, during which the back key closes only error dialogs.
    virtual bool IsDownloading() const = 0;
};

} // namespace drevan
