#pragma once

#include "ui/pages/ui_base.h"

namespace drevan {

/// The pages of a mode that reports its battle and shows its whole result by itself, in place of the first page and
/// the rewards: the area fight's. The host names no mode: the mode's pages derive from this one, and the layout places
/// them.
class ResultOwnPages : public UIBase {
public:
    /// Reports the battle and starts the first of the pages.
    virtual void StartResultScene() = 0;

private:
    COMPONENT(ResultOwnPages, UIBase);
};

} // namespace drevan
