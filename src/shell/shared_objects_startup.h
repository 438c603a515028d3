#pragma once

namespace drevan {

class SharedObjects;

/// The hub's start and restart (shared_objects.cpp). A part of the hub: see `StartupHub()`.
class StartupHubPart {
public:
    /// Makes the hub from its layout and runs its first initialisation, unless it exists.
    static SharedObjects& Create();
    bool IsInitialized() const { return _isInitialized; }
    /// Forgets what a login loaded, so that the title can start afresh.
    void RebootInitialize();
    void UnloadAllHelpTexture();

private:
    friend class SharedObjects;

    bool _isInitialized = false;
};

/// The hub as `StartupHubPart`: include this header alone where a file needs no more of the hub.
StartupHubPart& StartupHub();

} // namespace drevan
