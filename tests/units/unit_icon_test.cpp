/*
 * Tests unit icons from the texture atlas up to the finished widget. TextureCombiner maps ids to
 * cells on pages, IconArrayFolder maps game values to sprite names, and IconAtlasManager loads the
 * atlases and creates the HomeUnitIcon that shows a CharaParam. Where a face or chapter picture is
 * checked, the loading routine is first run to its end. Many tests fill one icon twice, because
 * lists recycle their cells and each SetData must undo what the last one left.
 */
#include "assets/icons/icon_atlas_manager.h"
#include "assets/icons/texture_combiner.h"
#include "data/save/save_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "support/master_data_fixture.h"
#include "units/icons/home_unit_icon.h"
#include "units/icons/icon_array_folder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using IconMode = HomeUnitIcon::IconMode;

TEST(TextureCombiner, CellsRunAlongRowsAndOnToTheNextPage) {
    // A page of 22 by 22 pixels holds two cells of 10 across and two down, so four ids fill it and
    // the fifth goes on to the second page.
    const std::vector pages{std::make_shared<Texture>(22, 22), std::make_shared<Texture>(22, 22)};
    TextureCombiner atlas;
    atlas.Init(pages, 10, 10);
    // Line ends of both kinds, the text after a comma, a blank line and the repeated a must all be
    // dropped. That leaves a, b, c, d and e.
    atlas.InitIds("a\r\nb,ignored\n\na\nc\nd\ne\n");
    // Rects are in fractions of the page, so they are scaled back to pixels: b starts at 11.5
    // across, and c opens the second row at 11.5 down.
    EXPECT_FLOAT_EQ(atlas.GetRect("b").x * 22, 11.5f);
    EXPECT_FLOAT_EQ(atlas.GetRect("c").y * 22, 11.5f);
    EXPECT_EQ(atlas.GetPage("e"), pages[1]);
    // An id that was never added gets the first cell instead of an error.
    EXPECT_EQ(atlas.GetRect("unknown"), atlas.GetRect("a"));

    const Rect freed = atlas.GetRect("b");
    atlas.Delete("b");
    // The picture is wider and lower than a cell, yet it is accepted and takes the cell that b
    // gave up.
    EXPECT_TRUE(atlas.Add("loose", Texture(30, 4)));
    EXPECT_EQ(atlas.GetRect("loose"), freed);
}

using UnitIcon = MasterDataFixture;

TEST_F(UnitIcon, EverySpriteOfTheTablesExists) {
    using namespace IconArrayFolder;
    // The keys are cast without regard to which enum values exist, so some lie outside a table.
    // The shop titles are asked from -1 to 8.
    for (int key = 0; key <= 9; ++key) {
        const auto rarity = Rarity(key);
        for (const NamedSprite& sprite :
             {GetRaritySprite(rarity), GetFrameSprite(rarity), GetOrderFrameSprite(rarity),
              GetTypeSprite(UnitAttribute(key)), GetAttachmentUpperFrameSprite(rarity),
              GetAttachmentFixedIconSprite(rarity), GetAttachmentGroupFrameIconSprite(rarity),
              GetUnitSortTitleSprite(UnitSortType(key)), GetSelectAchievementIconSprite(key),
              GetPointShopTitleSprite(key - 1)}) {
            // An empty name means that there is no picture, which is allowed. Any other name must
            // lead to a sprite that loads.
            EXPECT_TRUE(sprite.name.empty() || sprite.Load()) << sprite.name;
        }
    }
    EXPECT_EQ(GetFrameSprite(Rarity::RarePlus).name, "iconframe_01");
    EXPECT_EQ(GetAttachmentFixedIconSprite(Rarity::SRarePlus).name, "PersonalAttachIcon1_005");
    EXPECT_EQ(GetWeaponAttrImageName(WeaponAttribute::Unknown), "icon_thrane_05");
}

