/*
 * Drives the menu's settings page through its sliders, toggles and button handlers, and checks
 * what reaches the sound, the graphics level and the save data, and at which moment. The fixture
 * stores three known volumes, builds the page from markup and initializes it for the battle menu,
 * but leaves Open to each test, so that a test can change the save first. Volumes and battle
 * options are stored by OnClickClose, while the graphics choice is stored as soon as it is made.
 */
#include "assets/sound/sound_ids.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "home/menu/menu_page_config.h"
#include "shell/graphics_level.h"
#include "shell/shared_objects_startup.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class MenuConfigTest : public UiFixture {
protected:
    void SetUp() override {
        StartupHubPart::Create();
        SaveData& save = SaveData::Get();
        // Three different volumes, so that a slider tied to the wrong channel shows up as a wrong
        // number.
        save.SetBGMVolume(0.6f);
        save.SetSEVolume(0.4f);
        save.SetCVVolume(0.8f);
        // The page finds its controls by the "#id" references, so an id renamed here must change
        // in both places. The first Repeat pairs an id with a handler: "bgm Bgm" gives the slider
        // bgm that calls ChangeBgmVolume. The three graphics toggles share a ToggleGroup; the
        // battle toggles have none.
        page = Build(R"(
            <Panel>
              <MenuPageConfig _graphicTitleText="#graphicsTitle" _soundTitleText="#soundTitle"
                  _graphicDetailText="#detail" _bgmSlider="#bgm" _seSlider="#se" _cvSlider="#cv"
                  _toggleGraphicsLevel100="#best" _toggleGraphicsLevel0="#high" _toggleGraphicsLevelMinus100="#fast"
                  _toggleBattleAutoContinueOff="#autoOff" _toggleBattleAutoContinueOn="#autoOn"
                  _toggleBattleTotalDamageOff="#damageOff" _toggleBattleTotalDamageOn="#damageOn"
                  _toggleBattleSkillNaviOff="#naviOff" _toggleBattleSkillNaviOn="#naviOn"
                  _pages="#section0 #section1" _battleTab="#battleTab" _graphicToggle="#tab"/>
              <Text id="graphicsTitle"/><Text id="soundTitle"/><Text id="detail"/>
              <Repeat each="bgm Bgm, se Se, cv Cv" as="id kind"><Slider id="$id" min="0" max="10" wholeNumbers="true"
                  onValueChanged="Change${kind}Volume"/></Repeat>
              <Panel><ToggleGroup/><Repeat each="best, high, fast" as="id"><Toggle id="$id"/></Repeat></Panel>
              <Repeat each="autoOff, autoOn, damageOff, damageOn, naviOff, naviOn, tab" as="id">
                <Toggle id="$id"/>
              </Repeat>
              <Group id="section0"/><Group id="section1"/>
              <Panel id="battleTab"/>
            </Panel>)")
                   ->GetComponent<MenuPageConfig>();
        // The callback only counts its runs, which lets a test tell a close that runs it from one
        // that does not.
        page->Initialize(MenuPageConfig::MenuType::Battle, [this] { ++closed; }, false);
    }

    // The page component sits on the outer Panel, so a search from its object reaches the controls
    // nested in the markup.
    Ref<Slider> SliderOf(const char* name) { return page->object().FindInTree(name)->GetComponent<Slider>(); }
    Ref<Toggle> ToggleOf(const char* name) { return page->object().FindInTree(name)->GetComponent<Toggle>(); }

    Ref<MenuPageConfig> page;
    int closed = 0;
};

TEST_F(MenuConfigTest, OpeningShowsTheStoredValuesWithoutPlayingASample) {
    page->Open();
    // The sliders run in whole steps from 0 to 10 and the stored volumes from 0 to 1, so 0.6 is
    // shown as 6.
    EXPECT_FLOAT_EQ(SliderOf("bgm")->value(), 6);
    EXPECT_FLOAT_EQ(SliderOf("se")->value(), 4);
    EXPECT_FLOAT_EQ(SliderOf("cv")->value(), 8);
    EXPECT_FLOAT_EQ(Sound().GetSeVolume(), 0.4f);
    // Moving the se slider plays SE_COM_03 and moving the cv slider loads TITLE_CALL, so these two
    // checks fail if Open sets off the sliders' samples while filling them in.
    EXPECT_TRUE(Sound().IsLastPlaySe(int(SeId::SE_COM_05))) << "only the window's own sound";
    EXPECT_FALSE(Sound().IsLoadedCueSheet(SoundKey::TITLE_CALL));
    EXPECT_FALSE(page->object().FindInTree("battleTab")->active());
    EXPECT_EQ(page->currentDispIndex(), 0);
}

