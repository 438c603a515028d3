#pragma once

#include "ui/pages/home_ui_base.h"
#include "units/enums/mix_alert_status.h"

#include <map>
#include <memory>
#include <optional>

namespace drevan {

class CharaParamBase;

/// Base of the unit lists that show the weapon-material mark on the units the player watches.
class CatalogListBase : public HomeUIBase {
public:
    /// Whether this list shows the marks.
    virtual bool IsDispMixAlert() const = 0;
    /// Shows the list again in place.
    virtual void OnReupdateInternal() = 0;

    /// Takes the watched units afresh, when the list shows the marks.
    void InitMixAlertList();
    /// `Off` for no unit, or one not watched.
    MixAlertStatus GetMixAlertStatus(const CharaParamBase* unit) const;
    /// After a unit's detail: the marks may have changed.
    void OnReupdate();

private:
    COMPONENT(CatalogListBase, HomeUIBase);
    std::optional<std::map<int64_t, MixAlertStatus>> _mixAlertList;
};

} // namespace drevan
