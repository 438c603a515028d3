#pragma once

#include "ui/pages/ui_base.h"

namespace drevan {

/// Base of the panels of the home scene. One that the title shares works without that scene.
class HomeUIBase : public UIBase {
public:
    /// The key of its title in the header; empty for none.
    virtual std::string titleTextTag() const { return {}; }

    void Open() override;
    void Close() override;

private:
    COMPONENT(HomeUIBase, UIBase);
};

} // namespace drevan
