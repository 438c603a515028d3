/*
 * Moves the player's settings between SaveData and the sliders and toggles of one page. Open reads
 * the stored values into the controls; while the page is up, a moved volume is heard at once but
 * lives in the _change fields, and a pressed battle option lives in its pair of toggles.
 * OnClickClose writes these back and then leaves, through the home scene if there is one and by
 * Close otherwise. The graphics level goes its own way: ChooseGraphics hands it to GraphicsLevel
 * at the press. Battle menus reach the same page through MenuSettingsPageLink.
 */
#include "home/menu/menu_page_config.h"

#include "assets/sound/sound_ids.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "home/home_scene.h"
#include "shell/graphics_level.h"
#include "ui/pages/modes/menu.h"
#include "ui/pages/settings_page_link.h"
#include "ui/pages/tween.h"
#include "ui/widgets/template_create.h"

namespace drevan {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr int kTitleCallInfoId = 0;
constexpr int kTitleCallCue = 1;

} // namespace

SCHEMA(MenuPageConfig,
       FIELDS(_graphicTitleText, _soundTitleText, _graphicDetailText, _bgmSlider, _seSlider, _cvSlider,
              _toggleGraphicsLevel100, _toggleGraphicsLevel0, _toggleGraphicsLevelMinus100,
              _toggleBattleAutoContinueOff, _toggleBattleAutoContinueOn, _toggleBattleTotalDamageOff,
              _toggleBattleTotalDamageOn, _toggleBattleSkillNaviOff, _toggleBattleSkillNaviOn, _pages, _battleTab,
              _graphicToggle),
       OPTIONAL_FIELDS(_toggleBattleCutsceneSkipOff, _toggleBattleCutsceneSkipOn),
       HANDLERS(OnClickClose, ChangeBgmVolume, ChangeSeVolume, ChangeCvVolume, OnClickGraphicBestQuality,
                OnClickGraphicHighQuality, OnClickGraphicFast, OnClickDisp, OnClickAutoContinueOff,
                OnClickAutoContinueOn, OnClickTotalDamageOff, OnClickTotalDamageOn, OnClickSkillNaviOff,
                OnClickSkillNaviOn, OnClickCutsceneSkipOff, OnClickCutsceneSkipOn));

void MenuPageConfig::Initialize(MenuType, Callback<void()> onClose, bool isDispBattle) {
    _onCloseCallback = std::move(onClose);
    _battleTab->SetActive(isDispBattle);
}

Ref<MenuPageConfig> MenuPageConfig::CreateForBattleMenu(TemplateCreate& create, Callback<void()> onClose,
                                                        bool isDispBattle) {
    const Ref<MenuPageConfig> config = create.Create()->GetComponent<MenuPageConfig>();
    if (const auto slide = config->object().GetComponent<Vosk::Tween>()) {
        DestroyNow(slide);
    }
    config->Initialize(MenuType::Battle, std::move(onClose), isDispBattle);
    create.object().SetActive(false);
    return config;
}

namespace {

/// Makes the battle menus' settings pages.
class MenuSettingsPageLink final : public SettingsPageLink {
public:
    Ref<HomeUIBase> CreateForBattleMenu(TemplateCreate& create, Callback<void()> onClose, bool isDispBattle) override {
        return MenuPageConfig::CreateForBattleMenu(create, std::move(onClose), isDispBattle);
    }
};

// Holds a factory rather than a link: each call of the lambda builds a new MenuSettingsPageLink,
// which has no state. Callers receive the page as a HomeUIBase and need not know MenuPageConfig.
const SettingsPageLink::Maker battleMenus{
    []() -> std::unique_ptr<SettingsPageLink> { return std::make_unique<MenuSettingsPageLink>(); }};

} // namespace

void MenuPageConfig::Open() {
    Super::Open();
    Sound().PlaySeWindowOpen();
    LoadVolumes();

    const SaveData& save = SaveData::Get();
    SetAutoContinue(save.GetBattleAutoContinue());
    SetTotalDamage(save.GetBattleTotalDamage());
    SetSkillNavi(save.GetSkillNavi());

    // The three toggles are compared one by one, so a level that is none of these leaves them all
    // off. They must be set before UpdateGraphicDetailText, which reads the toggles and not the
    // level.
    const auto level = GraphicsLevel::level();
    _toggleGraphicsLevel0->SetIsOn(level == GraphicsLevel::HighQuality);
    _toggleGraphicsLevel100->SetIsOn(level == GraphicsLevel::Best);
    _toggleGraphicsLevelMinus100->SetIsOn(level == GraphicsLevel::LowQuality);

    _graphicTitleText->SetText(Localize("HO_MNU_CFG_02"));
    _soundTitleText->SetText(Localize("HO_MNU_CFG_04"));
    _graphicDetailText->SetText(Localize("HO_MNU_CFG_03"));
    UpdateGraphicDetailText();

    // The index starts at -1, so the first opening gets past SetDisp's check for an unchanged
    // page. A page closed on tab 2 comes back on tab 0, without a fade.
    SetDisp(0, true);
    _graphicToggle->SetIsOn(true);
}

