#pragma once

#include "engine/scene/component.h"

namespace drevan::Vosk {
class Tween;
}

namespace drevan::IPV {

/// The tweened parts of the invasion top, which make way while a cinematic plays.
class IPVTweenner : public Component {
public:
    void AddTween(Ref<Vosk::Tween> tween) { m_TweenList.push_back(std::move(tween)); }
    /// All out at once.
    void SetOnCinematic();
    /// All slide in from out.
    void SetOffCinamatic();
    /// Forgets those that are gone, and puts the rest in at once.
    void ResetCinematic();

private:
    COMPONENT(IPVTweenner, Component);

    std::vector<Ref<Vosk::Tween>> m_TweenList;
};

} // namespace drevan::IPV
