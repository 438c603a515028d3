#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace drevan {

class DamageCalcParam;

/// Keeps the damage tuning for the battles and area fights of the whole run. The hub has one.
class DataManager : public Component {
public:
    /// Loaded on the first call and kept; none while the resource is missing, which the next call looks for again.
    std::shared_ptr<const DamageCalcParam> LoadDamageParam();
    /// Forgets what was loaded, so the next battle reads the tuning afresh.
    void UnloadParams() { _damageParam = nullptr; }

private:
    COMPONENT(DataManager, Component);
    /// The hub's layout places one beside the hub, which takes the first.
    void OnCreate() override;

    std::shared_ptr<const DamageCalcParam> _damageParam;
};

} // namespace drevan
