#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Animator;
class AnimatorController;

/// The box that an enemy leaves on the field. It opens, stands for a while, and is then the battle's to destroy.
class DropItem : public Component {
public:
    enum class State { Start, AnimatorUpdate, Wait, Finish };

    static constexpr std::string_view kControllerName = "dropAnimatorController";

    /// `model` is that of `DropItemInfo::GetDropItemModel`, and `waitTime` counts battle steps.
    static Ref<DropItem> Create(Ref<SceneObject> model, std::shared_ptr<AnimatorController> controller,
                                Ref<SceneObject> parent, Vec3 position, int waitTime);

    /// One battle step. False once it is over.
    bool UpdateLogic();

private:
    COMPONENT(DropItem, Component);

    Ref<Animator> animator;
    State state = State::Start;
    int counter = 0;
    int waitTime = 0;
};

} // namespace drevan
