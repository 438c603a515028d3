#pragma once

#include "battle/presentation/viewer/viewer_orbit.h"
#include "engine/scene/single_component.h"
#include "ui/input/ui_gesture.h"

namespace drevan {

class Camera;
class CanvasGroup;
class CharaParam;
class ScreenEffect;

namespace Vosk {
class Tween;
}

/// Runs the scene "3DViewer": shows one unit on a stage, and lets go of all that it loaded when the player leaves.
class Chara3DViewPlayer : public SingleComponent<Chara3DViewPlayer> {
public:
    /// Seconds after a new map has loaded, and before the first greeting.
    static constexpr float WAIT_BGLOAD = 0.2f;
    static constexpr float WAIT_EMOTION = 0.25f;
    static constexpr int FADE_FRAME = 10;

    /// The viewer's whole life. It ends without `onLoad` when the unit's model cannot be had.
    RoutineHandle Play(Chara3DViewAssetData assetData, std::shared_ptr<CharaParam> charaParam, Callback<void()> onLoad);

    void OnBack();
    void OnChangeModel();
    void OnChangeLookAtPoint();
    void OnChangePlayVoice();
    void OnChangeBgm();
    void OnChangeBg();
    void OnPlayEmotion();
    /// The next touch brings it back.
    void OnHideUI();

private:
    COMPONENT(Chara3DViewPlayer, SingleComponent<Chara3DViewPlayer>);
    void OnFrame() override;
    void OnFixedStep() override;

    Routine OnPlay(std::shared_ptr<CharaParam> charaParam, Callback<void()> onLoad);
    Routine Show(std::shared_ptr<CharaParam> charaParam, Callback<void()> onLoad);
    Routine InitModel();
    void Initialize();
    void OnSwitchModel();
    void SetEmotionButton();
    void CreateVoiceCues();
    void ShowUI(bool shown);
    /// Input and the unit's logic stop during fades and loads.
    bool IsFixedUpdate() const;

    Routine LoadMap(BGData bgData);
    Routine ChangeMap(BGData bgData);
    static void UnloadMap();
    /// To black and back, taking the buttons along.
    Routine Fade2D(bool in);

    Ref<Camera> m_RenderCamera;
    Ref<ScreenEffect> m_ScreenEffect;
    Ref<SceneObject> m_CharacterRoot;
    Ref<SceneObject> m_LookAtCamera;
    Ref<SceneObject> m_ModelChangeButton;
    Ref<SceneObject> m_CameraChangeButton;
    Ref<SceneObject> m_PlayVoiceButton;
    Ref<SceneObject> m_PlayBgmButton;
    Ref<SceneObject> m_PlayBgButton;
    Ref<SceneObject> m_EmotionButton;
    Ref<CanvasGroup> m_2DCanvas;
    std::vector<Ref<Vosk::Tween>> m_UITween;

    Chara3DViewAssetData ViewData;
    Zb::UIGesture m_Gesture;
    Ref<ViewActor> m_Actor;
    std::optional<ViewerOrbit> _orbit;
    bool m_IsEnd = false;
    std::vector<VoiceCueId> m_PlayVoiceList;
    // These count presses; the lists wrap.
    size_t m_PlayVoiceIndex = 0;
    size_t m_PlayBgmIndex = 0;
    size_t m_PlayBgIndex = 0;
};

} // namespace drevan
