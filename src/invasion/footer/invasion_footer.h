#pragma once

#include "ui/pages/home_footer_item.h"
#include "ui/pages/page_footer.h"

namespace drevan {

class Button;
class Graphic;
class Image;
class InvasionInfo;
class Sprite;
class Text;
struct WardData;

/// A button of the invasion footer, which colours itself and shows a time by the dispatch of the selected ward.
class InvasionFooterItem : public HomeFooterItem {
public:
    using FooterMode = PageFooter::FooterMode;

    void Init(std::shared_ptr<InvasionInfo> info, FooterMode mode);
    virtual void UpdateItem();
    void ButtonEnable(bool isEnable);
    /// The layout's, until `Init` gives another.
    FooterMode mode() const { return _mode; }

protected:
    const std::shared_ptr<InvasionInfo>& invasionInfo() const { return _invasionInfo; }

    Ref<Image> _buttonImage;
    Ref<Text> _buttonText;
    Ref<Text> _text;

private:
    COMPONENT(InvasionFooterItem, HomeFooterItem);
    void SetTint(Color color);

    Ref<Button> _button;
    std::shared_ptr<InvasionInfo> _invasionInfo;
    FooterMode _mode = FooterMode::HomeTop;
};

/// The footer button of the selected ward's open event, which takes that event's look and name.
class InvasionContentFooter : public InvasionFooterItem {
public:
    void UpdateItem() override;

private:
    COMPONENT(InvasionContentFooter, InvasionFooterItem);

    std::shared_ptr<Sprite> eventSprite;
    std::shared_ptr<Sprite> pvpSprite;
    std::shared_ptr<Sprite> raidEventSpriteDrevan;
    std::shared_ptr<Sprite> raidEventSpriteHuman;
};

/// The invasion's own footer: dispatch, rescue, boosts, side, ranking and the selected ward's event, coloured by the
/// state of the selected ward's dispatch.
class InvasionFooter : public Component {
public:
    void Initialize(std::shared_ptr<InvasionInfo> info) { invasionInfo = std::move(info); }
    const std::vector<Ref<InvasionFooterItem>>& items() const { return invasionFooterItems; }
    void UpdateFooterInfo();

    /// How a ward's dispatch colours the dispatch button, and the time it shows.
    static Color DispatchColor(const WardData& ward);
    static std::string DispatchStatusText(const WardData& ward);

private:
    COMPONENT(InvasionFooter, Component);
    void OnBegin() override;
    void OnFrame() override;

    Ref<Graphic> dispatchButtonImage;
    Ref<Text> dispatchButtonText;
    Ref<Text> dispatchStatusText;
    Ref<Graphic> rescueButtonImage;
    Ref<Text> rescueButtonText;
    Ref<Text> rescueStatusText;
    Ref<Graphic> boostButtonImage;
    Ref<Text> boostButtonText;
    Ref<Graphic> joinButtonImage;
    Ref<Text> joinButtonText;
    Ref<Graphic> rankingButtonImage;
    Ref<Text> rankingButtonText;
    Ref<Image> contentButtonImage;
    Ref<Text> contentButtonText;
    Ref<SceneObject> contentObj;
    std::shared_ptr<InvasionInfo> invasionInfo;
    std::vector<Ref<InvasionFooterItem>> invasionFooterItems;
};

} // namespace drevan
