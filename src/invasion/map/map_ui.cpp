/*
 * Draws the ward map and handles pinching, dragging and tapping it. ForceUpdate fills a pool of
 * markers from the invasion's wards, places them, colours the ward images and collects the markers
 * that need a countdown. While the map is under control, each frame reads the gesture, zooms or
 * moves the map within its limits, puts the markers back on their anchors and ticks the
 * countdowns; an ended event leads to another ForceUpdate. Taps consult the same gesture state, so
 * a drag does not open a ward. MapImageUIPart reuses the map as a still picture that only changes
 * colours and the selection ring.
 */
#include "invasion/map/map_ui.h"

#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "invasion/map/event_object.h"
#include "invasion/model/invasion_info.h"
#include "shell/game_manager.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/tween.h"

#include <algorithm>
#include <cmath>

namespace drevan {

SCHEMA(MapSelectAnim, FIELDS(image, rt));
// The optional fields may be empty, so the code tests them before use; the required ones are used
// without a test.
SCHEMA(MapUI, FIELDS(mapUI, mapObjeTransform, wardObjTransforms, wardImages, eventObjOrigin),
       OPTIONAL_FIELDS(selectAnim, indicatorRoot, indicatorTemplate, wardNote, wardNoteText), HANDLERS(OnClickWard));
SCHEMA(MapImageUIPart, FIELDS(mapUI), OPTIONAL_FIELDS(text));

namespace {

/// A touch that travels this far is a drag, not a tap.
constexpr float kMoveThreshold = 50;
// The scale at which a controllable map opens, between MinScale and MaxScale.
constexpr float kStartScale = 1.45f;
// Multiplies the pinch's zoom before it is subtracted from the scale: a Zoom of 0.1 takes 1.45 to
// 1.34.
constexpr float kPinchFactor = 1.1f;
/// How long the word on a ward with nothing to open stays.
constexpr float kWardNoteTime = 2.5f;

} // namespace

// The position is copied as an anchored position, so the ring lines up only while it and the ward
// images share the same anchors and parent space. The native size comes from the sprite, so the
// sprite is set first.
void MapSelectAnim::SetImage(const Image& targetImage) {
    rt->SetAnchoredPosition(targetImage.object().rect()->anchoredPosition());
    image->SetSprite(targetImage.sprite());
    image->SetNativeSize();
}

void MapUI::Initialize(std::shared_ptr<InvasionInfo> info, bool isControl, bool isSelectUI, SpriteCallback callback,
                       FrameCallback frameCallback, WardAction eventClickCallback, WardAction pointerEnter,
                       WardAction pointerExit) {
    getSpriteCallback = std::move(callback);
    getFrameCallback = std::move(frameCallback);
    invasionInfo = std::move(info);
    isEnableControl = isControl;
    ForceUpdate();
    if (isControl) {
        // UpdateZoom subtracts its argument, so passing the difference lands on the start scale
        // from wherever the map is: at 1.0 the argument is -0.45, and 1.0 + 0.45 gives 1.45.
        UpdateZoom(scale() - kStartScale);
    }
    if (selectAnim) {
        selectAnim->object().SetActive(isSelectUI);
        selectAnim->SetEnabled(isSelectUI);
    }
    onEventClickCallback = std::move(eventClickCallback);
    onPointerEnter = std::move(pointerEnter);
    onPointerExit = std::move(pointerExit);
}

float MapUI::scale() const {
    return mapObjeTransform->object().localScale().x;
}

// Can be called repeatedly: the pool only grows, and existing markers are filled again. Without an
// invasion it does nothing.
void MapUI::ForceUpdate() {
    if (!invasionInfo) {
        return;
    }
    const int wardCount = invasionInfo->GetWardCount(false);
    bool created = false;
    while (int(eventObjPool.size()) < wardCount) {
        const Ref<EventObject> marker = Instantiate(eventObjOrigin, &object());
        marker->object().SetLocalScale(Vec3(1));
        marker->object().SetLocalPosition(Vec3(0));
        // A new marker stays hidden until SetEventIcons finds a sprite for its ward, so a map
        // without a sprite callback shows none.
        marker->object().SetActive(false);
        eventObjPool.push_back(marker);
        created = true;
    }
    SetEventIcons();
    SetEventDisp();
    if (created) {
        // Sorting reads the markers' positions, so it has to follow SetEventDisp. It is needed
        // only when markers were added, as the others keep their sibling order.
        SortEventObj();
        // The markers are added behind the key to the colours, which stands over the map's foot and must stay legible.
        if (indicatorRoot) {
            indicatorRoot->object().MakeLastSibling();
        }
    }
    UpdateMapUISituation(*invasionInfo);

    // Rebuilt from nothing, so a marker whose event has ended drops out of the ticking and one
    // whose ward gained a timed event joins it.
    updateEventObjList.clear();
    for (const Ref<EventObject>& marker : eventObjPool) {
        if (marker->IsTimeLimitEvent()) {
            marker->Init();
            updateEventObjList.push_back(marker);
        } else {
            marker->ResetTimeObject();
        }
    }
}

// Marker i belongs to ward i of the list; SetEventDisp relies on the same pairing.
void MapUI::SetEventIcons() {
    if (!getSpriteCallback) {
        return;
    }
    const WardList wards = invasionInfo->GetWardDatas(true, false);
    for (size_t i = 0; i < wards.size() && i < eventObjPool.size(); ++i) {
        WardData& ward = *wards[i];
        // Quest wards are corrected before the sprite is asked for: a sudden event without a time
        // limit loses its mark, and a ward without a quest event id falls back to None. This
        // writes to the ward data itself, not to a local copy.
        if (ward.openEventType == EventCategory::QuestEvent) {
            if (ward.isSudden && !ward.IsTimeLimitEvent()) {
                ward.isSudden = false;
            }
            if (ward.GetEventId(EventCategory::QuestEvent, true).empty()) {
                ward.openEventType = EventCategory::None;
            }
        }
        EventObject& marker = *eventObjPool[i];
        const std::shared_ptr<Sprite> sprite = getSpriteCallback(ward, true);
        if (sprite) {
            marker.SetSprite(sprite);
            // The frame callback is optional; without one the marker gets false.
            marker.SetAlpha(getFrameCallback && getFrameCallback(ward, true));
        }
        marker.object().SetActive(sprite != nullptr);
    }
}

void MapUI::SetEventDisp() {
    if (!getSpriteCallback) {
        return;
    }
    const WardList wards = invasionInfo->GetWardDatas(true, false);
    for (size_t i = 0; i < wards.size() && i < eventObjPool.size(); ++i) {
        // The whole city and numbers off the map have no anchor.
        const int index = wards[i]->wardNumber - 1;
        // Ward 14 uses anchor 13. Ward 0 gives index -1, which must be caught before the cast to
        // size_t turns it into a huge index.
        if (index < 0 || index >= int(wardObjTransforms.size())) {
            eventObjPool[i]->object().SetActive(false);
            continue;
        }
        // Named by its ward, so that a script can tell the markers apart.
        eventObjPool[i]->object().SetName(eventObjOrigin->object().name() + std::to_string(wards[i]->wardNumber));
        eventObjPool[i]->SetDisp(wardObjTransforms[size_t(index)], wards[i], onEventClickCallback, onPointerEnter,
                                 onPointerExit, this, eventObjPosDic);
        // With no availability callback set, every placed marker can be tapped.
        eventObjPool[i]->SetInteractable(!isEventAvailable || isEventAvailable(*wards[i]));
    }
}

void MapUI::SortEventObj() {
    if (eventObjPool.empty()) {
        return;
    }
    // The lowest sibling index that the markers hold now; they are numbered upwards from it, so
    // siblings below that index stay behind them.
    int base = INT32_MAX;
    for (const Ref<EventObject>& marker : eventObjPool) {
        base = std::min(base, marker->object().siblingIndex());
    }
    // Markers lower on the map are drawn over those above them.
    std::vector<Ref<EventObject>> sorted = eventObjPool;
    // Heights are compared as whole units, so 120.7 and 120.2 count as equal, and the stable sort
    // leaves such markers in pool order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Ref<EventObject>& a, const Ref<EventObject>& b) {
        return int(a->object().localPosition().y) > int(b->object().localPosition().y);
    });
    for (size_t k = 0; k < sorted.size(); ++k) {
        sorted[k]->object().SetSiblingIndex(base + int(k));
    }
}