// Sliders count in steps of kSliderScale: a stored 0.5 puts the slider at 5, and the handler
// divides it back to 0.5. The handlers get the slider's own value, so the _change fields follow
// what the slider really took.
void MenuPageConfig::LoadVolumes() {
    const SaveData& save = SaveData::Get();
    _defaultBgmVolume = save.GetBGMVolume();
    _defaultSeVolume = save.GetSEVolume();
    _defaultCvVolume = save.GetCVVolume();
    // Quietly, and then by hand with no sample: the handlers must hold the stored values without a sound.
    _isTestSound = false;
    _bgmSlider->SetValueQuietly(_defaultBgmVolume * kSliderScale);
    _seSlider->SetValueQuietly(_defaultSeVolume * kSliderScale);
    _cvSlider->SetValueQuietly(_defaultCvVolume * kSliderScale);
    ChangeBgmVolume(_bgmSlider->value());
    ChangeSeVolume(_seSlider->value());
    ChangeCvVolume(_cvSlider->value());
    _isTestSound = true;
}

void MenuPageConfig::Close() {
    Super::Close();
    SoundManager& sound = Sound();
    const SaveData& save = SaveData::Get();
    sound.SetBgmVolume(save.GetBGMVolume());
    sound.SetSeVolume(save.GetSEVolume());
    sound.SetCvVolume(save.GetCVVolume());
    // True only if this page loaded the sheet; a sheet that was there before is left to its owner.
    // The exchange clears the flag, so a second Close does not dispose of the sheet twice, and the
    // voice stops before its sheet goes.
    if (std::exchange(_holdsTitleCall, false)) {
        _cv.Stop();
        sound.DisposeCueInfo(SoundKey::TITLE_CALL, kTitleCallInfoId);
    }
}

void MenuPageConfig::ChangeBgmVolume(float value) {
    _changeBgmVolume = value / kSliderScale;
    Sound().SetBgmVolume(_changeBgmVolume);
}

void MenuPageConfig::ChangeSeVolume(float value) {
    _changeSeVolume = value / kSliderScale;
    if (_isTestSound) {
        Sound().PlaySeDecision();
    }
    Sound().SetSeVolume(_changeSeVolume);
}

void MenuPageConfig::ChangeCvVolume(float value) {
    _changeCvVolume = value / kSliderScale;
    SoundManager& sound = Sound();
    if (_isTestSound) {
        // Ends the sample of the previous move, so that dragging over several steps does not pile
        // voices on each other.
        _cv.Stop();
        // Later moves find the sheet loaded and skip this, and _holdsTitleCall stays true from the
        // first one until Close.
        if (!sound.IsLoadedCueSheet(SoundKey::TITLE_CALL)) {
            sound.CreateCueInfo(SoundKey::TITLE_CALL, kTitleCallInfoId);
            _holdsTitleCall = true;
        }
        _cv = sound.PlayCueInfo(SoundKey::TITLE_CALL, kTitleCallCue, kTitleCallInfoId);
    }
    sound.SetCvVolume(_changeCvVolume);
}

// Writes just the volumes that differ from the last stored ones. With 0.5 stored and the slider at
// 8, 0.8 is saved and becomes the new default, so a second call without a move writes nothing.
void MenuPageConfig::SaveVolumes() {
    SaveData& save = SaveData::Get();
    if (_changeBgmVolume != _defaultBgmVolume) {
        save.SetBGMVolume(_changeBgmVolume);
        _defaultBgmVolume = _changeBgmVolume;
    }
    if (_changeSeVolume != _defaultSeVolume) {
        save.SetSEVolume(_changeSeVolume);
        _defaultSeVolume = _changeSeVolume;
    }
    if (_changeCvVolume != _defaultCvVolume) {
        save.SetCVVolume(_changeCvVolume);
        _defaultCvVolume = _changeCvVolume;
    }
}

