#pragma once

#include "engine/core/callback.h"
#include "ui/pages/scene_interface.h"
#include "units/detail/unit_detail_mode.h"

#include <cstdint>
#include <memory>

namespace drevan {

class CharaParam;
class CharaParamBase;
class UnitDetail;

/// The pages of a unit that every feature opens over its own: the unit detail, the weapon-material alerts, and the
/// party area's growth pages. The scene that holds them implements it and registers it while it is up
/// (`UnitPages::IsExist()`); each answers none, or does nothing, in a scene without the page.
class UnitPages : public SceneInterface<UnitPages> {
public:
    virtual Ref<UnitDetail> GetUnitDetailInstance() const = 0;
    /// Shows a unit; the detail's back returns to the page that was showing, then calls `onBack`. False without the
    /// page. `onAreaFightStatus` opens it on the unit's area-fight values rather than its own.
    virtual bool OpenUnitDetail(const CharaParamBase& unit, UnitDetailMode mode, Callback<void()> onBack,
                                bool onAreaFightStatus = false) = 0;

    /// A mark was set or cleared: the next page change checks the materials again.
    virtual void OnUpdateMixAlert() = 0;
    /// Some watched unit can take its weapon to the next level now.
    virtual bool IsMixAlert() const = 0;
    /// The units that can be mixed now, each leading to its weapon's level-up or to its detail.
    virtual void OpenMixAlertDialog(bool isPlaySe) = 0;
    /// Drops the marks that can no longer come true: of that unit, or of all.
    virtual void MixAlertCleanupGarbage(int64_t no) = 0;
    virtual void MixAlertCleanupGarbage() = 0;

    /// The party area's level-up page, on that unit.
    virtual void TransitToPartyEditBuildup(std::shared_ptr<CharaParam> cp) = 0;
    /// The party area's lab, from its top.
    virtual void OnClickOpenLaboButton() = 0;

protected:
    ~UnitPages() = default;
};

} // namespace drevan
