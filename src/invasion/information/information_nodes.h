#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/invasion.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

class CanvasGroup;
class InformationAreaUIPart;
class InformationWindow;
class InvasionContents;
class InvasionInfo;
struct WardData;
namespace Vosk {
class Tween;
}

/// One page of the information window. It fades in over the window, which stays open from page to page.
class BaseInformationNode : public HomeUIBase {
public:
    virtual void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                            Ref<InformationWindow> window, Callback<void()> onCloseWindow);
    void Open() override;
    void Close() override;
    /// The back key closes the unit list over the page; on the page itself it does nothing.
    void BackKeyClose() override;
    virtual void SetWindow() {}

protected:
    void OnFrame() override;
    /// The page's area part, made from the hub's template on the first opening.
    Ref<InformationAreaUIPart> CreateArea(int layoutType);

    std::shared_ptr<InvasionInfo> invasionInfo;
    Ref<InvasionContents> uiPartsManager;
    bool isInitialized = false;
    Ref<Vosk::Tween> pageTween;
    Ref<CanvasGroup> canvasGroup;
    Ref<InformationWindow> targetWindow;
    Callback<void()> onCloseWindowCallback;

private:
    COMPONENT(BaseInformationNode, HomeUIBase);
};

/// The state of the event and of each ward.
class SituationInformationNode : public BaseInformationNode {
public:
    void SetWindow() override;
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionInformationSituation; }
    std::string titleTextTag() const override { return "HO_DIS_TIT_12"; }

private:
    COMPONENT(SituationInformationNode, BaseInformationNode);
    Ref<InformationAreaUIPart> informationArea;
};

/// The player's captured units, ward by ward, and the way to rescue them.
class JailInformationNode : public BaseInformationNode {
public:
    void SetWindow() override;
    void SetCallback(Callback<void(const WardData&)> rescue) { rescueCallback = std::move(rescue); }
    void SetCharaListCallback(Callback<void()> charalist) { charaListCallback = std::move(charalist); }
    /// Closes the window first.
    void ToRescue(const WardData& ward);
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionInformationJail; }
    std::string titleTextTag() const override { return "HO_DIS_TIT_12"; }

private:
    COMPONENT(JailInformationNode, BaseInformationNode);
    Ref<InformationAreaUIPart> informationArea;
    Callback<void(const WardData&)> rescueCallback;
    Callback<void()> charaListCallback;
};

/// The player's dispatches, ward by ward: how many went, when they return, and the way to call one off.
class DispatchInformationNode : public BaseInformationNode {
public:
    using WardAction = Callback<void(const WardData&)>;

    void SetWindow() override;
    void UpdateWindow() {}
    void SetCallback(WardAction dispatchStop, WardAction dispatchForce);
    void SetCharaListCallback(Callback<void()> charaList) { charaListCallback = std::move(charaList); }
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionInformationDispatch; }
    std::string titleTextTag() const override { return "HO_DIS_TIT_12"; }

private:
    COMPONENT(DispatchInformationNode, BaseInformationNode);
    Ref<InformationAreaUIPart> informationArea;
    WardAction dispatchStopCallback;
    WardAction dispatchForceCallback;
    Callback<void()> charaListCallback;
};

/// How the events of the invasion work; its content is all in its layout.
class EventInformationNode : public BaseInformationNode {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionInformationEvent; }
    std::string titleTextTag() const override { return "HO_DIS_TIT_12"; }

private:
    COMPONENT(EventInformationNode, BaseInformationNode);
};

/// The special effects of the invasion's battles; its content is in its layout.
class SpecialInformationNode : public BaseInformationNode {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionInformationSpecial; }
    std::string titleTextTag() const override { return "HO_DIS_TIT_12"; }

private:
    COMPONENT(SpecialInformationNode, BaseInformationNode);
};

/// A button of that page: the special-effect window of one kind of content.
class SpecialEffectListButton : public Component {
public:
    void OnClick();

private:
    COMPONENT(SpecialEffectListButton, Component);
    EventCategory category = EventCategory::QuestEvent;
};

} // namespace drevan
