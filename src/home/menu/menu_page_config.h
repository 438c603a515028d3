#pragma once

#include "engine/audio/playback.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/menu.h"

namespace drevan {

class CanvasGroup;
class Slider;
class TemplateCreate;
class Text;
class Toggle;

/// The player's settings: three volumes, the graphics level and the battle options. The menu has one, and each battle
/// menu makes its own from the same layout, "home/menu/config". Nothing is stored before the close button.
class MenuPageConfig : public HomeUIBase {
public:
    NESTED_ENUM(MenuType, Home, Battle);
    static constexpr float kSliderScale = 10;

    /// Once, before it first opens. `onClose` runs after the close button; `menu` changes nothing.
    void Initialize(MenuType menu, Callback<void()> onClose, bool isDispBattle);
    /// A battle menu's own page, made from `create` and left hidden: the menu shows and hides it, so it drops the
    /// slide that belongs to the home scene's page host.
    static Ref<MenuPageConfig> CreateForBattleMenu(TemplateCreate& create, Callback<void()> onClose, bool isDispBattle);

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageConfig; }
    void Open() override;
    /// Gives the sound the stored volumes again, undoing what was not saved.
    void Close() override;
    void BackKeyClose() override { OnClickClose(); }

    void OnClickClose();
    void ChangeBgmVolume(float value);
    void ChangeSeVolume(float value);
    void ChangeCvVolume(float value);
    void OnClickGraphicBestQuality();
    void OnClickGraphicHighQuality();
    void OnClickGraphicFast();
    void OnClickDisp(int index);
    void SetDisp(int index, bool isImmediate);
    int currentDispIndex() const { return _currentDispIndex; }

    void OnClickAutoContinueOff() { PressPair(&MenuPageConfig::SetAutoContinue, false); }
    void OnClickAutoContinueOn() { PressPair(&MenuPageConfig::SetAutoContinue, true); }
    void OnClickTotalDamageOff() { PressPair(&MenuPageConfig::SetTotalDamage, false); }
    void OnClickTotalDamageOn() { PressPair(&MenuPageConfig::SetTotalDamage, true); }
    void OnClickSkillNaviOff() { PressPair(&MenuPageConfig::SetSkillNavi, false); }
    void OnClickSkillNaviOn() { PressPair(&MenuPageConfig::SetSkillNavi, true); }
    void OnClickCutsceneSkipOff() { PressPair(&MenuPageConfig::SetCutsceneSkip, false); }
    void OnClickCutsceneSkipOn() { PressPair(&MenuPageConfig::SetCutsceneSkip, true); }
    void SetAutoContinue(bool isOn) { SetPair(_toggleBattleAutoContinueOff, _toggleBattleAutoContinueOn, isOn); }
    void SetTotalDamage(bool isOn) { SetPair(_toggleBattleTotalDamageOff, _toggleBattleTotalDamageOn, isOn); }
    void SetSkillNavi(bool isOn) { SetPair(_toggleBattleSkillNaviOff, _toggleBattleSkillNaviOn, isOn); }
    void SetCutsceneSkip(bool isOn) { SetPair(_toggleBattleCutsceneSkipOff, _toggleBattleCutsceneSkipOn, isOn); }

private:
    COMPONENT(MenuPageConfig, HomeUIBase);
    void LoadVolumes();
    void SaveVolumes();
    void ChooseGraphics(const Ref<Toggle>& toggle, int level);
    void UpdateGraphicDetailText();
    void PressPair(void (MenuPageConfig::*set)(bool), bool isOn);
    static void SetPair(const Ref<Toggle>& off, const Ref<Toggle>& on, bool isOn);

    Ref<Text> _graphicTitleText;
    Ref<Text> _soundTitleText;
    Ref<Text> _graphicDetailText;
    Ref<Slider> _bgmSlider;
    Ref<Slider> _seSlider;
    Ref<Slider> _cvSlider;
    Ref<Toggle> _toggleGraphicsLevel100;
    Ref<Toggle> _toggleGraphicsLevel0;
    Ref<Toggle> _toggleGraphicsLevelMinus100;
    Ref<Toggle> _toggleBattleAutoContinueOff;
    Ref<Toggle> _toggleBattleAutoContinueOn;
    Ref<Toggle> _toggleBattleCutsceneSkipOff;
    Ref<Toggle> _toggleBattleCutsceneSkipOn;
    Ref<Toggle> _toggleBattleTotalDamageOff;
    Ref<Toggle> _toggleBattleTotalDamageOn;
    Ref<Toggle> _toggleBattleSkillNaviOff;
    Ref<Toggle> _toggleBattleSkillNaviOn;
    std::vector<Ref<CanvasGroup>> _pages;
    Ref<SceneObject> _battleTab;
    Ref<Toggle> _graphicToggle;

    float _defaultBgmVolume = 1;
    float _defaultSeVolume = 1;
    float _defaultCvVolume = 1;
    float _changeBgmVolume = 1;
    float _changeSeVolume = 1;
    float _changeCvVolume = 1;
    bool _isTestSound = true;
    int _currentDispIndex = -1;
    Callback<void()> _onCloseCallback;
    Playback _cv;
    /// The page loaded the title call's sheet, and gives it back when it closes.
    bool _holdsTitleCall = false;
};

} // namespace drevan
