#pragma once

#include "engine/scene/component.h"

namespace drevan {

class CanvasGroup;
class InvAllStatus;
class InvMenuInfo;
class InvMyAffiliation;
class InvasionInfo;
class MenuCatalog;
class PreparationObj;
class RankingButtonObj;
class ScaleTween;
class SceneObject;
class Text;

/// The fold-out panel of the invasion top: the sides' standing, the player's points and side, the time left, and the
/// menu's shortcuts. It folds open and shut with the menu column.
class InvasionSubTop : public Component {
public:
    /// What the status gauge compares.
    NESTED_ENUM(GaugeValueType, Point, Ward);

    /// Where the ranking buttons stand, from the top of the panel, while the status panels give way to the
    /// preparation's countdown.
    static constexpr float PreparationRankingButtonPositionY = 100.0f;
    /// How tall the panel stands then: the countdown, the ranking buttons and the player's side, with nothing
    /// empty between them.
    static constexpr float PreparationPanelHeight = 250.0f;

    void Initialize(std::shared_ptr<InvasionInfo> info, Callback<void()> onAchievement, Callback<void()> onRanking,
                    Callback<void()> onHistory, Callback<void()> onUpdateInv, Callback<void()> clickProcess);
    /// Keeps the model and shows it.
    void InitializeSubTop(std::shared_ptr<InvasionInfo> info);
    void UpdateRankingBadge();
    void UpdateStatus();
    bool IsOpen() const { return isOpenMove; }
    /// Folds it shut at once.
    void ForceClose();
    void OnOpen();
    void OnClose();
    void StartAnim(bool isOpen);
    void OnFinishAnim();
    void ChangeGaugeValueType();
    void SetGauge();
    void UpdatePreparationTimeCount();

private:
    COMPONENT(InvasionSubTop, Component);
    void OnFrame() override;
    void SetScaleAnimY(bool isOpen);
    /// For a layout that folds it sideways as well.
    void SetScaleAnimX(bool isOpen);

    Ref<InvAllStatus> invAllStatus;
    Ref<InvMenuInfo> invHeader;
    Ref<MenuCatalog> invMenu;
    Ref<InvMyAffiliation> invMyAff;
    Ref<RankingButtonObj> rankingButtonObj;
    Ref<SceneObject> subTopObj;
    Ref<PreparationObj> preparation;
    Ref<ScaleTween> scaleAnimX;
    Ref<ScaleTween> scaleAnimY;
    Ref<CanvasGroup> canvasGroup;

    std::shared_ptr<InvasionInfo> invasionInfo;
    /// The panel's height as its layout has it, for when the event runs again.
    float openHeight = 0;
    bool isTween = false;
    bool isOpenMove = false;
    GaugeValueType gaugeValueType = GaugeValueType::Point;
};

} // namespace drevan
