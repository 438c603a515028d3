#include "areafight/map/map_grid.h"
#include "areafight/scene/area_fight_stage_view.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

/// The stage of the main scene without a stage loaded: a field, its picture and grid, and the edge's tint.
class AreaFightStage : public UiFixture {
protected:
    AreaFightStage() {
        const Ref<SceneObject> root = Build(R"(<Panel>
            <Panel id="center" name="Center" size="100 100">
              <Panel id="field" name="Field">
                <RawImage id="bg" name="Bg"/>
                <Panel name="Lines"><MapGridLines id="lines" lineWidth="2"/></Panel>
                <MapGrid id="grid" m_MapGrid="#lines"/>
              </Panel>
            </Panel>
            <Image id="edge" name="Edge"/>
            <AreaFightDamageIndicator m_Indicator="#edge"/>
            <StageManager m_FieldMapCenter="#center" m_FieldMapOrigin="#field" m_MapBg="#bg" m_MapGrid="#grid"
                m_DamageIndicator="#this"/>
          </Panel>)");
        stage = root->GetComponent<AreaFight::StageManager>();
        bg = root->FindInTree("Bg")->GetComponent<RawImage>();
        edge = root->FindInTree("Edge")->GetComponent<Image>();
    }

    Ref<AreaFight::StageManager> stage;
    Ref<RawImage> bg;
    Ref<Image> edge;
};

TEST_F(AreaFightStage, APictureShowsAtItsOwnSizeAndNoneHidesIt) {
    stage->SetBg(std::make_shared<Texture>(740, 962));
    EXPECT_TRUE(bg->enabled());
    EXPECT_EQ(bg->object().rect()->size(), Vec2(740, 962));
    stage->SetBg(nullptr);
    EXPECT_FALSE(bg->enabled());
    EXPECT_EQ(bg->texture(), nullptr);
}

// The tint follows the player's side's share of its HP, and a side with no HP at all leaves it as it is.
TEST_F(AreaFightStage, TheTintFollowsTheSharesOfHp) {
    stage->InitDamageIndicator();
    const Color sound = edge->color();
    EXPECT_EQ(sound, AreaFightDamageIndicator::GetColor(1));
    stage->UpdateDamageIndicator(20, 100);
    for (int i = 0; i < 120; ++i) {
        engine.Step();
    }
    EXPECT_NEAR(edge->color().r, AreaFightDamageIndicator::GetColor(0.2f).r, 0.01f);
    stage->UpdateDamageIndicator(0, 0);
    engine.Step();
    EXPECT_NEAR(edge->color().r, AreaFightDamageIndicator::GetColor(0.2f).r, 0.01f);
}

} // namespace
} // namespace drevan