void MapUI::UpdateZoom(float zoom) {
    const float next = std::clamp(scale() - zoom, MinScale, MaxScale);
    mapObjeTransform->object().SetLocalScale(Vec3(next, next, 1));
    // A smaller scale allows less travel, so the present position is clamped again; otherwise
    // zooming out at the edge would leave the map off its limits.
    UpdateMapPosition(mapObjeTransform->anchoredPosition());
    SetEventDisp();
}

void MapUI::UpdateMove(Vec2 delta) {
    UpdateMapPosition(mapObjeTransform->anchoredPosition() + delta);
    SetEventDisp();
}

// The travel allowed each way is half of what the map has grown beyond MinScale. A width of 1000
// at scale 1.45 gives 1000 * 0.55 * 0.5 = 275; at MinScale it is 0, which holds the map at the
// centre. The scale must therefore be set before this runs.
void MapUI::UpdateMapPosition(Vec2 position) {
    const float s = scale();
    const float limitX = mapObjeTransform->width() * (s - MinScale) * 0.5f;
    const float limitY = mapObjeTransform->height() * (s - MinScale) * 0.5f;
    mapObjeTransform->SetAnchoredPosition(
        Vec2(std::clamp(position.x, -limitX, limitX), std::clamp(position.y, -limitY, limitY)));
}

