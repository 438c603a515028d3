#pragma once

#include "engine/core/registered_link.h"

namespace drevan {

/// The server's pages that are open in dialogs, which the ui's pages wait for and hand the back key to first. The web
/// views are the shell's: it registers the link (`WebDialogLink::Maker`) from its own source file, and without one no
/// page is open.
class WebDialogLink {
public:
    using Maker = RegisteredLink<WebDialogLink>::Maker;
    /// Null when none was registered.
    static WebDialogLink* Get() { return RegisteredLink<WebDialogLink>::Get(); }

    virtual ~WebDialogLink() = default;

    virtual bool IsOpenDialog() const = 0;
    /// Gives the back key to the topmost one. False when none is open.
    virtual bool CheckCloseDialog() = 0;
};

} // namespace drevan
