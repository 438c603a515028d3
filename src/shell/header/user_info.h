#pragma once

#include "engine/scene/component.h"
#include "ui/pages/transit_mode.h"

#include <map>

namespace drevan {

class AlphaTween;
class Button;
class Image;
class Slider;
class Text;
struct UserData;

/// The bar at the top of the home scene: the player's name, rank and purse, the page's title and a running notice.
///
/// The scenes below home name it to show it; it is written with home (home/header/user_info.cpp), as it opens the
/// shop and reads the invasion's side and the distribution's descriptions.
class UserInfo : public Component {
public:
    UserInfo();

    /// The player's side in the invasion.
    NESTED_ENUM(ViewMode, NotInvasion, InvasionDrevan, InvasionHuman);

    /// The seconds in which the notice moves by one font size.
    static constexpr float MarqueeMoveTime = 0.4f;

    void InitIcon();
    /// Needs the master data.
    void InitializeInfoButtonDics();
    /// The gauge goes on following the hub's profile.
    void SetData(const UserData& data);
    void ExpUpdate(const UserData& data);
    void ChangeUI();
    void Enabled(bool enabled) { object().SetActive(enabled); }

    void SetMarqueeText(const std::string& text);
    /// Shown in turn. An empty list hides the line and keeps the old texts.
    void SetMarqueeText(const std::vector<std::string>& texts);
    void UpdateMarqueeText();
    void MarqueeEnable();
    void MarqueeDisable() { _marqueeObj->SetActive(false); }
    /// Shows the page's own notice.
    void SetMarqueeAndBackKey(TransitMode transitMode);

    void SetWindowText(const std::string& text);
    void DisableWindowText() { _titleAreaObj->SetActive(false); }
    /// Shows the button if the page has a description.
    void SetInfoButton(TransitMode transit);

    void OnClickInfoButton();
    void OnClickShop();
    void OnDownExpArea();
    void OnReleaseExpArea();
    static bool IsEnableClickHeaderButton();

    // Each check says whether it opened its dialog, which leads to the title.
    static bool CheckPlayDate();
    static bool CheckGameDataUpdate();
    /// Whether the game's day has turned since the last login bonus.
    static bool IsUpdateDateLine();

private:
    COMPONENT(UserInfo, Component);
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void StartMarquee();
    void ScrollMarquee();

    Ref<Text> _userName;
    Ref<Text> _userRank;
    Ref<Image> _crystalImage;
    Ref<Text> _crystalValue;
    Ref<Image> _moneyImage;
    Ref<Text> _moneyValue;
    Ref<Slider> _expSlider_NotInvasion;
    Ref<Slider> _expSlider_InvasionDrevan;
    Ref<Slider> _expSlider_InvasionHuman;
    Ref<UiRect> _canvasRect;
    Ref<SceneObject> _marqueeObj;
    Ref<Text> _marqueeText;
    Ref<SceneObject> _titleAreaObj;
    Ref<Text> _titleText;
    Ref<SceneObject> _expAreaObj;
    Ref<Text> _expNextText;
    Ref<Text> _expNowText;
    Ref<AlphaTween> _expAreaAlpha;
    Ref<Image> _bgImage;
    std::vector<Ref<SceneObject>> _notInvasionObjs;
    std::vector<Ref<SceneObject>> _invasionDrevanObjs;
    std::vector<Ref<SceneObject>> _invasionHumanObjs;
    Ref<Button> _infoButton;

    /// The description of each page that has one.
    std::map<TransitMode, int> infoButtonDic;
    TransitMode _targetTransit;
    std::vector<std::string> _marqueeTexts;
    size_t _marqueeIndex = 0;
    /// Set by the first `SetData`.
    Ref<Slider> _expSlider;
    bool _pause = false;
};

} // namespace drevan
