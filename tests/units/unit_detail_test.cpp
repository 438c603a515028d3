/*
 * Drives the unit detail page as a player would: SetData fills it for a unit and a mode, then the
 * tab and button handlers change what is visible. The fixture instantiates the page from its
 * template, and the tests read the result from named parts of its object tree. One page serves
 * several SetData calls within a test, so they also show that nothing is carried over from the
 * unit or mode before. Favourites and alerts are followed into SaveData.
 */
#include "units/detail/unit_detail.h"

#include "units/params/area_fight_chara_param.h"

#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "support/master_data_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "units/attachments/attachment_dialog.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using Mode = UnitDetail::DetailMode;
using Tab = UnitDetail::ViewTabMode;

class UnitDetailTest : public MasterDataFixture {
protected:
    UnitDetailTest() {
        // Inactive objects are included in the search, since a template's parts may start out
        // switched off.
        manager = Resources::Load<ObjectTemplate>("units/detail/unit_detail")
                      ->Instantiate(nullptr)
                      ->GetComponentInTree<UnitDetailManager>(Include::Inactive);
        page = manager->GetInstance();
    }

    /// A unit of that master row, owned by the player under a serial of its own.
    static std::shared_ptr<CharaParam> Unit(int masterId, int64_t serial = 7001) {
        // The constructor takes the serial first and the master row second, the reverse of this
        // helper's own order.
        auto unit = std::make_shared<CharaParam>(serial, masterId);
        unit->id = serial;
        return unit;
    }

    // Reads the part's own flag, not that of its parents. A part that is not found counts as
    // hidden, so a mistyped name would let an EXPECT_FALSE pass unnoticed.
    bool Shown(const std::string& part) const {
        const auto found = page->object().FindInTree(part, Include::Inactive);
        return found && found->active();
    }

    Ref<UnitDetailManager> manager;
    Ref<UnitDetail> page;
};

TEST_F(UnitDetailTest, ATabShowsItsAreaAndAnOrderUnitItsEffect) {
    // Without a tab argument the page opens on Status.
    page->SetData(Unit(1), nullptr, Mode::PlayerUnit, true);
    EXPECT_EQ(page->tabMode(), Tab::Status);
    EXPECT_TRUE(Shown("status"));
    EXPECT_FALSE(Shown("skill"));
    EXPECT_TRUE(Shown("legionSkillTab"));
    page->OnTabSkill();
    EXPECT_EQ(page->tabMode(), Tab::Skill);
    EXPECT_TRUE(Shown("skill"));
    page->OnTabAreaFightStatus();
    EXPECT_TRUE(Shown("legionStatus"));
    EXPECT_FALSE(Shown("battleStatus"));

    // An order unit cannot fight: no legion skill, and its skill tab shows the order's effect.
    const auto order = Unit(17);
    // This overload takes the legion values beside the unit and opens on a given tab. Opened
    // directly on OrderSkill, none of the four toggles may be lit.
    page->SetData(order, order ? AreaFightCharaParam::CreateAreaFightCharaParam(*order) : nullptr, nullptr,
                  Mode::PlayerUnit, Tab::OrderSkill, true);
    for (const char* tab : {"statusTab", "skillTab", "legionTab", "legionSkillTab"}) {
        EXPECT_FALSE(page->object().FindInTree(tab, Include::Inactive)->GetComponent<Toggle>()->isOn()) << tab;
    }
    EXPECT_FALSE(Shown("legionSkillTab"));
    EXPECT_TRUE(Shown("orderSkill"));
    EXPECT_EQ(page->object().FindInTree("skillTab", Include::Inactive)->GetComponentInTree<Text>()->text(),
              Localize("HO_DETAIL_14"));
    // Going by way of Status proves that the skill button itself leads an order unit to
    // OrderSkill, and not just the tab passed to SetData.
    page->OnTabStatus();
    page->OnTabSkill();
    EXPECT_EQ(page->tabMode(), Tab::OrderSkill);
}

TEST_F(UnitDetailTest, AUnitWithAnAwakenedFormSwitchesBetweenItsTwoSetsOfSkills) {
    const auto unit = Unit(9);
    // Row 9 must have an awakened form, or the switch checked below would not be offered.
    ASSERT_TRUE(unit->isAbleToAwake());
    page->SetData(unit, nullptr, Mode::PlayerUnit, true);
    page->OnTabSkill();
    ASSERT_TRUE(Shown("awakeChange"));
    const auto label = page->object().FindInTree("awakeChange", Include::Inactive)->GetComponentInTree<Text>();
    EXPECT_EQ(label->text(), Localize("HO_DETAIL_08"));
    // The click changes the set of skills and the caption on the button, from text 08 to text 09.
    page->OnClickAwakeChangeSkill();
    EXPECT_TRUE(page->isViewAwakeSkill());
    EXPECT_EQ(label->text(), Localize("HO_DETAIL_09"));
    // The legion's skills have no awakened form.
    page->OnTabAreaFightSkill();
    EXPECT_FALSE(Shown("awakeChange"));
    EXPECT_FALSE(page->isViewAwakeSkill());
    // Once the awakened skills are left, the awake part follows the unit's portrait again.
    EXPECT_EQ(Shown("awake"), unit->isAwakePortrait());
}

