#include "title/tutorial/whole_body_dialog.h"

#include "assets/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/device/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "ui/pages/tween.h"

#include <cmath>

namespace drevan {

SCHEMA(WholeBodyDialog::Guide, FIELDS(picture, tween, side));
SCHEMA(WholeBodyDialog,
       FIELDS(_bg, _bgLeftTop, _bgRightTop, _bgLeftBottom, _bgRightBottom, _bgCollider, _wholeBodyText, _wholeBodyBg,
              _speechText, _speechBg, _unitWholeBody, _arrow, frameEffe, _skip),
       HANDLERS(OnSkip));

namespace {

constexpr float MaskAlphaMain = 0.4f;
constexpr int InvalidUnitId = -1;
constexpr Color COLOR_ACTIVE = kWhite;
constexpr Color COLOR_INACTIVE{0.6f, 0.6f, 0.6f, 1};
constexpr float kGuideX = 180;
constexpr float kFrameMargin = 64;
/// How far inside the frame's panel its drawn border stands, and how far inside the screen's edge at least.
constexpr float kFrameInset = 26;
constexpr float kFrameFromEdge = 4;

// A guide who stays from step to step does not fade.
constexpr float kFadeSpeed = 0.05f;
constexpr float kAtOnce = 3;

/// Half the square an arrow may fill, its swing up and down included.
constexpr Vec2 kArrowReach{48, 56};
/// An arrow beside a framed control keeps this far from the control's edge, outside the frame's drawn border.
constexpr float kArrowFromControl = 10;
/// A balloon that steps aside from an arrow keeps this far from it, and from the screen's edge.
constexpr float kBalloonFromArrow = 6;
constexpr float kBalloonFromEdge = 4;

/// Beyond the edge of any screen.
constexpr float kFar = 4000;

void Cover(const Ref<Image>& panel, Vec2 min, Vec2 max) {
    panel->object().rect()->Place(Vec2(0.5f), Vec2(0.5f), Vec2(0), min, max - min);
}

/// The first active object named `names.front()` in `tree` (below its top unless `withTop`), with the rest of the
/// names below it. Copies go by the name of what they copy.
Ref<SceneObject> FindControl(SceneObject& tree, std::span<const std::string> names, bool withTop) {
    Ref<SceneObject> found;
    tree.ForEachInTree(Include::ActiveOnly, [&](SceneObject& object) {
        if (!found && (withTop || &object != &tree) && ReplaceAll(object.name(), "(Clone)", "") == names.front()) {
            found = names.size() == 1 ? Ref(&object) : FindControl(object, names.subspan(1), false);
        }
    });
    return found;
}

/// Where an arrow above or below a focus stands: outside it, its point at the focus's edge, so that it covers nothing
/// of what it points at; across from the focus's middle by `across` of its half width, so that on a wider layout it
/// stands at the same place along the control. An arrow placed `within` a control stands inside it, on that edge,
/// where a list's next row lies right outside it: in the room that a row leaves beside its title.
Vec2 ArrowBeside(const Rect& focus, bool above, bool within, float across) {
    const float beside = within ? -(kArrowReach.y + kArrowFromControl / 2) : kArrowReach.y + kArrowFromControl;
    return {focus.center().x + std::clamp(across, -1.0f, 1.0f) * focus.size().x / 2,
            above ? focus.max().y + beside : focus.min().y - beside};
}

} // namespace

void WholeBodyDialog::CreateDialog(const TutorialParamData& data, const std::string& message, Callback<void()> onClick,
                                   Callback<void()> onSkip) {
    _clickCallback = std::move(onClick);
    _skipCallback = std::move(onSkip);
    _isSkip = false;
    _skip->SetActive(bool(_skipCallback));
    _focus.reset();
    _controlPath.clear();
    _control = nullptr;
    _closeCallback = nullptr;
    HideArrows();

    _bg->SetActive(data.isMask);
    for (const auto& panel : {_bgLeftTop, _bgRightTop, _bgLeftBottom, _bgRightBottom}) {
        panel->SetColor(panel->color().WithAlpha(data.focusMaskAlpha / 100 * MaskAlphaMain));
    }
    // Fading in at every step would make the screen flicker.
    if (!std::exchange(_isOpen, true) || isClosing()) {
        Open();
    }

    const bool withGuides = !message.empty() && data.IsUseNaviWindow();
    _wholeBodyBg->SetActive(withGuides);
    _speechBg->SetActive(!message.empty() && !withGuides);
    (withGuides ? _wholeBodyText : _speechText)->SetText(message);
    if (withGuides) {
        using enum TutorialParamData::NeighborNavi;
        const auto& neighbours = data.neighborNaviId;
        ShowGuide(_unitWholeBody[0], data.largeNaviLeftId, neighbours[BeforeLeft], neighbours[AfterLeft],
                  float(data.largeNaviLeftAdjustX) - kGuideX, data.largeNaviLeftActive);
        ShowGuide(_unitWholeBody[1], data.largeNaviRightId, neighbours[BeforeRight], neighbours[AfterRight],
                  float(data.largeNaviRightAdjustX) + kGuideX, data.largeNaviRightActive);
    }
}

void WholeBodyDialog::ShowGuide(Guide& guide, int id, int previousId, int nextId, float x, bool speaks) {
    guide.shownId = std::max(id, 0);
    guide.nextId = nextId;
    if (id <= 0) {
        return;
    }
    const auto texture = m_texCache.find(id);
    guide.picture->SetTexture(texture == m_texCache.end() ? nullptr : texture->second);
    guide.picture->SetColor(speaks ? COLOR_ACTIVE : COLOR_INACTIVE);
    guide.tween->Start();
    const bool resting = guide.tween->isOn() && !guide.tween->IsActive();
    guide.tween->WriteOrgPositionX(x);
    guide.tween->callWhenTweenOut = nullptr;
    guide.tween->speed = id == previousId ? kAtOnce : kFadeSpeed;
    if (resting) {
        // Already in: a step that places her elsewhere moves her there at once.
        guide.tween->SetOn(true);
    } else {
        guide.tween->SetIsOn(true);
    }
    if (speaks) {
        guide.side->MakeLastSibling();
    }
}

void WholeBodyDialog::CreateFocus(Vec2 centre, Vec2 size, bool focusFrame, bool focusTap) {
    _bgCollider->SetActive(!focusTap);
    frameEffe->SetActive(focusFrame);
    PlaceFocus(Rect::FromCorners(centre - size / 2.0f, centre + size / 2.0f));
    if (centre == Vec2(0) && size == Vec2(0)) {
        _focus.reset();
    }
}

void WholeBodyDialog::PlaceFocus(Rect focus) {
    _focus = focus;
    const Vec2 low = focus.min();
    const Vec2 high = focus.max();
    // Four panels turn round the hole like the sails of a mill.
    Cover(_bgLeftTop, {-kFar, low.y}, {low.x, kFar});
    Cover(_bgRightTop, {low.x, high.y}, {kFar, kFar});
    Cover(_bgLeftBottom, {-kFar, -kFar}, {high.x, low.y});
    Cover(_bgRightBottom, {high.x, -kFar}, {kFar, high.y});

    // The lit frame stays on the screen: round a control at the screen's edge it runs along that edge.
    const Vec2 reach = object().rect()->size() / 2.0f + kFrameInset - kFrameFromEdge;
    const Vec2 from = glm::max(low - kFrameMargin / 2, -reach);
    const Vec2 to = glm::min(high + kFrameMargin / 2, reach);
    frameEffe->rect()->SetAnchoredPosition((from + to) / 2.0f);
    frameEffe->rect()->SetSize(to - from);
}

void WholeBodyDialog::FrameControl(std::string path) {
    _controlPath = std::move(path);
    _control = nullptr;
    _searchedVersion = UINT64_MAX;
    // The step's arrow says on which side of the control it stands, and how far across from its middle.
    const Vec2 arrow = _arrow.front()->rect()->anchoredPosition();
    _arrowAbove = _focus && arrow.y > _focus->center().y;
    _arrowWithin = _focus && std::abs(arrow.y - _focus->center().y) < _focus->size().y / 2;
    _arrowAcross = _focus && _focus->size().x > 0 ? (arrow.x - _focus->center().x) / (_focus->size().x / 2) : 0;
    FollowControl();
}

void WholeBodyDialog::FollowControl() {
    if (!_control || !_control->activeInHierarchy()) {
        // Looked for again only once something has been added, removed, shown or hidden.
        if (_control || _searchedVersion != SceneObject::structureVersion()) {
            _control = nullptr;
            _searchedVersion = SceneObject::structureVersion();
            const std::vector<std::string> names = Split(_controlPath, '/');
            for (const Ref<SceneObject>& root : Scenes::roots()) {
                if (!_control && root->active()) {
                    _control = FindControl(*root, names, true);
                }
            }
        }
        if (!_control) {
            return;
        }
    }
    const Rect bounds = ScreenBounds(*_control);
    const Camera* camera = UiCameraOf(object());
    const auto low = ScreenToLocal(object(), bounds.min(), camera);
    const auto high = ScreenToLocal(object(), bounds.max(), camera);
    if (!low || !high) {
        return;
    }
    const Rect focus = Rect::FromCorners(glm::min(*low, *high), glm::max(*low, *high));
    if (_focus == focus) {
        return;
    }
    PlaceFocus(focus);
    _arrow.front()->rect()->SetAnchoredPosition(ArrowBeside(focus, _arrowAbove, _arrowWithin, _arrowAcross));
}

void WholeBodyDialog::CreateArrow(int index, TutorialCursorPos direction, Vec2 position) {
    const Ref<SceneObject> arrow = _arrow.at(index);
    const bool slanted = direction == TutorialCursorPos::TopRight;
    arrow->SetActive(true);
    arrow->GetComponent<Animator>()->Play(slanted || direction == TutorialCursorPos::Topt ? "TtrArrowUp"
                                                                                          : "TtrArrowDown");
    arrow->SetLocalEuler({0, 0, slanted ? -40 : 0});
    arrow->rect()->SetAnchoredPosition(position - (slanted ? Vec2(25, 60) : Vec2(0)));
}

void WholeBodyDialog::HideArrows() {
    for (const auto& arrow : _arrow) {
        arrow->SetActive(false);
    }
}

void WholeBodyDialog::DialogPosition(Vec2 position) {
    _wholeBodyBg->rect()->SetAnchoredPosition(position);
    // A balloon above or below the middle grows away from it from its place, however many lines it holds, so that
    // it leaves the middle of the screen, where dialogs stand, to them.
    const float away = position.y > 0 ? 0.0f : position.y < 0 ? 1.0f : 0.5f;
    _speechBg->rect()->SetPivot({_speechBg->rect()->pivot().x, away});
    _speechBg->rect()->SetAnchoredPosition(position);
    _balloonPlace = position;
    KeepBalloonClearOfArrow();
}

void WholeBodyDialog::KeepBalloonClearOfArrow() {
    const SceneObject& arrow = *_arrow.front();
    if (!_speechBg->activeInHierarchy() || !arrow.activeInHierarchy()) {
        return;
    }
    UiRect& balloon = *_speechBg->rect();
    const Vec2 size = balloon.size();
    const Vec2 low = _balloonPlace - balloon.pivot() * size;
    const Vec2 high = low + size;
    const Vec2 arrowPlace = arrow.rect()->anchoredPosition();
    const bool level = arrowPlace.y - kArrowReach.y < high.y && arrowPlace.y + kArrowReach.y > low.y;
    const bool across = arrowPlace.x - kArrowReach.x < high.x && arrowPlace.x + kArrowReach.x > low.x;
    float shift = 0;
    if (level && across) {
        // Away from the arrow, as far as the screen allows.
        const float room = object().rect()->size().x / 2 - kBalloonFromEdge;
        shift = arrowPlace.x > _balloonPlace.x
                    ? std::max(arrowPlace.x - kArrowReach.x - kBalloonFromArrow - high.x, -room - low.x)
                    : std::min(arrowPlace.x + kArrowReach.x + kBalloonFromArrow - low.x, room - high.x);
    }
    balloon.SetAnchoredPosition(_balloonPlace + Vec2(shift, 0));
}

void WholeBodyDialog::RaiseGuides(float rise) {
    UiRect& guides = *_unitWholeBody[0].side->parent()->rect();
    if (!_guidesPlace) {
        _guidesPlace = guides.anchoredPosition();
    }
    guides.SetAnchoredPosition(*_guidesPlace + Vec2(0, rise));
}

void WholeBodyDialog::ReleaseDialog(Callback<void()> onClose, bool isDestroy) {
    _clickCallback = nullptr;
    HideArrows();
    Guide* leaving = nullptr;
    for (Guide& guide : _unitWholeBody) {
        if (guide.shownId > 0 && guide.shownId != guide.nextId) {
            guide.tween->speed = kFadeSpeed;
            guide.tween->SetIsOn(false);
            leaving = leaving ? leaving : &guide;
        }
    }
    if (!leaving) {
        ReleaseDialogSub(std::move(onClose), isDestroy);
        return;
    }
    leaving->tween->callWhenTweenOut = Bind([this, leaving, onClose, isDestroy] {
        leaving->tween->callWhenTweenOut = nullptr;
        ReleaseDialogSub(onClose, isDestroy);
    });
}

void WholeBodyDialog::ReleaseDialogSub(Callback<void()> onClose, bool isDestroy) {
    for (Guide& guide : _unitWholeBody) {
        guide.shownId = 0;
    }
    if (isDestroy) {
        _closeCallback = std::move(onClose);
        Close();
    } else {
        onClose();
    }
}

void WholeBodyDialog::ForceReleaseDialog(Callback<void()> onClose) {
    Sound().PlaySeCancel();
    _closeCallback = std::move(onClose);
    Release();
}

void WholeBodyDialog::OnSkip() {
    if (std::exchange(_isSkip, true)) {
        return;
    }
    Sound().PlaySeOk();
    for (Guide& guide : _unitWholeBody) {
        guide.nextId = InvalidUnitId;
    }
    _skipCallback();
}

void WholeBodyDialog::OnFrame() {
    if (!_controlPath.empty()) {
        FollowControl();
    }
    KeepBalloonClearOfArrow();
    if (Input::primaryReleased() && !_isSkip && CheckTouchPosition() &&
        !DialogManager::GetActiveDialog(Categorize::Error)) {
        _clickCallback.CallOnce();
    }
}

bool WholeBodyDialog::CheckTouchPosition() const {
    if (!_focus) {
        return true;
    }
    // Strictly inside: a release on the edge of the hole is a release on the mask.
    const auto point = ScreenToLocal(object(), Input::pointerPosition(), UiCameraOf(object()));
    const Vec2 low = _focus->min();
    const Vec2 high = _focus->max();
    return point && point->x > low.x && point->x < high.x && point->y > low.y && point->y < high.y;
}

} // namespace drevan