void MenuPageConfig::OnClickClose() {
    Sound().PlaySeCancel();
    // Must come before leaving: Close sets the sound from SaveData, and would bring the old
    // volumes back if the new ones were not there yet.
    SaveVolumes();
    SaveData& save = SaveData::Get();
    save.SetBattleAutoContinue(_toggleBattleAutoContinueOn->isOn());
    save.SetBattleTotalDamage(_toggleBattleTotalDamageOn->isOn());
    save.SetSkillNavi(_toggleBattleSkillNaviOn->isOn());
    // In the home scene the change of mode takes the page away, since Menu_MenuPageTop is not its
    // mode. Without a home scene nothing else would, so the page closes itself.
    if (HomeScene::IsExist()) {
        HomeScene::Instance().TransitTo(transit::Menu_MenuPageTop);
    } else {
        Close();
    }
    _onCloseCallback();
}

void MenuPageConfig::ChooseGraphics(const Ref<Toggle>& toggle, int level) {
    // Keeps the toggle on even if the press was on the level already chosen. It also has to
    // precede the text, which is picked by the toggle that is on.
    toggle->SetIsOn(true);
    GraphicsLevel::SetLevel(GraphicsLevel::GraphicType(level));
    Sound().PlaySeOk();
    UpdateGraphicDetailText();
}

void MenuPageConfig::OnClickGraphicBestQuality() {
    ChooseGraphics(_toggleGraphicsLevel100, int(GraphicsLevel::Best));
}

void MenuPageConfig::OnClickGraphicHighQuality() {
    ChooseGraphics(_toggleGraphicsLevel0, int(GraphicsLevel::HighQuality));
}

void MenuPageConfig::OnClickGraphicFast() {
    ChooseGraphics(_toggleGraphicsLevelMinus100, int(GraphicsLevel::LowQuality));
}

void MenuPageConfig::UpdateGraphicDetailText() {
    const std::pair<const Ref<Toggle>*, const char*> choices[] = {
        {&_toggleGraphicsLevel0, "HO_MNU_CFG_17"},
        {&_toggleGraphicsLevel100, "HO_MNU_CFG_16"},
        {&_toggleGraphicsLevelMinus100, "HO_MNU_CFG_18"},
    };
    // The first toggle found on decides the text, in the order of the table; with none on, the
    // text is cleared.
    for (const auto& [toggle, key] : choices) {
        if ((*toggle)->isOn()) {
            _graphicDetailText->SetText(Localize(key));
            return;
        }
    }
    _graphicDetailText->SetText("");
}

void MenuPageConfig::OnClickDisp(int index) {
    Sound().PlaySeOk();
    SetDisp(index, false);
}

void MenuPageConfig::SetDisp(int index, bool isImmediate) {
    // The test for a negative index comes before the cast, which would turn it into a huge number.
    if (index == _currentDispIndex || index < 0 || size_t(index) >= _pages.size()) {
        return;
    }
    _currentDispIndex = index;
    // Every page is hidden first, the outgoing one too, so a switch cuts the old page off and
    // fades in just the new one.
    for (const Ref<CanvasGroup>& page : _pages) {
        const Ref<AlphaTween> tween = page->object().GetOrAddComponent<AlphaTween>();
        // A fade still running from a quick switch would raise the alpha again after it is set to
        // 0 below.
        tween->SetEnabled(false);
        page->interactable = false;
        page->blocksInput = false;
        page->SetAlpha(0);
    }
    CanvasGroup& shown = *_pages[size_t(index)];
    // Input is open from the start of the fade, not from its end.
    shown.interactable = true;
    shown.blocksInput = true;
    if (isImmediate) {
        shown.SetAlpha(1);
    } else {
        AlphaTween::Begin(shown.object(), 0, 1, kFadeTime);
    }
}

void MenuPageConfig::PressPair(void (MenuPageConfig::*set)(bool), bool isOn) {
    Sound().PlaySeOk();
    (this->*set)(isOn);
}

// Sets both halves from one value, so that they always disagree: true gives on/off, false gives
// off/on. The checks are for the cutscene skip pair, whose fields the layout may lack.
void MenuPageConfig::SetPair(const Ref<Toggle>& off, const Ref<Toggle>& on, bool isOn) {
    if (on) {
        on->SetIsOn(isOn);
    }
    if (off) {
        off->SetIsOn(!isOn);
    }
}

} // namespace drevan