void MapUI::UpdateMapUISituation(const Situations& situationDic) {
    // All wards are reset first, so colours from an earlier call do not linger on wards missing
    // from the new list.
    for (const Ref<Image>& ward : wardImages) {
        ward->SetColor(GetMapSituationColor(WardData::MapSituation::Close));
    }
    for (const auto& [number, situation] : situationDic) {
        if (number >= 1 && number <= int(wardImages.size())) {
            wardImages[size_t(number - 1)]->SetColor(GetMapSituationColor(situation));
        }
    }
}

void MapUI::UpdateMapUISituation(const InvasionInfo& info) {
    Situations situations;
    for (const auto& ward : info.GetWardDatas(true, false)) {
        situations[ward->wardNumber] = ward->GetMapSituation(info.GetAffiliation());
    }
    UpdateMapUISituation(situations);
}

// The parsed colours are dereferenced without a test, so each literal must be a valid colour.
// Situations without a case of their own take the last colour.
Color MapUI::GetMapSituationColor(WardData::MapSituation situation) {
    // The theme's colours: each side its own, the modes in the accent and alarm colours, a closed ward dimmed.
    using enum WardData::MapSituation;
    switch (situation) {
    case Drevan: return *Color::Parse("#B06CFF");
    case Human: return *Color::Parse("#35D0C5");
    case Pvp:
    case AreaFight: return *Color::Parse("#FFB53D");
    case Raid: return *Color::Parse("#FF6363");
    case Close: return *Color::Parse("#3A4B70");
    case DispatchSelect: return *Color::Parse("#6BDB7B");
    default: return *Color::Parse("#F3EFE6");
    }
}

void MapUI::OnChangeSelect(const WardData& selectedWardData) {
    const int index = selectedWardData.wardNumber - 1;
    // A ward number without an image leaves the ring where it is.
    if (selectAnim && index >= 0 && index < int(wardImages.size())) {
        selectAnim->SetImage(*wardImages[size_t(index)]);
    }
}

void MapUI::ResetTimeObject() {
    for (const Ref<EventObject>& marker : eventObjPool) {
        marker->Init();
        marker->ResetTimeObject();
    }
}

// Looks at the ward each marker was last given, not at its place in the pool. A marker without a
// ward answers -1 and so matches no real ward number.
Ref<EventObject> MapUI::GetEventObject(int ward) const {
    for (const Ref<EventObject>& marker : eventObjPool) {
        if (marker->WardNumber() == ward) {
            return marker;
        }
    }
    return {};
}

void MapUI::ShowAllEventObject() {
    for (const Ref<EventObject>& marker : eventObjPool) {
        marker->SetShow();
    }
}

void MapUI::HideAllEventObject() {
    for (const Ref<EventObject>& marker : eventObjPool) {
        marker->SetHide();
    }
}

// False also when the template or its root is absent, so false alone does not mean that the key
// exists.
bool MapUI::CreateIndicator() {
    if (indicator || !indicatorTemplate || !indicatorRoot) {
        return false;
    }
    indicator = Instantiate(indicatorTemplate, &indicatorRoot->object());
    indicator->SetActive(true);
    return true;
}

// isMoved holds for the rest of the touch, so a drag that returns to its starting point is still
// no tap.
bool MapUI::IsGesture() const {
    return m_Gesture.inputData().TouchCount > 1 || isMoved;
}

void MapUI::OnClickWard(int wardNumber) {
    if (!IsControlled() || IsGesture() || !invasionInfo) {
        return;
    }
    // A visible marker takes the tap even when it is not tappable, so a greyed-out event shows no
    // note either.
    if (const Ref<EventObject> marker = GetEventObject(wardNumber); marker && marker->object().activeInHierarchy()) {
        if (marker->IsTappable()) {
            marker->OnClickEvent();
        }
        return;
    }
    if (!wardNote || !wardNoteText) {
        return;
    }
    const WardList wards = invasionInfo->GetWardDatas(true, false);
    const auto ward = std::ranges::find_if(wards, [&](const auto& data) { return data->wardNumber == wardNumber; });
    const bool closed = ward != wards.end() && (*ward)->IsClosed();
    wardNoteText->SetText(Localize(closed ? "HO_INV_MAP_05" : "HO_INV_MAP_04", wardNumber));
    wardNote->SetActive(true);
    // Stops the timer of an earlier tap, which would hide the new note too soon: with taps at 0
    // and 2 seconds the note would go at 2.5 instead of 4.5.
    wardNoteShown.Stop();
    wardNoteShown = CallAfter(kWardNoteTime, Bind([this] { wardNote->SetActive(false); }));
}

