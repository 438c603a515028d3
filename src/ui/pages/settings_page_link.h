#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/registered_link.h"

namespace drevan {

class HomeUIBase;
class TemplateCreate;

/// Makes the page of the player's settings for a battle's menu, which shows and hides it itself. The settings page is
/// the home menu's; the home menu registers its link with a constant `Maker` in its own source file, and without one a
/// battle's menu has no settings.
class SettingsPageLink {
public:
    using Maker = RegisteredLink<SettingsPageLink>::Maker;
    /// Null when none was registered.
    static SettingsPageLink* Get() { return RegisteredLink<SettingsPageLink>::Get(); }

    virtual ~SettingsPageLink() = default;

    /// The page made from `create` and left hidden; `onClose` runs after its close button. `isDispBattle` shows the
    /// battle's options.
    virtual Ref<HomeUIBase> CreateForBattleMenu(TemplateCreate& create, Callback<void()> onClose,
                                                bool isDispBattle) = 0;
};

} // namespace drevan
