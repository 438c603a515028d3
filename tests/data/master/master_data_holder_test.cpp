/*
 * Tests how the master data holder caches, decodes and joins its tables. Most tests feed it small
 * JSON tables through Cache and Decoded, where Required supplies empty versions of those that a
 * test leaves out. The last one uses the fixture's packed data for the documents beside the
 * tables.
 */
#include "battle/presentation/viewer/chara_3d_view_asset_data.h"
#include "battle/rules/battle_master_tables.h"
#include "data/codec/obfuscated_text.h"
#include "data/master/user_rank_info.h"
#include "engine/archives/text_asset.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "invasion/dispatch/order_additional_cost.h"
#include "support/master_data_fixture.h"
#include "units/items/item_info.h"
#include "units/master/model_mappings.h"
#include "units/weapons/weapon_param.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using testing::ElementsAre;
using Tables = std::map<std::string, std::string>;

void Cache(MasterDataHolderBase& holder, const Tables& tables) {
    for (const auto& [name, json] : tables) {
        const auto asset = std::make_shared<TextAsset>();
        asset->SetAssetName(name);
        asset->bytes = ObfuscatedText::Encode(json);
        holder.AddCacheMasterData({asset});
    }
}

/// The tables that a load cannot do without.
Tables Required() {
    return {{"SkillTable", "{}"},
            {"AbilityTable", "{}"},
            {"EquipTable", "{}"},
            {"EquipResourceTable", "{}"},
            {"EquipMaterialTable", "{}"},
            {"TrimmingCardTable", "{}"},
            {"OrderAdditionalCostTable", "{}"}};
}

MasterDataHolder Decoded(Tables tables) {
    MasterDataHolder holder;
    // merge keeps an entry that is already there, so a test's own table wins over the empty one of
    // the same name.
    tables.merge(Required());
    Cache(holder, tables);
    holder.DecodeTables();
    return holder;
}

// The second "Ranks" is ignored while the first is cached, and loading the table takes it out of
// the cache, so the second load finds nothing. The unknown member "later" is tolerated here.
TEST(MasterDataHolder, TheFirstTableOfANameIsDecodedOnce) {
    MasterDataHolderBase holder;
    Cache(holder, {{"Ranks", R"({"ms":[{"id":3,"exp":120,"later":1}]})"}});
    Cache(holder, {{"Ranks", R"({"ms":[]})"}});
    EXPECT_EQ(holder.LoadMasterTableFromCache<UserRankInfo>("Ranks").value().at(0).exp, 120);
    EXPECT_FALSE(holder.LoadMasterTableFromCache<UserRankInfo>("Ranks"));
}

TEST(MasterDataHolder, APackedTableCanStayCachedAndFailsWhenItIsNoList) {
    MasterDataHolderBase holder;
    Cache(holder, {{"Groups", R"({"ms":[{"id":3}]})"}, {"Damaged", R"({"ms":5})"}});
    // The false keeps the table in the cache after reading.
    EXPECT_EQ(holder.LoadPackedMasterTableFromCache<UserRankInfo>("Groups", false).value().at(0).id, 3);
    EXPECT_TRUE(holder.IsCached("Groups"));
    EXPECT_THROW(holder.LoadPackedMasterTableFromCache<UserRankInfo>("Damaged"), JsonError);
}

TEST(MasterDataHolder, BadOrMissingTablesFailTheLoad) {
    EXPECT_NO_THROW(Decoded({}));
    // Two rows with the same id must not load.
    EXPECT_ANY_THROW(Decoded({{"ItemTable", R"({"ms":[{"id":1},{"id":1}]})"}}));
    EXPECT_THROW(Decoded({{"ItemTable", R"({"ms":[{"id":"x"}]})"}}), JsonError);
    // Leaves out one required table at a time, so the failure can be put down to that table.
    for (const auto& [name, json] : Required()) {
        Tables tables = Required();
        tables.erase(name);
        MasterDataHolder holder;
        Cache(holder, tables);
        EXPECT_ANY_THROW(holder.DecodeTables()) << name;
    }
    // While an audit is alive, a member that the row does not have is an error; without one it is
    // ignored.
    const MasterDataHolderBase::Audit audit;
    EXPECT_THROW(Decoded({{"ItemTable", R"({"ms":[{"id":1,"misspelt":2}]})"}}), JsonError);
}

