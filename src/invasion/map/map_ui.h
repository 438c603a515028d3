#pragma once

#include "engine/scene/component.h"
#include "invasion/model/ward_data.h"
#include "invasion/windows/base_invasion_window.h"
#include "ui/input/ui_gesture.h"

#include <map>

namespace drevan {

class EventObject;
class Image;
class InvasionInfo;
class Sprite;
class Text;
class UiRect;
namespace Vosk {
class Tween;
}

/// The ring that marks the chosen ward on a map.
class MapSelectAnim : public Component {
public:
    /// Takes the place and the picture of that ward's image.
    void SetImage(const Image& targetImage);

private:
    COMPONENT(MapSelectAnim, Component);
    Ref<Image> image;
    Ref<UiRect> rt;
};

/// The map of the city's 23 wards. On the invasion top it can be pinched and dragged and carries a marker for each
/// ward's event; elsewhere it is a still picture, its wards coloured by their situation or by the player's choice.
class MapUI : public Component {
public:
    using SpriteCallback = Callback<std::shared_ptr<Sprite>(const WardData&, bool)>;
    using FrameCallback = Callback<bool(const WardData&, bool)>;
    using WardAction = Callback<void(const WardData&)>;
    using Situations = std::map<int, WardData::MapSituation>;

    static constexpr float MaxScale = 2.0f;
    static constexpr float MinScale = 0.9f;

    void Initialize(std::shared_ptr<InvasionInfo> info, bool isControl, bool isSelectUI, SpriteCallback callback,
                    FrameCallback frameCallback, WardAction eventClickCallback, WardAction pointerEnter,
                    WardAction pointerExit);
    /// Markers for which it answers false are greyed out: their event's screens are not in this build.
    void SetEventAvailability(Callback<bool(const WardData&)> isAvailable) {
        isEventAvailable = std::move(isAvailable);
    }
    /// Builds the markers and the colours again.
    void ForceUpdate();
    /// The scale becomes the present one minus `zoom`, within the bounds.
    void UpdateZoom(float zoom);
    void UpdateMove(Vec2 delta);
    /// Every ward grey but those listed.
    void UpdateMapUISituation(const Situations& situationDic);
    void UpdateMapUISituation(const InvasionInfo& info);
    static Color GetMapSituationColor(WardData::MapSituation situation);
    void OnChangeSelect(const WardData& selectedWardData);
    void ResetTimeObject();
    Ref<UiRect> MapObjTransform() const { return mapObjeTransform; }
    /// Index = ward number - 1.
    const std::vector<Ref<SceneObject>>& WardObjTransforms() const { return wardObjTransforms; }
    Ref<EventObject> GetEventObject(int ward) const;
    void ShowAllEventObject();
    void HideAllEventObject();
    /// The key to the wards' colours, made the first time: then true.
    bool CreateIndicator();
    /// How the key makes way for a cinematic.
    Ref<Vosk::Tween> GetIndicatorTween() const { return indicatorRoot; }
    /// Whether the present touch is a pinch or a drag, and so no tap.
    bool IsGesture() const;
    /// A tap on a ward's tile: its marker's event, where it has one; otherwise a word on why nothing opens.
    void OnClickWard(int wardNumber);
    float scale() const;

private:
    COMPONENT(MapUI, Component);
    void OnFrame() override;
    void SetEventIcons();
    void SetEventDisp();
    void SortEventObj();
    void UpdateMapPosition(Vec2 position);
    void UpdateZoomByGesture(const Zb::DataInput& input);
    void UpdateMoveByGesture(const Zb::DataInput& input);
    void UpdateGestureInfo(const Zb::DataInput& input);
    bool IsControlled() const;

    /// Marker offsets from their ward's anchor, by ward number.
    std::map<int, Vec2> eventObjPosDic{{14, Vec2(0, 28)}};
    Zb::UIGesture m_Gesture;
    Ref<UiRect> mapUI;
    Ref<UiRect> mapObjeTransform;
    /// Index = ward number - 1.
    std::vector<Ref<SceneObject>> wardObjTransforms;
    std::vector<Ref<Image>> wardImages;
    Ref<MapSelectAnim> selectAnim;
    Ref<Vosk::Tween> indicatorRoot;
    Ref<SceneObject> indicatorTemplate;
    Ref<EventObject> eventObjOrigin;
    Ref<SceneObject> indicator;
    /// The word for a tapped ward that has nothing to open, shown for a moment.
    Ref<SceneObject> wardNote;
    Ref<Text> wardNoteText;
    RoutineHandle wardNoteShown;

    std::vector<Ref<EventObject>> eventObjPool;
    std::vector<Ref<EventObject>> updateEventObjList;
    SpriteCallback getSpriteCallback;
    FrameCallback getFrameCallback;
    std::shared_ptr<InvasionInfo> invasionInfo;
    WardAction onEventClickCallback;
    WardAction onPointerEnter;
    WardAction onPointerExit;
    Callback<bool(const WardData&)> isEventAvailable;
    bool isEnableControl = false;
    bool lastTouch = false;
    Vec2 lastTouchPos{0};
    bool isMoved = false;
};

/// A still map of the wards inside a window, with a caption: the wards asked about in green, the rest grey.
class MapImageUIPart : public BaseInvasionUIPart {
public:
    void Initialize(std::shared_ptr<InvasionInfo> info);
    void SetText(const std::string& t);
    void UpdateMapStatus(const WardData& wardData);
    void UpdateMapStatus(const std::vector<std::shared_ptr<WardData>>& wardDatas);
    /// A number given twice counts once.
    void UpdateMapStatus(const std::vector<int>& wardNumbers);
    void ClearMapStatus();
    void OnChangeSelect(const WardData& wardData);

private:
    COMPONENT(MapImageUIPart, BaseInvasionUIPart);

    Ref<MapUI> mapUI;
    Ref<Text> text;
};

} // namespace drevan
