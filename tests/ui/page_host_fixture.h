#pragma once

#include "shell/shared_objects_startup.h"
#include "ui/pages/modes/home.h"
#include "ui/screen_fixture.h"

#include <string>

namespace drevan {

/// A page host built from a layout, on the shared objects of a started game (whose event system takes the place of
/// the fixture's), and shown on Home's top. Its panels, components of type `P`, are found by their objects' names.
template <class Host, class P>
class PageHostFixture : public ScreenFixture {
protected:
    explicit PageHostFixture(const std::string& layout) : host(Make<Host>(layout)) {
        DestroyNow(events->object());
        StartupHubPart::Create();
        Go(transit::Home_HomeTop);
    }

    /// Shows the page and lets it settle.
    void Go(TransitMode mode) {
        host->TransitTo(mode);
        engine.StepFrames(kSettle);
    }

    Ref<P> Panel(const char* name) { return host->object().FindChild(name)->template GetComponent<P>(); }

    Ref<Host> host;
};

} // namespace drevan