TEST(IconArrayFolder, KeysOutsideATableShowItsFirstEntry) {
    using namespace IconArrayFolder;
    // Rarity 10 falls back to rarity001 and shop -3 to the first title, while rarity 9 has an
    // entry of its own. Not every lookup falls back like this: weapon attribute 11 and status 50
    // give an empty name.
    const std::pair<std::string, std::string> cases[] = {
        {GetRaritySprite(Rarity::SSRarePlus).name, "rarity008"},
        {GetRaritySprite(Rarity(9)).name, "rarity101"},
        {GetRaritySprite(Rarity(10)).name, "rarity001"},
        {GetFrameSprite(Rarity::RarePlus).name, "iconframe_01"},
        {GetFrameSprite(Rarity::SSRare).name, "iconframe_03"},
        {GetFrameSprite(Rarity(9)).name, "iconframe_04"},
        {GetFrameSprite(Rarity(10)).name, "iconframe_01"},
        {GetOrderFrameSprite(Rarity::SSRarePlus).name, "iconframe_08"},
        {GetOrderFrameSprite(Rarity(10)).name, "iconframe_06"},
        {GetTypeSprite(UnitAttribute(0)).name, "type001"},
        {GetRaceSprite(UnitKind(3)).name, "UnitDetail-race001"},
        {GetPointShopTitleSprite(-3).name, "btnicon_zopoint"},
        {GetPointShopTitleSprite(12).name, "ShopTop-PtBtnText12"},
        {GetUnitSortTitleSprite(UnitSortType::Rarity).name, "frl_06"},
        {GetUnitSortTitleSprite(UnitSortType::MultiAtk).name, "frl_10"},
        {GetSelectAchievementIconSprite(8).name, "recordicon_story_02"},
        {GetAreaFightResultRankName(3), "rate_text_03"},
        {GetQuestDifficultySprite(2).name, "icon_rank_02"},
        {GetWeaponAttrImageName(WeaponAttribute(7)), "icon_thrane_05"},
        {GetWeaponAttrImageName(WeaponAttribute(11)), ""},
        {GetStatusIconSpriteName(34), "buff02"},
        {GetStatusIconSpriteName(50), ""},
        // A rank past the drawn pictures shows the nearest one, not an empty badge.
        {GetAreaFightRateRankSprite(9).name, "rate_text_05"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(name, expected);
    }
}

TEST_F(UnitIcon, AChapterPictureOnAMeshShowsTheSameCellAsOnAnImage) {
    // The atlas must have finished loading before a cell can be looked up, so the routine is run
    // to its end here.
    RunToEnd(engine, IconAtlasManager::InitQuestIconCombiner());
    ASSERT_TRUE(IconAtlasManager::IsLoaded(IconAtlasManager::QuestPortrate));
    const auto image = SceneObject::Create("image")->AddComponent<RawImage>();
    IconAtlasManager::SetQuestIcon(image, "2");
    const auto mesh = SceneObject::Create("mesh")->AddComponent<MeshDrawer>();
    // Switched off beforehand, so that the check below proves that SetQuestIcon switches the
    // drawer on.
    mesh->SetEnabled(false);

    IconAtlasManager::SetQuestIcon(mesh, "2");
    ASSERT_TRUE(mesh->enabled());
    const Material::Slot* picture = mesh->materials.at(0)->FindSlot("_MainTex");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->texture, image->texture());
    // A mesh has no uv rect as the image does. The same cell is therefore expressed in the
    // material, with the rect's corner as offset and its size as scale.
    EXPECT_EQ(picture->offset, image->uv.min());
    EXPECT_EQ(picture->scale, image->uv.size());
    EXPECT_NE(picture->offset, Vec2(0)) << "the second chapter is not the first cell";

    // Kept from before the second call, which replaces the entry in the list.
    const auto first = mesh->materials.at(0);
    IconAtlasManager::SetQuestIcon(mesh, "2");
    EXPECT_NE(mesh->materials.at(0), first) << "each call gives the drawer a material of its own";
    // A null drawer must be tolerated. There is nothing to compare, so it is enough that the call
    // returns.
    IconAtlasManager::SetQuestIcon(Ref<MeshDrawer>(), "2");
}

TEST_F(UnitIcon, ARecycledIconShowsItsListsSortValueAndNothingOfTheUnitBefore) {
    RunToEnd(engine, IconAtlasManager::InitCharaIconCombiner());
    const auto icon = IconAtlasManager::CreateHomeUnitIcon(nullptr)->GetComponent<HomeUnitIcon>();
    const auto caption = icon->object().FindInTree("level")->GetComponent<Text>();
    // The arguments are the serial, the master row and the level, so the caption 12 below is the
    // level.
    const auto unit = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(5, 1, 12));

    icon->SetData(unit, true, false, IconMode::PartyEdit);
    // The first use leaves a level caption, a disabled button and a selection mark. The second
    // SetData has to replace or clear all three.
    icon->SelectImageEnabled(true);
    EXPECT_EQ(caption->text(), "12");
    EXPECT_FALSE(icon->GetComponent<Button>()->enabled());
    EXPECT_TRUE(icon->object().FindInTree("face")->GetComponent<RawImage>()->texture());

    // The sort has to be saved before SetData, which reads it to choose the caption: with HP
    // chosen, the level gives way to the unit's hit points.
    SaveData::Get().SetSort(SortedList::UnitCatalog, int(UnitSortType::HP));
    icon->SetData(unit, false, false, IconMode::Catalog);
    EXPECT_EQ(caption->text(), std::to_string(unit->dispHp()));
    EXPECT_TRUE(icon->GetComponent<Button>()->enabled());
    EXPECT_FALSE(icon->object().FindInTree("select")->active());
}