TEST_F(UnitDetailTest, TheModeDecidesThePreviewsAndTheOwnersSwitches) {
    const struct {
        Mode mode;
        // The previews column covers view3d and view2d, the owner column covers favorite and
        // alertButton.
        bool previews, owner;
    } cases[] = {
        {Mode::PlayerUnit, true, true},   {Mode::GasyaResult, false, false}, {Mode::FriendUnit, true, false},
        {Mode::BattleUnit, false, false}, {Mode::PicutreBook, true, false},  {Mode::GasyaTop, true, false},
        {Mode::PointShop, true, false},   {Mode::Shop, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.mode));
        // The page is reused for each mode. PlayerUnit comes first and shows all four parts, so
        // GasyaResult must actively hide them.
        page->SetData(Unit(1), nullptr, c.mode, true);
        EXPECT_EQ(Shown("view3d"), c.previews);
        EXPECT_EQ(Shown("view2d"), c.previews);
        EXPECT_EQ(Shown("favorite"), c.owner);
        EXPECT_EQ(Shown("alertButton"), c.owner);
    }
    // A material unit neither fights nor gives orders.
    page->SetData(Unit(401), nullptr, Mode::PlayerUnit, true);
    EXPECT_FALSE(Shown("view3d"));
    EXPECT_FALSE(Shown("view2d"));
}

TEST_F(UnitDetailTest, TheFavouriteAndTheAlertAreKeptInTheSave) {
    SaveData& save = SaveData::Get();
    // The save keys both marks by serial, so this test uses one of its own and asserts first that
    // it carries no favourite.
    const auto unit = Unit(1, 7002);
    page->SetData(unit, nullptr, Mode::PlayerUnit, true);
    ASSERT_FALSE(save.GetCharaFavorite(7002));
    page->OnChangeFavorite();
    EXPECT_EQ(save.GetCharaFavorite(7002)->_state, 1);
    EXPECT_TRUE(unit->favorite);
    EXPECT_TRUE(Shown("favoriteOn"));
    // Switching off leaves no record to be found, rather than one with state 0.
    page->OnChangeFavorite();
    EXPECT_FALSE(save.GetCharaFavorite(7002));
    EXPECT_TRUE(Shown("favoriteOff"));

    page->OnChangeMixAlert();
    EXPECT_TRUE(save.IsMixAlert(7002));
    page->OnChangeMixAlert();
    EXPECT_FALSE(save.IsMixAlert(7002));

    // A weapon at its last level needs nothing more: the page says so, and no mark is made.
    unit->weapon.Level = unit->weapon.MaxBuildLevel();
    page->SetData(unit, nullptr, Mode::PlayerUnit, true);
    page->OnChangeMixAlert();
    EXPECT_FALSE(save.IsMixAlert(7002));
    EXPECT_TRUE(DialogManager::IsOpenDialog());
}

TEST_F(UnitDetailTest, AUnitWithoutAMainSkillShowsEmptySkillTexts) {
    // Unlike Shown, this dereferences the part without a check, so the name given must exist in
    // the widget.
    const auto text = [](const Component& widget, const std::string& part) {
        return widget.object().FindInTree(part, Include::Inactive)->GetComponent<Text>()->text();
    };
    // A unit with a skill first, so that what is shown next cannot be its leftovers.
    page->SetData(Unit(1), nullptr, Mode::PlayerUnit, true);
    page->OnTabSkill();
    ASSERT_NE(text(*page, "skillName"), "");
    ASSERT_NE(text(*page, "skillText"), "");

    // The same master row is used again, so the missing skill is what sets this unit apart from
    // the one shown before.
    const auto unit = Unit(1, 7003);
    unit->mainSkillInfo = nullptr;
    page->SetData(unit, nullptr, Mode::PlayerUnit, true);
    page->OnTabSkill();
    EXPECT_TRUE(Shown("skill"));
    EXPECT_EQ(text(*page, "skillName"), "");
    EXPECT_EQ(text(*page, "skillText"), "");

    // The skill's level-up page from growth says the same.
    const auto dialog = DialogManager::OpenAttachmentDialog(std::shared_ptr<CharaParamBase>(unit), [] {});
    ASSERT_TRUE(dialog);
    EXPECT_EQ(text(*dialog, "name"), "");
    EXPECT_EQ(text(*dialog, "detail"), "");
}

} // namespace
} // namespace drevan
