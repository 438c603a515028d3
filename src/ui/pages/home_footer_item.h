#pragma once

#include "engine/scene/component.h"
#include "ui/pages/page_footer.h"

#include <optional>

namespace drevan {

class Button;
class Icon;
class Image;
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
    /// The icon of both looks and the text key of both labels.
    void SetLook(const std::string& icon, const std::string& key);
    /// Names the looks and the badge after the button's place in the bar ("on2", "badge2"), so that a path reaches
    /// them below any button.
    void NumberParts(int slot);
    /// The dot in its corner, for a button that has one.
    Ref<Image> alert() const { return _alert; }
    /// The parts of its layout that stand over the whole bar rather than in the button, as a strip that a long press
    /// opens; the footer moves them there.
    const std::vector<Ref<SceneObject>>& overBar() const { return _overBar; }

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
    std::vector<Ref<Icon>> _icons;
    std::vector<Ref<Text>> _labels;
    Ref<Image> _alert;
    std::vector<Ref<SceneObject>> _overBar;

    std::vector<FooterCampaignData> _campaignDatas;
    std::optional<FooterCampaignData> _activeCampaignData;
};

} // namespace drevan
