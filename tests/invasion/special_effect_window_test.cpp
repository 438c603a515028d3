/*
 * Fills the fixture's state with special effects for ward 99, which stands for the whole city, and
 * for ward 4, then checks which of them a SpecialEffectWindow lists for four event categories. The
 * state is applied before the window is made, and the listing test calls Initialize and Settle
 * before it reads the rows, the cover and the detail text. The bonus texts are checked apart from
 * the window, through the static ParamText.
 */
#include "data/text/localize.h"
#include "invasion/effects/special_effect_window.h"
#include "invasion/event_fixture.h"

namespace drevan {
namespace {

using CalcType = SpecialEffectDefine::CalcType;
using ParamType = SpecialEffectDefine::ParamType;

class SpecialEffects : public EventFixture {
protected:
    SpecialEffects() {
        const int now = Now();
        const auto target = [&](int unit, std::vector<SpecialEffectParameter> params, std::vector<int> abilities = {}) {
            return SpecialEffectAreaTarget{unit, std::move(params), std::move(abilities), now - 60, now + 3600};
        };
        // Unit 3 stands both in ward 4's Battle entry and in ward 99's AreaFight entry, so a quest
        // listing that let ward 4 through would show unit 3 beside 1 and 2.
        state.statusEffect = {
            {99,
             SpecialEffectDefine::ContentId::Battle,
             {target(1, {{CalcType::Mul, ParamType::Hp, 150}}),
              target(2, {{CalcType::Add, ParamType::Atk, 5}}, {40013})}},
            // A ward's own effect is not one of the whole city's.
            {4, SpecialEffectDefine::ContentId::Battle, {target(3, {{CalcType::Add, ParamType::Def, 9}})}},
            {99, SpecialEffectDefine::ContentId::AreaFight, {target(3, {{CalcType::Mul, ParamType::Def, 120}})}},
        };
        Apply();
        window = Make<SpecialEffectWindow>("Prefabs/Dialog/SpecialEffectWindow");
    }

    /// The units of the rows, in order.
    std::vector<int> Units() const {
        std::vector<int> units;
        for (const auto& row :
             window->object().FindInTree("rows")->GetComponentsInTree<SpecialEffectInfiniteScrollItem>()) {
            if (row->object().active() && row->Data.AreaTarget()) {
                units.push_back(row->Data.AreaTarget()->unitId);
            }
        }
        return units;
    }

    bool CoverShown() const { return window->object().FindInTree("none")->active(); }

    Ref<SpecialEffectWindow> window;
};

TEST_F(SpecialEffects, EachContentListsItsCityWideEffectsAndPvPNone) {
    struct Case {
        EventCategory category;
        std::vector<int> units;
        const char* detail;
    };
    const Case cases[] = {
        {EventCategory::QuestEvent, {1, 2}, "HO_INV_SPEF_07"},
        {EventCategory::AreaFight, {3}, "HO_INV_SPEF_08"},
        {EventCategory::PvPEvent, {}, "HO_INV_SPEF_07"},
        {EventCategory::Disable, {}, "HO_INV_SPEF_07"},
    };
    // One window serves all the cases in turn, so rows left over from the case before would show:
    // the area fight must cut two rows down to one.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.category));
        window->Initialize(c.category, {}, {}, 0);
        Settle();
        EXPECT_EQ(Units(), c.units);
        EXPECT_EQ(CoverShown(), c.units.empty());
        EXPECT_EQ(TextOf(window->object(), "detail"), Localize(c.detail));
    }
}

TEST_F(SpecialEffects, ABonusReadsAsAMultiplierOrAnAddition) {
    // A multiplier is held in hundredths, so 150 reads as 1.5, while an addition of 200 is shown
    // as it stands.
    const SpecialEffectParameter mul{CalcType::Mul, ParamType::Hp, 150}, add{CalcType::Add, ParamType::Atk, 200},
        sub{CalcType::Sub, ParamType::Def, 10};
    EXPECT_EQ(SpecialEffectInfiniteScrollItem::ParamText(&mul), Localize("HO_INV_SPEF_02", 1.5f));
    EXPECT_EQ(SpecialEffectInfiniteScrollItem::ParamText(&add), Localize("HO_INV_SPEF_03", 200));
    EXPECT_EQ(SpecialEffectInfiniteScrollItem::ParamText(&sub), "");
    EXPECT_EQ(SpecialEffectInfiniteScrollItem::ParamText(nullptr), Localize("HO_INV_SPEF_04"));
    // Pins the wording itself: the checks above compare two results of Localize and would not
    // notice a format that printed 1.50.
    EXPECT_EQ(Localize("HO_INV_SPEF_02", 1.5f), "×1.5");
}

} // namespace
} // namespace drevan
