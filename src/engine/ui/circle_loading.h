#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Image;

/// A spinner: a ring that fills dot by dot, and starts again.
class CircleLoading : public Component {
public:
    void LoadingStart();
    void LoadingEnd();
    /// Shows three quarters of the ring, whatever `on` says.
    void DemoMode(bool on);

    // For a spinner that may be absent.
    static void Start(const Ref<CircleLoading>& spinner);
    static void End(const Ref<CircleLoading>& spinner);

private:
    COMPONENT(CircleLoading, Component);
    void OnFixedStep() override;

    Ref<Image> _circleImage;
    int _circleDotNum = 8;
    float _loopTime = 1;
    float _time = 0;
    bool _loadingFlg = false;
};

} // namespace drevan
