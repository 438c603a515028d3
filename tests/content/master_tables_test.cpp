/*
 * Checks the packed master tables for consistency with each other and with the packed art and
 * texts. The first test loads them under an audit; the others use the fixture's loaded tables and
 * walk the rows of units, weapons, items and attachments. SCOPED_TRACE puts the row's id on each
 * failure, as one test covers a whole table.
 */
#include "support/master_data_fixture.h"
#include "units/master/master_data_holder.h"

#include "data/text/localized_strings.h"
#include "engine/archives/archive.h"
#include "engine/archives/text_asset.h"
#include "engine/core/build_info.h"
#include "engine/core/strings.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_data.h"
#include "units/items/item_data.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using namespace testing;

// The name may contain folders: "weapon/x" opens archives/weapon/x.zip. Tests use the returned
// pointer as the check that an archive is there.
std::shared_ptr<Archive> Packed(const std::string& name) {
    return Archive::Open(BuildInfo::PackedContentDirectory() / "archives" / (name + ".zip"));
}

// The list is a text asset in the "idlist" archive, with its ids separated as words.
std::vector<std::string> IconIds(const std::string& list) {
    return SplitWords(Packed("idlist")->Load<TextAsset>(list)->bytes);
}

// Being a matcher, it can go inside Each and so check several tags of a row in one expectation.
MATCHER(HasText, "is a key of the string table") {
    return LocalizedStrings::Get().Find(arg).has_value();
}

TEST(MasterTables, EveryPackedTableIsReadAndHasOnlyMembersOfItsRow) {
    Engine engine;
    // The audit has to exist before the load, because it collects the names of the tables as they
    // are read.
    const MasterDataHolderBase::Audit audit;
    LoadPackedMasterData(engine);
    // Subset, not equality: the code may ask for a table that is not packed, but a packed table
    // that is not read fails.
    EXPECT_THAT(Packed("table")->List(), IsSubsetOf(audit.tablesRead));
}

using SampleTables = MasterDataFixture;

TEST_F(SampleTables, EveryUnitCanFightAtEveryStageOfGrowth) {
    for (const auto& row : MasterData().masterUnitInfos) {
        SCOPED_TRACE(row->id);
        // Three builds of the same unit: one made with level 1, one with explicit growth values
        // and one at maximum buildup.
        for (const auto& owned : {PlayerUnitInfo::CreatePreviewUnit(row->id, 1, MasterData()),
                                  PlayerUnitInfo::CreatePreviewUnit(row.get(), 15, 4000, 10),
                                  PlayerUnitInfo::CreatePreviewMaxBuidupUnit(row->id, MasterData())}) {
            const CharaParam unit(owned);
            // ASSERT ends the test here, since the remaining checks mean little on the wrong unit
            // or weapon.
            ASSERT_EQ(unit.charaId(), row->id);
            ASSERT_EQ(unit.weapon.ID(), row->weaponId);
            EXPECT_THAT((std::vector<int64_t>{unit.hp(), unit.atk(), unit.ap(), unit.brd(), unit.spMax()}),
                        Each(Gt(0)));
            EXPECT_THAT(unit.skillInfos, AllOf(Not(IsEmpty()), Each(NotNull())));
            // Both directions are checked: a sub action must be present exactly when the row
            // declares a valid one.
            EXPECT_EQ(unit.subActionInfo != nullptr, row->IsValidSubAction());
            EXPECT_THAT(unit.motionScripts, Each(Pair(_, NotNull())));
            // The weapon adds one ability only at maximum resonance and with a resonance
            // attachment. The bool counts as 0 or 1 in the sum below, so 3 attachments give 4
            // abilities with it and 3 without.
            const bool hasLastAbility = unit.weapon.IsMaxResonance() && unit.weapon.resonanceAttachmentId() > 0;
            EXPECT_EQ(unit.abilityInfos.size(), unit.attachmentInfos.size() + hasLastAbility);
        }
    }
}

TEST_F(SampleTables, EveryUnitHasItsTextsAndArt) {
    const auto faces = IconIds("CharaIconImageList");
    const auto weapons = IconIds("WeaponIconImageList");
    for (const auto& row : MasterData().masterUnitInfos) {
        SCOPED_TRACE(row->id);
        const CharaParam unit(0, row->id);
        EXPECT_THAT((std::vector{row->nameTag, row->aliasTag, unit.weapon.NameTag(),
                                 WeaponParam::GetTypeTag(unit.weapon.attrib())}),
                    Each(HasText()));
        EXPECT_THAT(faces, testing::Contains(unit.icon()));
        EXPECT_THAT(weapons, testing::Contains(unit.weapon.icon()));
        EXPECT_TRUE(Packed("chara/" + unit.resourceInfo->modelID));
        EXPECT_TRUE(Packed("weapon/" + unit.weapon.model()));
        EXPECT_TRUE(Packed("texture/chara2d/" + unit.portrait()));
    }
}

TEST_F(SampleTables, EveryWeaponLevelCostsMaterialsThatExist) {
    for (const auto& weapon : MasterData().weaponParams) {
        SCOPED_TRACE(weapon->ID());
        for (const auto& cost : weapon->GetMaterialInfo(weapon->MaxBuildLevel())) {
            ASSERT_TRUE(cost);
            // At most four materials per cost. An empty name would mean that the material's id
            // leads to no usable item.
            EXPECT_THAT(cost->GetEquipMaterial(), AllOf(SizeIs(Le(4)), Each(testing::Field(&ItemData::name, Not("")))));
        }
    }
}

TEST_F(SampleTables, EveryItemAndAttachmentHasItsTextsAndIcon) {
    const auto atlas = Packed("language/en/texture/item/itematlas");
    const auto materials = IconIds("EquipMaterialIconList");
    for (const auto& row : MasterData().itemInfos) {
        SCOPED_TRACE(row->id);
        EXPECT_THAT((std::vector{row->nameTag, row->textTag}), Each(HasText()));
        // Item ids and unit ids must not overlap.
        EXPECT_FALSE(MasterData().masterUnitInfos.Find(row->id)) << "the unit would take the item's rarity";
        // An item either has a sprite of its own, which must be in the atlas, or is drawn from
        // equip material icons, whose main and sub names must both be listed.
        if (const auto sprite = ItemData(row->kind, row->id, 1).GetItemSpriteName()) {
            EXPECT_TRUE(atlas->Contains(*sprite));
        } else {
            const IconNames icons = MasterData().GetEquipMaterialIconName(*row);
            EXPECT_THAT(materials, IsSupersetOf({icons.main, icons.sub}));
        }
    }
    const auto icons = IconIds("AttachmentIconImageList");
    for (const auto& row : MasterData().attachmentInfos) {
        SCOPED_TRACE(row->id);
        const AttachmentData attachment(row);
        // An attachment that is neither kind fails.
        EXPECT_TRUE(attachment.isAbility() || attachment.isStatusUpper());
        EXPECT_THAT((std::vector{row->name, row->text}), Each(HasText()));
        EXPECT_THAT(icons, testing::Contains(MasterData().GetAttachmentIconName(*row).main));
    }
}

} // namespace
} // namespace drevan
