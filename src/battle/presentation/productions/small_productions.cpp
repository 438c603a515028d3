/*
 * Holds the steps that the battle's small announcements take beside their main animation:
 * following a place, starting a second animator, and sliding up to a row.
 */
#include "battle/presentation/productions/small_productions.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/animation/placement_animations.h"

namespace drevan {

SCHEMA(BreakAnimController, FIELDS(baseObj, canvas), HANDLERS(ToParent));
SCHEMA(DeadAnimController, HANDLERS(EffectCallBack));
SCHEMA(StrongEnemyAnimController, FIELDS(screenEffect), HANDLERS(BeginScreenEffect));
SCHEMA(AbilityAnnounceController, FIELDS(text, posAnim));

void BreakAnimController::SetCamera(Ref<Camera> camera) {
    canvas->SetCamera(camera);
}

void BreakAnimController::OnFrame() {
    if (toParent && parent) {
        // Half of the remaining distance goes each frame, so 100 becomes 50, then 25. The target
        // is read anew each time, so a moving one is followed.
        baseObj->SetPosition(Mix(baseObj->position(), parent->position(), 0.5f));
    }
}

void StrongEnemyAnimController::BeginScreenEffect() {
    screenEffect->SetEnabled(true);
}

void AbilityAnnounceController::SetText(const std::string& words) {
    text->SetText(words);
}

void AbilityAnnounceController::SetPosition(int num) {
    constexpr float kRowHeight = 60;
    // Counted from the present place: a num of 2 slides it 120 up from there.
    const Vec2 from(posAnim->object().localPosition());
    posAnim->SetAnimationData(from, from + Vec2(0, kRowHeight * float(num)));
    posAnim->Play(false);
}

} // namespace drevan
