#pragma once

#include "ui/pages/ui_base.h"

namespace drevan {

/// Base of the panels that the page navigator's scene shows: one that opens becomes the panel that the footer's back
/// button reaches, and shows its title in the header. One that the title shares works without that scene.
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
