/*
 * Answers the result pages' questions about the invasion by reading the hub's model through
 * SharedInvasion() and Invasion(). The link keeps no copy of its own, so an answer follows the
 * model as it changes. The gauge is driven in two steps: PrepareGauge sets it up and hides it, and
 * ShowGaugePoints later fills in the figures. The object at the end gives
 * InvasionResultLink::Maker the function that creates the link.
 */
#include "engine/scene/scene_object.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/affiliation_gauge.h"
#include "results/invasion_result_link.h"

namespace drevan {
namespace {

/// Answers the results from the hub's invasion, as it stands when they ask, and drives the gauge that the result's
/// page places.
class HubInvasionResultLink final : public InvasionResultLink {
public:
    // The other queries go through Invasion() without this test, so it is the one to ask first.
    bool IsKnown() const override { return SharedInvasion() != nullptr; }
    bool IsPreparation() const override { return Invasion().IsPreparation(); }
    InvasionSide Affiliation() const override { return Invasion().GetAffiliation(); }

    void PrepareGauge(SceneObject& gauge) const override {
        const Ref<AffiliationGauge> sides = gauge.GetComponent<AffiliationGauge>();
        if (!sides) {
            return;
        }
        std::vector<ForceSetting> settings;
        for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
            // A side without a setting is left out, so the list holds at most two entries,
            // Drevan's before Human's.
            if (const ForceSetting* setting = Invasion().GetTargetForceSetting(side)) {
                settings.push_back(*setting);
            }
        }
        sides->Initialize(settings, 256);
        sides->SetSymbol(AffiliationGauge::SymbolCharaPos::Low);
        sides->SetPoint(1, 1);
        sides->SetDisp("");
        // ShowGaugePoints does not activate the object again, so whoever places the gauge has to
        // show it.
        gauge.SetActive(false);
    }

    void ShowGaugePoints(SceneObject& gauge, uint64_t drevan, uint64_t drevanAdded, uint64_t human,
                         uint64_t humanAdded) const override {
        if (const Ref<AffiliationGauge> sides = gauge.GetComponent<AffiliationGauge>()) {
            sides->SetPoint(drevan, drevanAdded, human, humanAdded);
            sides->SetDisp("");
        }
    }
};

const InvasionResultLink::Maker results{
    []() -> std::unique_ptr<InvasionResultLink> { return std::make_unique<HubInvasionResultLink>(); }};

} // namespace
} // namespace drevan
