#pragma once

#include "ui/pages/manager_page_base.h"

namespace drevan {

class GashaProduction;
class UiRect;
class UnitDetail;
class UnitDetailManager;

/// The page host of the draw scene. It hands the draw to the production, loads the voices it needs, and when the
/// draw is over returns to the home scene's gacha page, or after the tutorial's draw to the title.
class GashaScene : public ManagerPageBase<GashaScene> {
public:
    void PlayGashaFinish();
    Ref<UnitDetail> GetUnitDetailInstance() const;
    Ref<UiRect> GetEffectCanvas() const { return _effectCanvas; }

private:
    COMPONENT(GashaScene, ManagerPageBase<GashaScene>);
    void OnBegin() override;
    Routine Init();
    Routine StartGasha();

    Ref<GashaProduction> _gashaProduction;
    Ref<UnitDetailManager> _unitDetailManager;
    Ref<UiRect> _effectCanvas;
    bool _isTutorialUserBeforeStartGasha = false;
};

} // namespace drevan
