/*
 * Builds a small map of two wards from inline markup and checks how MapUI limits zoom and drag,
 * colours the wards and stacks its markers. SetUp keeps the map, its movable content, the images
 * and the indicator for the tests. Only the marker test loads master data and calls Initialize;
 * the others work on the map as built.
 */
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "invasion/map/event_object.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/invasion_records.h"
#include "support/master_data_fixture.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class WardMapTest : public UiFixture {
protected:
    void SetUp() override {
        // MapUI finds its parts by the ids in its attributes, with a star taking in the repeated
        // ones. The indicator stands before the marker here, so the order the last test expects
        // has to come from Initialize.
        const Ref<SceneObject> root = Build(R"(
            <Panel size="700 620">
              <MapUI mapUI="#this" mapObjeTransform="#content" wardObjTransforms="#anchor*" wardImages="#ward*"
                     eventObjOrigin="#marker" indicatorRoot="#indicator"/>
              <Panel id="content" size="700 620">
                <Repeat count="2"><Image id="ward$i" size="100"/><Panel id="anchor$i" size="0"/></Repeat>
              </Panel>
              <Panel id="indicator"><Tween type="Bottom" isAutoPanelEnable="false"/></Panel>
              <Panel id="marker" active="false">
                <EventObject image="#picture" timeText="#time" timeObj="#time"/>
                <Image id="picture"/>
                <Text id="time"/>
              </Panel>
            </Panel>)");
        map = root->GetComponent<MapUI>();
        indicator = root->FindInTree("indicator", Include::Inactive);
        content = map->MapObjTransform();
        // This search can reach the marker's picture as well; the tests use just the first two
        // entries, the ward images.
        wards = root->GetComponentsInTree<Image>(Include::Inactive);
    }

    Ref<MapUI> map;
    Ref<UiRect> content;
    std::vector<Ref<Image>> wards;
    Ref<SceneObject> indicator;
};

TEST_F(WardMapTest, ZoomAndDragStayWithinTheirBounds) {
    // UpdateZoom takes the amount to subtract from the scale, so scale() - 3 asks for a scale of
    // 3, which ends at MaxScale.
    map->UpdateZoom(map->scale() - 3);
    EXPECT_FLOAT_EQ(map->scale(), MapUI::MaxScale);

    map->UpdateZoom(map->scale() - 1.45f);
    map->UpdateMove(Vec2(5000, -5000));
    // At the requested scale of 1.45 the map may move by 0.275 of its size: the drag of 5000 stops
    // at 192.5 across and 170.5 down.
    EXPECT_NEAR(content->anchoredPosition().x, 700 * 0.275f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y, -620 * 0.275f, 1e-3f);

    // Fully zoomed out, the map cannot move and snaps back to the middle.
    map->UpdateZoom(map->scale() - 0.5f);
    EXPECT_FLOAT_EQ(map->scale(), MapUI::MinScale);
    EXPECT_EQ(content->anchoredPosition(), Vec2(0));
}

TEST_F(WardMapTest, WardsTakeTheColourOfTheirSituationAndTheRestStayGrey) {
    // Ward 99 has no image in this layout and must be passed over. Ward 2 is not named, so it
    // takes the Close colour.
    map->UpdateMapUISituation({{1, WardData::MapSituation::Pvp}, {99, WardData::MapSituation::Human}});
    const Color closed = MapUI::GetMapSituationColor(WardData::MapSituation::Close);
    EXPECT_EQ(wards[0]->color(), MapUI::GetMapSituationColor(WardData::MapSituation::Pvp));
    EXPECT_NE(wards[0]->color(), closed);
    EXPECT_EQ(wards[1]->color(), closed);
    // An update replaces the one before: ward 1 is no longer named and goes back to grey.
    map->UpdateMapUISituation(MapUI::Situations{});
    EXPECT_EQ(wards[0]->color(), closed);
}

TEST_F(WardMapTest, TheKeyToTheColoursStaysOverTheMarkers) {
    LoadPackedMasterData(engine);
    const auto invasion = std::make_shared<InvasionInfo>();
    invasion->UpdateInvasionInfo(InvResInvasion{});
    map->Initialize(invasion, false, false, {}, {}, {}, {}, {});
    const auto markers = map->object().GetComponentsInTree<EventObject>(Include::Inactive);
    ASSERT_GT(markers.size(), 1u) << "the template and the markers made from it";
    for (const auto& marker : markers) {
        // Sibling indexes can be compared only under one parent, so that is checked first.
        EXPECT_EQ(marker->object().parent(), indicator->parent());
        EXPECT_LT(marker->object().siblingIndex(), indicator->siblingIndex());
    }
}

} // namespace
} // namespace drevan
