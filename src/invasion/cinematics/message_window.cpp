/*
 * Sizes a speech window to its text, optionally pushes it back inside its canvas, and then plays
 * it from opening to removal. Run sets the text and the width first, because the shift is worked
 * out from the window's corners, and only then starts the Play routine, which ends by destroying
 * the object. Without an animator the window just stays for its time and goes.
 */
#include "invasion/cinematics/message_window.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace drevan {

SCHEMA(InvasionMessageWindowAnimController, FIELDS(_text, _window), OPTIONAL_FIELDS(_animator));

void InvasionMessageWindowAnimController::Run(std::string text, float keepTime, bool isAdjustMsgWindow) {
    _text->SetText(std::move(text));
    // The frame is the text plus 20 on both sides: a text 300 wide gives 340, and from 690 up the
    // width stays at 730.
    const float width = std::min(_text->PreferredWidth() + InnerMargin * 2, MaxWidth);
    _window->SetSizeDelta(Vec2(width, _window->sizeDelta().y));
    if (isAdjustMsgWindow) {
        KeepInsideCanvas();
    }
    StartRoutine(Play(keepTime));
}

Routine InvasionMessageWindowAnimController::Play(float keepTime) {
    // The opening is the animator's first state.
    if (_animator) {
        co_await NextFrame();
        while (_animator && _animator->currentState().normalizedTime < 1) {
            co_await NextFrame();
        }
    }
    co_await RealSeconds(keepTime);
    if (_animator && _animator->Play(kDisappear)) {
        co_await NextFrame();
        while (_animator && _animator->currentState().Is(kDisappear) && _animator->currentState().normalizedTime < 1) {
            co_await NextFrame();
        }
    }
    Destroy(object());
}

void InvasionMessageWindowAnimController::KeepInsideCanvas() {
    // The outermost rectangle above it is its canvas.
    Ref<SceneObject> canvas;
    for (Ref<SceneObject> node = object().parent(); node; node = node->parent()) {
        if (node->rect()) {
            canvas = node;
        }
    }
    if (!canvas) {
        return;
    }
    const auto bounds = canvas->rect()->WorldCorners();
    const auto window = _window->WorldCorners();
    const auto local = [&](Vec3 world) { return canvas->WorldToLocal(world).x; };
    const float left = local(bounds[0]) + CanvasMargin;
    const float right = local(bounds[2]) - CanvasMargin;
    const float from = local(window[0]);
    const float to = local(window[2]);
    float shift = 0;
    // With limits 10 and 710, a window from 650 to 750 moves by -40, while one wider than the 700
    // between them is centred, so both sides stick out equally.
    if (to - from > right - left) {
        shift = (left + right - from - to) / 2;
    } else if (from < left) {
        shift = left - from;
    } else if (to > right) {
        shift = right - to;
    }
    if (shift != 0) {
        const Vec3 delta = canvas->LocalToWorld(Vec3(shift, 0, 0)) - canvas->LocalToWorld(Vec3(0));
        object().SetPosition(object().position() + delta);
    }
}

} // namespace drevan