// Asked on every frame and every ward tap, because the page, the game's status and the tutorial
// can change while the map exists. A missing GameManager does not block control, but a missing
// PageNavigator does.
bool MapUI::IsControlled() const {
    if (!isEnableControl || !PageNavigator::IsExist() ||
        PageNavigator::Instance().transitMode() != transit::Home_InvasionTop) {
        return false;
    }
    if (GameManager::IsExist() && !GameManager::Instance().IsPlayableGameStatus()) {
        return false;
    }
    return !IsTutorialPlay();
}

// Without control the countdowns pause along with the gestures.
void MapUI::OnFrame() {
    if (!IsControlled()) {
        return;
    }
    m_Gesture.Update();
    const Zb::DataInput& input = m_Gesture.inputData();
    UpdateZoomByGesture(input);
    UpdateMoveByGesture(input);
    UpdateGestureInfo(input);

    bool ended = false;
    // Iterates over a copy, so the list may change during a tick. UpdateObject stands before the
    // || so that the remaining markers still tick after one has ended, and the map is rebuilt
    // once, after the loop.
    for (const Ref<EventObject>& marker : std::vector(updateEventObjList)) {
        ended = marker->UpdateObject() || ended;
    }
    if (ended) {
        ForceUpdate();
    }
}

void MapUI::UpdateZoomByGesture(const Zb::DataInput& input) {
    if (input.IsPinch) {
        UpdateZoom(input.Zoom * kPinchFactor);
    }
}

void MapUI::UpdateMoveByGesture(const Zb::DataInput& input) {
    // Two fingers are left to the pinch, so one gesture does not zoom and drag in the same frame.
    if (input.TouchCount != 1 || input.TouchPhase[0] != FingerPhase::Moved) {
        return;
    }
    const Vec2 now = input.TouchPos[0];
    const std::optional<Vec2> inside = ScreenToLocal(mapUI->object(), now, nullptr);
    // The finger must be over the map's frame; a drag outside it moves nothing.
    if (!inside || !mapUI->bounds().Contains(*inside)) {
        return;
    }
    // The delta in the map's own units, whatever the window's size.
    const std::optional<Vec2> before = ScreenToLocal(mapUI->object(), now - input.DeltaPos[0], nullptr);
    if (before) {
        UpdateMove(*inside - *before);
    }
}

void MapUI::UpdateGestureInfo(const Zb::DataInput& input) {
    const bool touching = input.TouchCount > 0;
    if (lastTouch && !touching) {
        lastTouch = false;
        isMoved = false;
    }
    if (!lastTouch && touching) {
        // The start is stored once per touch, so the threshold measures the distance from where
        // the finger landed, not the step of one frame.
        lastTouch = true;
        lastTouchPos = input.TouchPos[0];
        isMoved = false;
    }
    // From (100, 100) to (140, 130) is exactly 50, which already counts as a drag.
    if (glm::distance(input.TouchPos[0], lastTouchPos) >= kMoveThreshold) {
        isMoved = true;
    }
}

} // namespace drevan

namespace drevan {

void MapImageUIPart::Initialize(std::shared_ptr<InvasionInfo> info) {
    // No control and no callbacks, so the map has no gestures and no visible markers; the
    // selection ring is on.
    mapUI->Initialize(std::move(info), false, true, {}, {}, {}, {}, {});
}

void MapImageUIPart::SetText(const std::string& t) {
    if (text) {
        text->SetText(t);
    }
}

void MapImageUIPart::UpdateMapStatus(const WardData& wardData) {
    UpdateMapStatus(std::vector{wardData.wardNumber});
}

void MapImageUIPart::UpdateMapStatus(const std::vector<std::shared_ptr<WardData>>& wardDatas) {
    std::vector<int> numbers;
    for (const auto& ward : wardDatas) {
        if (ward) {
            numbers.push_back(ward->wardNumber);
        }
    }
    UpdateMapStatus(numbers);
}

// Wards that are not listed go back to the closed colour: after {3, 3, 7} only wards 3 and 7 are
// marked.
void MapImageUIPart::UpdateMapStatus(const std::vector<int>& wardNumbers) {
    MapUI::Situations situations;
    for (const int number : wardNumbers) {
        situations[number] = WardData::MapSituation::DispatchSelect;
    }
    mapUI->UpdateMapUISituation(situations);
}

void MapImageUIPart::ClearMapStatus() {
    mapUI->UpdateMapUISituation(MapUI::Situations{});
}

void MapImageUIPart::OnChangeSelect(const WardData& wardData) {
    mapUI->OnChangeSelect(wardData);
}

} // namespace drevan
