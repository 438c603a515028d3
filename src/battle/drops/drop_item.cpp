/*
 * Puts a drop's box on the field and steps it through opening, waiting and finishing. Create
 * starts the animation, and each call of UpdateLogic then advances the state by at most one.
 */
#include "battle/drops/drop_item.h"

#include "engine/animation/animator.h"

namespace drevan {

SCHEMA(DropItem);

Ref<DropItem> DropItem::Create(Ref<SceneObject> model, std::shared_ptr<AnimatorController> controller,
                               Ref<SceneObject> parent, Vec3 position, int waitTime) {
    const Ref<SceneObject> box = Instantiate(model, parent);
    box->SetPosition(position);
    box->SetActive(true);
    const Ref<DropItem> item = box->AddComponent<DropItem>();
    item->waitTime = waitTime;
    // Uses the model's own animator if it has one.
    item->animator = box->GetComponent<Animator>();
    if (!item->animator) {
        item->animator = box->AddComponent<Animator>();
    }
    item->animator->SetController(std::move(controller));
    item->animator->Play("Open");
    return item;
}

// The step that enters Finish still returns true, and the next returns false. With a waitTime of
// 3, the third step in Wait enters Finish; 0 behaves like 1, because the counter rises before it
// is compared.
bool DropItem::UpdateLogic() {
    switch (state) {
    case State::Start: state = State::AnimatorUpdate; break;
    case State::AnimatorUpdate:
        if (animator->currentState().normalizedTime > 1) {
            state = State::Wait;
        }
        break;
    case State::Wait:
        if (++counter >= waitTime) {
            state = State::Finish;
        }
        break;
    case State::Finish: return false;
    }
    return true;
}

} // namespace drevan
