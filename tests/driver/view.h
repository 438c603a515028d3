#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/ui/ui_order.h"

#include <span>
#include <string>
#include <vector>

namespace drevan {
class Graphic;
class SceneObject;
} // namespace drevan

namespace drevan::drive {

/// A graphic that is on the screen, seen or at least there to be hit.
struct Sight {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    /// In screen pixels, cut to the masks and the screen.
    Rect bounds;
    float alpha = 1;
    /// Of a text, without its tags; of an icon, its name.
    std::string text;
    std::string icon;

    bool operator==(const Sight&) const = default;
};

/// What the player is shown, back to front, leaving out what is faded away or behind an opaque box.
/// The pointers hold until the next frame.
std::vector<Sight> Look();
/// The same from graphics that `GraphicsInDrawOrder` gave on this frame. A question that looks at the screen many
/// times, as one for a place that a tap would reach, gathers them once.
std::vector<Sight> Look(std::span<const PlacedGraphic> drawOrder);
/// The same, of the graphics of the objects `wanted` answers yes for: what hides them is still taken into account.
std::vector<Sight> Look(std::span<const PlacedGraphic> drawOrder, FunctionRef<bool(const SceneObject&)> wanted);

/// Whether anything of the object's tree could be among what `Look` gives: a graphic faded away, or wholly beyond the
/// screen and the masks above it, cannot. Far cheaper than gathering the screen, for a question asked in every frame.
bool MayBeSeen(SceneObject& object);

/// The object that would answer a pointer on `object`: the nearest one, itself or above, that listens. May be null.
SceneObject* Responder(SceneObject* object);

/// Why a pointer at `point` would not act on `object`; empty when it would.
std::string Obstacle(SceneObject& object, Vec2 point);
std::string Obstacle(SceneObject& object, Vec2 point, std::span<const PlacedGraphic> drawOrder);

/// A point within `bounds`, the middle if possible, at which a pointer acts on `object`.
std::optional<Vec2> FindOpening(SceneObject& object, const Rect& bounds);
std::optional<Vec2> FindOpening(SceneObject& object, const Rect& bounds, std::span<const PlacedGraphic> drawOrder);

/// The objects that show a text or answer a pointer, as an indented list.
std::string DescribeView();

/// The object's name as journeys write it, without "(Clone)".
std::string PlainName(const SceneObject& object);

// Journeys give places in canvas units from the top left corner, as a picture of the screen is measured.
float PixelsPerUnit();
Vec2 UnitsToScreen(Vec2 units);
Vec2 ScreenToUnits(Vec2 point);

} // namespace drevan::drive