TEST(MasterDataHolder, JoinsTheRowsOfAWeapon) {
    // Weapon 6 borrows the resources of row 5 through resId, and the first of the two rows with
    // that id wins. It names no material table and so has no material info.
    MasterDataHolder holder = Decoded({
        {"EquipTable", R"({"ms":[{"id":5,"materialTableId":9},{"id":6,"resId":5}]})"},
        {"EquipResourceTable", R"({"ms":[{"id":5,"model":"first"},{"id":5,"model":"second"}]})"},
        {"EquipMaterialTable", R"({"ms":[{"groupId":9,"infoList":[{"id":1,"endLevel":3}]}]})"},
        {"WeaponAttr",
         R"({"ms":[{"id":2,"keysList":[5,6,7],"valsList":[true,false]},{"id":3,"keysList":[5],"valsList":[true]}]})"},
    });
    EXPECT_EQ(holder.GetWeaponParam(6).model(), "first");
    EXPECT_FALSE(holder.GetWeaponParam(6).GetSelectLevelMaterialInfo(0));
    // The unknown id 999 falls back to weapon 5, whose materials come from group 9. Level 2 lies
    // within the row that ends at level 3.
    EXPECT_EQ(holder.GetWeaponParam(999).GetSelectLevelMaterialInfo(2)->id, 1);

    EXPECT_TRUE(holder.GetWeaponAttr(2, 5));
    // Key 6 is listed as false, key 7 has no value at its position, and there is no row 5. All
    // three read as false, so the order of the arguments matters.
    EXPECT_FALSE(holder.GetWeaponAttr(2, 6) || holder.GetWeaponAttr(2, 7) || holder.GetWeaponAttr(5, 2));
    EXPECT_THAT(holder.GetWeaponAttrImageNames(WeaponAttribute::HarnoxTolvane).value(),
                ElementsAre("icon_thrane_04", "icon_thrane_03"));

    // A reload without the matrix forgets it, but not the icons' names.
    Cache(holder, Required());
    holder.DecodeTables();
    EXPECT_FALSE(holder.GetWeaponAttr(2, 5));
    EXPECT_EQ(holder.GetWeaponAttrImageNames(WeaponAttribute::HarnoxTolvane).value().size(), 2);
}

// The 7 among the item's parameters selects the family icon "base". Item 1 has its own icon, which
// becomes the main one with "base" as sub. Item 2 repeats the family icon and item 3 has none, so
// both show "base" alone. Item 4 has no resource row and gets neither.
TEST(MasterDataHolder, AMaterialLiesOnItsFamilysIconUnlessItIsThatIcon) {
    const MasterDataHolder holder = Decoded({
        {"GlobalResourceTable", R"({"ms":[{"id":7,"icons":["base"]}]})"},
        {"ItemResourceTable", R"({"ms":[{"id":1,"icon":"own"},{"id":2,"icon":"base"},{"id":3}]})"},
    });
    for (const auto& [id, expected] : {std::pair{1, "own/base"}, {2, "base/"}, {3, "base/"}, {4, "/"}}) {
        const auto icons = holder.GetEquipMaterialIconName(
            FromJson<ItemInfo>(fmt::format(R"({{"id":{},"kind":17,"parameters":[1,7,0]}})", id)));
        EXPECT_EQ(icons.main + "/" + icons.sub, expected);
    }
}

// Loads 1 row and then 60 under the same seed and compares the numbers drawn afterwards. If
// loading took draws for each row, a larger table would shift the sequence of a seeded battle.
TEST(MasterDataHolder, MoreRowsLeaveTheDrawsOfALaterBattleAsTheyWere) {
    const auto drawsAfterLoading = [](int rows) {
        std::string units;
        std::string weapons;
        for (int id = 1; id <= rows; ++id) {
            units +=
                fmt::format(R"({}{{"id":{},"hpCurve":{{"min":{},"max":{}}}}})", id > 1 ? "," : "", id, id, 10 * id);
            weapons += fmt::format(R"({}{{"id":{}}})", id > 1 ? "," : "", id);
        }
        // Seeded just before the load, so that any draw made while decoding shows in the results.
        Random::Seed(7);
        const MasterDataHolder holder =
            Decoded({{"UnitTable", R"({"ms":[)" + units + "]}"}, {"EquipTable", R"({"ms":[)" + weapons + "]}"}});
        EXPECT_EQ(holder.masterUnitInfos.size(), size_t(rows));
        std::vector<int> draws;
        // Takes turns between both generators, so a shift in either one changes the list.
        for (int i = 0; i < 4; ++i) {
            draws.push_back(Random::Range(0, 1 << 30));
            draws.push_back(Random::Decor::Range(0, 1 << 30));
        }
        return draws;
    };
    EXPECT_EQ(drawsAfterLoading(1), drawsAfterLoading(60));
}

TEST_F(MasterDataFixture, LoadsTheDocumentsBesideTheTables) {
    const MasterDataHolder& holder = MasterData();
    EXPECT_TRUE(holder.Part<Chara3DViewAssets>().IsOpenChara3DView());
    EXPECT_TRUE(holder.Part<BattleMasterTables>().charaSettingParam);
    EXPECT_FALSE(holder.GetWeaponMapping(0).list.empty());
    // An index past the end and a negative one give the very same object, hence the comparison of
    // addresses.
    EXPECT_EQ(&holder.GetWeaponMapping(int(holder.weaponMappings().size())), &holder.GetWeaponMapping(-1));
    EXPECT_TRUE(holder.GetBodyPartMappingInfo(1));
    // The calculated cost is a running total: for 2 orders it is the cost of the first plus that
    // of the second.
    EXPECT_EQ(holder.Part<OrderAdditionalCostTables>().GetOrderCalcAdditionalCost(2),
              holder.Part<OrderAdditionalCostTables>().GetOrderAdditionalCost(1) +
                  holder.Part<OrderAdditionalCostTables>().GetOrderAdditionalCost(2));
    // An unknown unit throws, whereas an unknown weapon falls back to another row.
    EXPECT_ANY_THROW(holder.GetMasterUnitInfo(999));
}

} // namespace
} // namespace drevan
