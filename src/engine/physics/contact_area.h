#pragma once

#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace drevan {

/// Tells the `ContactListener`s on its object when its UI rectangle overlaps that of another area. Overlap is judged
/// in every fixed step, on the world's x and y, so both should be on one canvas. See docs/physics.md.
class ContactArea : public Component {
public:
    /// The share of the rectangle that counts, about its middle.
    Vec2 coverage{1};
    /// Two areas that both lack it never meet, so slots side by side do not; set it on the thing that is dragged.
    bool moving = false;

    /// In the world.
    Rect box() const;

private:
    COMPONENT(ContactArea, Component);
    void OnEnable() override;
    void OnDisable() override;

    RosterEntry<ContactArea> _entry{*this};
};

/// For components beside a `ContactArea`.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    /// In every step of a contact, the first included, and after that step's exits.
    virtual void OnContactStay(ContactArea& other) {}
    /// Once: when they have parted, or as either is disabled, hidden or destroyed.
    virtual void OnContactExit(ContactArea& other) {}
};

} // namespace drevan
