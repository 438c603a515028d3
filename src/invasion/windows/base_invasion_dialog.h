#pragma once

#include "engine/scene/component.h"
#include "ui/pages/screen_stack.h"

namespace drevan {
namespace Vosk {
class Tween;
}

/// Base of the invasion's dialogs, which slide in over a window from the right and out again to the right. Open, they
/// stand on the screen stack's dialog layer; how the layer takes one down is its opener's (`SetLayerClose`).
class BaseInvasionDialog : public Component, public LayerDialog {
public:
    using LayerClose = Callback<void(BaseInvasionDialog&, CloseReason)>;

    bool IsUp() const override { return object().active(); }
    /// Without an opener's way, it just closes.
    void CloseFromLayer(CloseReason reason) override;
    void SetLayerClose(LayerClose close) { layerClose = std::move(close); }

    virtual void Open();
    virtual void OnBackkeyClose();
    /// It stays open until it has slid out.
    virtual void Close();
    virtual bool IsOpen() const { return object().active(); }
    /// Fills the content; called by `Open`.
    virtual void SetWindow() {}

protected:
    Ref<Vosk::Tween> pageTween;
    /// When set, the back key runs it in place of closing.
    Callback<void()> backKeyCallback;
    LayerClose layerClose;

private:
    COMPONENT(BaseInvasionDialog, Component);
};

} // namespace drevan
