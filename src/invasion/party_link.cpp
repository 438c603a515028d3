/*
 * Connects the deck pages to the invasion scene through one PartyInvasionLink subclass. Header
 * calls look the header up again through the navigator every time, so no reference to it is kept
 * between calls. The bonus and effect calls ask FeatureDialogs for a dialog and set it up by party
 * mode, and the ward number comes from the shared invasion state. When its source is absent, a
 * method answers null, false or zero, or does nothing.
 */
#include "engine/scene/ui_rect.h"
#include "invasion/bonus/invasion_bonus_dialog.h"
#include "invasion/effects/special_effect_window.h"
#include "invasion/header/invasion_header.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "party/deck/party_invasion_link.h"
#include "ui/dialogs/feature_dialogs.h"

namespace drevan {
namespace {

// A null result stands for no navigator as well as no header in it, so callers test one value for
// both.
Ref<InvasionHeader> SceneHeader() {
    return InvasionNavigator::IsExist() ? InvasionNavigator::Instance().invasionHeader() : nullptr;
}

/// Answers the deck pages from the scene's invasion header and the hub's invasion state.
class ScenePartyInvasionLink final : public PartyInvasionLink {
public:
    bool HasHeader() const override { return bool(SceneHeader()); }

    Ref<UiRect> HeaderRect() const override {
        const Ref<InvasionHeader> header = SceneHeader();
        return header ? header->object().rect() : nullptr;
    }

    void EnableHeader(bool enable) override {
        if (InvasionNavigator::IsExist()) {
            InvasionNavigator::Instance().SetEnableInvasionHeader(enable);
        }
    }

    void SetHeaderTeamSelect() override {
        if (const Ref<InvasionHeader> header = SceneHeader()) {
            header->SetTeamSelect();
        }
    }

    void OpenBonus(PartyMode mode) override {
        const Ref<InvasionBonusDialog> dialog = FeatureDialogs::CreateInvasionBonusDialog();
        if (!dialog) {
            return;
        }
        switch (mode) {
        case PartyMode::AreaFightSelect: dialog->SetData(BoostCategory::AreaFight); break;
        case PartyMode::PvPSelect: dialog->SetData(BoostCategory::Pvp); break;
        case PartyMode::EventSelect: dialog->SetData(BoostCategory::EventQuest); break;
        // A mode without a case of its own shows the raid boosts, and so will a new PartyMode
        // until it gets one.
        default: dialog->SetData(BoostCategory::Raid); break;
        }
    }

    void OpenSpecialEffect(PartyMode mode) override {
        if (const Ref<SpecialEffectWindow> window = FeatureDialogs::CreateSpecialEffectDialog()) {
            window->Initialize(InvasionInfo::ConvertToEventCategory(mode), {}, {}, 0);
        }
    }

    // The answer is also 0 when there is no shared invasion, so 0 alone does not show that the
    // state exists.
    int WardBeforeBattle() const override { return SharedInvasion() ? Invasion().beforeWardNumber : 0; }
};

// Nothing in this unit reads the constant; constructing it during static initialisation is its
// whole effect, so it must not be removed as unused.
const PartyInvasionLink::Maker decks{
    []() -> std::unique_ptr<PartyInvasionLink> { return std::make_unique<ScenePartyInvasionLink>(); }};

} // namespace
} // namespace drevan