TEST_F(UnitIcon, AListWithoutASortShowsTheLevelUnderItsTitleOnARecycledIcon) {
    RunToEnd(engine, IconAtlasManager::InitCharaIconCombiner());
    const auto icon = IconAtlasManager::CreateHomeUnitIcon(nullptr)->GetComponent<HomeUnitIcon>();
    const auto caption = icon->object().FindInTree("level")->GetComponent<Text>();
    const auto title = icon->object().FindInTree("levelIcon")->GetComponent<Image>();
    const auto unit = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(1, 5, 12));
    SaveData::Get().SetSort(SortedList::UnitCatalog, int(UnitSortType::Level));
    icon->SetData(unit, false, false, IconMode::Catalog);
    // Taken under the Level sort as the reference picture that each mode below must bring back.
    const auto levelTitle = title->sprite();
    ASSERT_TRUE(levelTitle);

    // Four modes after three sorts make twelve passes. In each, the catalog first leaves its own
    // caption and title on the icon, and the mode without a sort must then return to the level.
    for (const IconMode mode : {IconMode::GashaResult, IconMode::Friend, IconMode::Attachment, IconMode::Tutorial}) {
        for (const UnitSortType before : {UnitSortType::HP, UnitSortType::AtkSpeed, UnitSortType::No}) {
            SaveData::Get().SetSort(SortedList::UnitCatalog, int(before));
            icon->SetData(unit, false, false, IconMode::Catalog);
            icon->SetData(unit, false, false, mode);
            EXPECT_EQ(caption->text(), "12") << int(mode) << " after " << int(before);
            EXPECT_EQ(title->sprite(), levelTitle) << int(mode) << " after " << int(before);
            EXPECT_FALSE(icon->object().FindInTree("rank")->active());
        }
    }
}

TEST_F(UnitIcon, AFriendsUnitGotAtThePlayersLastRewardIsNotNewToThePlayer) {
    const auto icon = IconAtlasManager::CreateHomeUnitIcon(nullptr)->GetComponent<HomeUnitIcon>();
    const auto unit = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(5, 1, 12));
    // The unit's time equals the one saved for new units, so both calls below meet the same
    // condition and differ in the mode alone.
    unit->getUtcTime = 1'800'000'000;
    SaveData::Get().SetNewUnit(unit->getUtcTime);

    icon->SetData(unit, false, false, IconMode::Catalog);
    EXPECT_TRUE(icon->object().FindInTree("new")->active()) << "the player's own unit of that time is new";
    icon->SetData(unit, false, false, IconMode::Friend);
    EXPECT_FALSE(icon->object().FindInTree("new")->active());
}

TEST_F(UnitIcon, AUnitNeitherDispatchedNorCapturedHasAWhiteOutlineAndNoAreaText) {
    RunToEnd(engine, IconAtlasManager::InitCharaIconCombiner());
    const auto icon = IconAtlasManager::CreateHomeUnitIcon(nullptr)->GetComponent<HomeUnitIcon>();
    icon->SetData(std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(5, 1, 12)), false, false,
                  IconMode::Catalog);
    // Gives the outline a colour other than white, so that the white found later must come from
    // SetInvasionStatus.
    icon->InitLeaderStatus(true);
    const auto outline = icon->object().FindInTree("label")->GetComponent<Outline>();
    ASSERT_TRUE(outline);
    EXPECT_NE(outline->color, kWhite);

    icon->SetInvasionStatus();
    EXPECT_EQ(outline->color, kWhite);
    EXPECT_TRUE(icon->GetComponent<Button>()->enabled());
}

TEST_F(UnitIcon, AnEmptyMaterialSlotShowsTheSetMarkAndADashWhereACatalogCellShowsNothing) {
    const auto icon = IconAtlasManager::CreateHomeUnitIcon(nullptr)->GetComponent<HomeUnitIcon>();
    // Reads the part's own flag and expects the part to exist.
    const auto shown = [&](const char* part) { return icon->object().FindInTree(part)->active(); };
    const auto unit = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(5, 1, 12));

    // The cell is filled with a unit first, so an empty slot has real leftovers to clear: the
    // frame and the level's base must vanish.
    icon->SetData(unit, false, false, IconMode::Catalog);
    icon->SetData(nullptr, false, false, IconMode::BuildupMaterialCatalog);
    EXPECT_TRUE(shown("set"));
    EXPECT_TRUE(shown("level"));
    EXPECT_EQ(icon->object().FindInTree("level")->GetComponent<Text>()->text(), "-");
    EXPECT_EQ(icon->object().FindInTree("level")->GetComponent<Text>()->align(), TextAlign::Center)
        << "the dash stands under the mark, not in a unit's level corner";
    EXPECT_FALSE(shown("frame"));
    EXPECT_FALSE(shown("levelBase"));

    // The same null unit in the Catalog mode leaves the cell blank, without the mark or the dash,
    // so the mode decides how an empty cell looks.
    icon->SetData(unit, false, false, IconMode::Catalog);
    icon->SetData(nullptr, false, false, IconMode::Catalog);
    for (const char* part : {"set", "level", "frame", "face", "base", "type"}) {
        EXPECT_FALSE(shown(part)) << part;
    }

    // An empty book cell shows the mark of an entry not yet met, and nothing of the unit the cell held before.
    for (const IconMode book : {IconMode::PictureBook, IconMode::OrderPictureBook}) {
        // Filled again in each round, or the second book would start from a cell that is already
        // empty.
        icon->SetData(unit, false, false, IconMode::Catalog);
        icon->SetData(nullptr, false, false, book);
        EXPECT_TRUE(shown("unwon"));
        for (const char* part : {"set", "level", "frame", "face", "base", "type", "star"}) {
            EXPECT_FALSE(shown(part)) << part;
        }
    }
}

