#pragma once

#include "engine/scene/single_component.h"
#include "ui/pages/page.h"
#include "ui/pages/transit_mode.h"

namespace drevan::Vosk {

/// All of a page host that does not depend on its class. Derive from `ManagerPageBase`.
class PageHost : public IManagerPageBase {
public:
    /// Bits for the server calls that a scene waits for.
    enum ConnectWaitStatus {
        Auth = 1,
        SaveDeck = 2,
        PlayerInfo = 4,
        Tutorial = 8,
        Maintenance = 16,
        SaveAuraBook = PlayerInfo,
    };
    /// Given the new and the previous mode: whether the previous one becomes the back mode.
    using StackPreviousTransitModeCallback = Callback<bool(TransitMode, TransitMode)>;

    static constexpr int maxTransitFrame = 20;

    // For the subclasses.
    bool isReady = false;
    bool isConnecting = false;
    bool isEvent = false;

    /// The mode being entered: while panels open, `transitMode` is still the old one.
    TransitMode startTransitMode;
    /// Frames since the last change.
    int modeFrame = 0;

    TransitMode transitMode() const override { return _transitMode; }
    TransitMode previousTransitMode() const override { return _previousTransitMode; }
    void SetTransitMode(TransitMode mode) { _transitMode = mode; }
    void SetPreviousTransitMode(TransitMode mode) { _previousTransitMode = mode; }

    bool TransitTo(TransitMode transitMode) override;
    bool IsProcessTransit() const override { return transitFrame > 0; }
    virtual void BackTransitTo() { TransitTo(_backTransitMode); }
    TransitMode backTransitMode() const { return _backTransitMode; }
    void SetBackTransitMode(TransitMode transitMode) { _backTransitMode = transitMode; }
    void StackPreviousTransitMode(TransitMode transitMode, const StackPreviousTransitModeCallback& callback);
    virtual bool IsOverlapMode() const { return false; }
    virtual void Initialize() {}

    /// For a panel that is made after the host.
    void AddPage(Ref<UIBase> panel);
    /// The first of the host's panels that is a `T`, hidden or not: those it found in its one walk as it woke, and
    /// those added since. Empty when none is.
    template <class T>
    Ref<T> FindPanel() const {
        return pages.FindPanel<T>();
    }

    void SetConnectWaitStatus(int flags) { connectWaitStatus |= flags; }
    void ResetConnectWaitStatus(int flags) { connectWaitStatus &= ~flags; }
    /// Whether any of them is set.
    bool IsConnectWaitStatus(int flags) const { return (connectWaitStatus & flags) > 0; }
    bool IsAnyConnectWaitStatus() const { return connectWaitStatus > 0; }

protected:
    /// Every mode starts at the title's top.
    PageHost();
    ~PageHost() = default;

    virtual void UpdateTransitModeFrame();
    void CollectPanels();

    Pages pages;
    int connectWaitStatus = 0;
    int transitFrame = 0;
    TransitMode _backTransitMode;

private:
    virtual Component& hostComponent() = 0;

    TransitMode _transitMode;
    TransitMode _previousTransitMode;
};

/// The page host of a scene: it shows those panels below its object that belong to the present mode. `Host` is
/// `PageHost` or an interface derived from it that the scene implements. Overrides of `OnAwake` and `OnFrame` call
/// the base.
template <class T, class Host = PageHost>
class ManagerPageBase : public SingleComponent<T>, public Host {
public:
    // The scene's own, before any that the host's interface has.
    using SingleComponent<T>::Instance;
    using SingleComponent<T>::IsExist;
    using SingleComponent<T>::Existing;

    void OnFrame() override {
        this->UpdateTransitModeFrame();
        this->pages.UpdateAllPages();
    }

protected:
    void OnAwake() override { this->CollectPanels(); }

private:
    Component& hostComponent() final { return *this; }
};

} // namespace drevan::Vosk

namespace drevan {
using Vosk::ManagerPageBase;
}
