#pragma once

#include "engine/scene/component.h"
#include "ui/pages/page_footer.h"

#include <optional>

namespace drevan {

class Button;
class ScaleTween;
class Text;

/// One button of the home footer: its two looks, its campaign badge, and the actions a tap runs.
class HomeFooterItem : public Component {
public:
    /// The button's own action.
    Callback<void()> OnClickCallback;
    /// Armed by a page that wants the next tap for itself; it then replaces the action.
    Callback<void()> OnClickFlash;
    /// Armed to run on the next tap beside the action.
    Callback<void()> OnClickSimultaneousFlash;
    /// Tells the footer which button was tapped last.
    Callback<void()> NextSceneMode;

    void OnClick();
    void OnDownButton();
    void OnUpButton();
    void ChangeImage(bool isSelect);
    void EffectEnable(bool enable);
    void SetCampaignData(std::vector<FooterCampaignData> campaignDatas);
    /// Shows the open message of the highest priority, the earliest of equals.
    void UpdateCampaignData();
    /// Greys the button out for an area that this scene does not have.
    void SetAvailable(bool available);

private:
    COMPONENT(HomeFooterItem, Component);
    void OnFrame() override;
    bool IsActiveStale() const;

    Ref<SceneObject> _offImageObj;
    Ref<SceneObject> _onImageObj;
    Ref<SceneObject> _effectBefore;
    Ref<SceneObject> _effectAfter;
    Ref<SceneObject> _selectEffect;
    Ref<SceneObject> _campaignObj;
    Ref<Text> _campaignText;
    Ref<ScaleTween> _offBaseScaleAnim;
    Ref<ScaleTween> _onBaseScaleAnim;
    Ref<Button> _button;

    std::vector<FooterCampaignData> _campaignDatas;
    std::optional<FooterCampaignData> _activeCampaignData;
};

} // namespace drevan