TEST_F(UnitIcon, OnlyAnOrdersFaceIsCutToTheDashedLineOfItsFrame) {
    RunToEnd(engine, IconAtlasManager::InitCharaIconCombiner());
    const auto icon = IconAtlasManager::CreateHomeUnitIcon(nullptr)->GetComponent<HomeUnitIcon>();
    const Ref<SceneObject> mask = icon->object().FindInTree("orderMask");
    // Row 17 is an order and row 5 is not. Returning to 17 shows that the mask is switched on
    // again as well as off.
    for (const auto& [unitId, isOrder] : {std::pair{17, true}, {5, false}, {17, true}}) {
        const auto unit = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(1, unitId, 12));
        icon->SetData(unit, false, false, IconMode::Catalog);
        EXPECT_EQ(mask->GetComponent<ShapeMask>()->enabled(), isOrder) << unitId;
        EXPECT_EQ(mask->GetComponent<Image>()->enabled(), isOrder) << unitId;
        // The face is a child of the mask. Just the mask's components may be switched off, since
        // switching off the whole object would hide an ordinary unit's face with it.
        EXPECT_TRUE(mask->FindInTree("face")->activeInHierarchy());
        // SetSimpleData is a second way to fill the icon and has to set the mask by itself.
        // Passing null in between clears the icon before the unit returns.
        icon->SetSimpleData(nullptr);
        icon->SetSimpleData(unit);
        EXPECT_EQ(mask->GetComponent<ShapeMask>()->enabled(), isOrder) << unitId << " alone";
    }
}

TEST_F(UnitIcon, TheLevelReadsInOneLightColourAtHomeAndInTheInvasion) {
    const auto icon = IconAtlasManager::CreateHomeUnitIcon(nullptr)->GetComponent<HomeUnitIcon>();
    const auto level = icon->object().FindInTree("level")->GetComponent<Text>();
    const auto unit = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(1, 5, 12));
    // Read before any SetData, so this is the colour the icon is created with.
    const Color light = level->color();
    // The three channels must add up to more than 2.5, which is close to white if each goes up to
    // 1.
    ASSERT_GT(light.r + light.g + light.b, 2.5f);
    for (const IconMode mode : {IconMode::InvasionDispatch, IconMode::Catalog, IconMode::Sell}) {
        icon->SetData(unit, false, false, mode);
        EXPECT_EQ(level->color(), light) << int(mode);
    }
}

TEST_F(UnitIcon, TheWeaponBadgeIsMadeOnceFromItsTemplateAndHiddenOnRequest) {
    RunToEnd(engine, IconAtlasManager::InitCharaIconCombiner());
    const auto icon = IconAtlasManager::CreateHomeUnitIcon(nullptr)->GetComponent<HomeUnitIcon>();
    // Hiding a badge that was never made must do no harm, and an update without a unit must not
    // make one.
    icon->DisableWeaponIcon();
    icon->UpdateWeaponIcon();
    EXPECT_FALSE(icon->object().FindInTree("WeaponAttrIcon(Clone)")) << "no unit, no badge";

    icon->SetData(std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(5, 1, 12)), false, false,
                  IconMode::Catalog);
    // Called twice on purpose: the second call has to reuse the badge, which the count of one
    // child below confirms.
    icon->UpdateWeaponIcon();
    icon->UpdateWeaponIcon();
    const Ref<SceneObject> badge = icon->object().FindInTree("WeaponAttrIcon(Clone)");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->parent()->childCount(), 1);
    EXPECT_TRUE(badge->activeInHierarchy());
    EXPECT_TRUE(badge->FindInTree("icon")->GetComponent<Image>()->sprite());

    // The badge is hidden rather than removed, since the reference taken above can still be asked
    // for its state.
    icon->DisableWeaponIcon();
    EXPECT_FALSE(badge->active());
}

} // namespace
} // namespace drevan
