#include "results/dialogs/result_dialog.h"

#include "assets/sound/sound_manager.h"
#include "engine/scene/scene_object.h"
#include "ui/animation/all_alpha_animation.h"

#include <algorithm>
#include <vector>

namespace drevan {

SCHEMA(ResultDialog, OPTIONAL_FIELDS(_alphaAnim), HANDLERS(onClickClose));

namespace {

/// The result dialogs that are open now, in any scene.
std::vector<const ResultDialog*>& Shown() {
    static std::vector<const ResultDialog*> shown;
    return shown;
}

} // namespace

void ResultDialog::OnEnable() {
    Shown().push_back(this);
}

void ResultDialog::OnDisable() {
    std::erase(Shown(), this);
}

bool ResultDialog::IsAnyShown(const Scene& scene) {
    return std::ranges::any_of(Shown(),
                               [&](const ResultDialog* dialog) { return &dialog->object().scene() == &scene; });
}

Ref<AllAlphaAnimation> ResultDialog::Fade() {
    if (!_alphaAnim) {
        _alphaAnim = object().GetComponent<AllAlphaAnimation>();
    }
    return _alphaAnim;
}

void ResultDialog::Open(Callback<void()> closeCallBack) {
    _closeCallBack = std::move(closeCallBack);
    Sound().PlaySeWindowOpen();
    object().SetActive(true);
    // Opening again while it fades out drops the pending close.
    Fade()->SetData(Callback<void()>([] {}));
    Fade()->Play(false);
    _isClose = false;
}

void ResultDialog::Close() {
    if (_isClose) {
        return;
    }
    Sound().PlaySeCancel();
    Fade()->SetData(Bind([this] {
        object().SetActive(false);
        const auto closed = _closeCallBack;
        closed();
    }));
    Fade()->Play(true);
    _isClose = true;
}

} // namespace drevan