TEST_F(MenuConfigTest, AVolumeIsHeardAtOnceAndKeptOnlyByTheCloseButton) {
    page->Open();
    SliderOf("bgm")->SetValue(2);
    EXPECT_FLOAT_EQ(Sound().GetBgmVolume(), 0.2f);
    SliderOf("se")->SetValue(9);
    EXPECT_TRUE(Sound().IsLastPlaySe(int(SeId::SE_COM_03)));
    // Left by another road: the sound goes back to the stored volumes, and nothing is stored.
    page->Close();
    EXPECT_FLOAT_EQ(Sound().GetBgmVolume(), 0.6f);
    EXPECT_FLOAT_EQ(Sound().GetSeVolume(), 0.4f);
    EXPECT_FLOAT_EQ(SaveData::Get().GetBGMVolume(), 0.6f);

    page->Open();
    SliderOf("bgm")->SetValue(3);
    SliderOf("cv")->SetValue(5);
    EXPECT_TRUE(Sound().IsLoadedCueSheet(SoundKey::TITLE_CALL)) << "the voice slider plays the title call";
    page->OnClickClose();
    EXPECT_FLOAT_EQ(SaveData::Get().GetBGMVolume(), 0.3f);
    EXPECT_FLOAT_EQ(SaveData::Get().GetCVVolume(), 0.5f);
    // The 9 set during the abandoned visit must not leak into this save: the second Open starts
    // again from the stored 0.4.
    EXPECT_FLOAT_EQ(SaveData::Get().GetSEVolume(), 0.4f);
    EXPECT_FLOAT_EQ(Sound().GetBgmVolume(), 0.3f);
    // Without a home scene the page closes itself, then runs the battle menu's callback.
    EXPECT_FALSE(page->object().active());
    // One run after two closings: leaving through Close did not call back.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Sound().IsLoadedCueSheet(SoundKey::TITLE_CALL)) << "the page gives back the sheet it loaded";
}

TEST_F(MenuConfigTest, TheBattleOptionsAreStoredFromTheirOnTogglesWhenTheCloseButtonIsPressed) {
    // One option starts off and the other on, so both directions of a change are covered. They
    // must be set before Open, which reads them.
    SaveData::Get().SetBattleAutoContinue(false);
    SaveData::Get().SetBattleTotalDamage(true);
    page->Open();
    EXPECT_TRUE(ToggleOf("autoOff")->isOn());
    EXPECT_TRUE(ToggleOf("damageOn")->isOn());
    page->OnClickAutoContinueOn();
    page->OnClickTotalDamageOff();
    // With no ToggleGroup around this pair, switching the partner off is up to the page.
    EXPECT_TRUE(ToggleOf("autoOn")->isOn() && !ToggleOf("autoOff")->isOn());
    EXPECT_FALSE(SaveData::Get().GetBattleAutoContinue()) << "nothing before the close button";
    page->OnClickClose();
    EXPECT_TRUE(SaveData::Get().GetBattleAutoContinue());
    EXPECT_FALSE(SaveData::Get().GetBattleTotalDamage());
}

TEST_F(MenuConfigTest, TheGraphicsChoiceIsStoredAtOnceAndExplained) {
    GraphicsLevel::SetLevel(GraphicsLevel::Best);
    page->Open();
    EXPECT_TRUE(ToggleOf("best")->isOn());
    const std::string best = page->object().FindInTree("detail")->GetComponent<Text>()->text();
    page->OnClickGraphicFast();
    EXPECT_EQ(GraphicsLevel::level(), GraphicsLevel::LowQuality);
    EXPECT_EQ(SaveData::Get().GetGraphicLevel(), -100);
    EXPECT_NE(page->object().FindInTree("detail")->GetComponent<Text>()->text(), best);

    // 50 matches none of the three choices (100, 0 and -100), so no toggle is lit and the
    // explanation is empty.
    SaveData::Get().SetGraphicLevel(50);
    page->Open();
    EXPECT_FALSE(ToggleOf("best")->isOn() || ToggleOf("high")->isOn() || ToggleOf("fast")->isOn());
    EXPECT_EQ(page->object().FindInTree("detail")->GetComponent<Text>()->text(), "");
}

TEST_F(MenuConfigTest, ASectionThatIsShownOrMissingChangesNothing) {
    page->Open();
    const auto second = page->object().FindInTree("section1")->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(second->alpha(), 0);
    // The page has sections 0 and 1: 2 is past the end and 0 is already shown, so neither call
    // moves the index.
    page->SetDisp(2, false);
    page->SetDisp(0, false);
    EXPECT_EQ(page->currentDispIndex(), 0);
    page->SetDisp(1, true);
    EXPECT_EQ(page->currentDispIndex(), 1);
    // A section is hidden through its group's alpha rather than by deactivating it, so showing it
    // must also leave it interactable.
    EXPECT_FLOAT_EQ(second->alpha(), 1);
    EXPECT_TRUE(second->interactable);
}

} // namespace
} // namespace drevan
