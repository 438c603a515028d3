#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AllAlphaAnimation;

/// A small panel of a result screen that fades in when opened and out when closed, and then says so.
class ResultDialog : public Component {
public:
    void Open(Callback<void()> closeCallBack = {});
    /// Does nothing while it is already closing.
    void Close();
    void onClickClose() { Close(); }
    bool IsShown() const { return object().active(); }
    /// Whether a result dialog of that scene is open: what is drawn in front of the interface keeps out of its way.
    static bool IsAnyShown(const Scene& scene);

private:
    COMPONENT(ResultDialog, Component);
    Ref<AllAlphaAnimation> Fade();
    void OnEnable() override;
    void OnDisable() override;

    Ref<AllAlphaAnimation> _alphaAnim;
    bool _isClose = false;
    Callback<void()> _closeCallBack;
};

} // namespace drevan
