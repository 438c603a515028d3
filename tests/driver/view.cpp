/*
 * Works out what a player would see and could tap on the current frame, from graphics listed back
 * to front. Look turns that list into sights, dropping the faded ones and those behind an opaque
 * box. Obstacle compares what a pointer would hit with the object it is meant for, and FindOpening
 * puts that question to a few points of a rectangle. DescribeView joins both into one indented
 * text. The overloads without a draw order gather the graphics anew on each call. Points and
 * bounds are in screen pixels with y upwards, except where units are named.
 */
#include "driver/view.h"

#include "driver/line.h"
#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/hit_test.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_scaler.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_space.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

// The same limit serves for a graphic's whole alpha and, for one that can be hit, for its group's
// alpha alone.
constexpr float kFaintestAlpha = 0.05f;

/// Whether the graphic, seen at `alpha`, hides whatever lies wholly behind it.
bool IsOpaqueBox(const Graphic* graphic, float alpha) {
    // Answers yes only for a plainly filled image. A wrong no merely leaves a hidden sight in the
    // list, while a wrong yes would drop something the player sees.
    const auto* image = dynamic_cast<const Image*>(graphic);
    // A color that is not set counts as solid; one that is set must have full alpha, since at 0.99
    // what lies behind still shows through.
    const auto solid = [](const std::optional<Color>& color) { return !color || color->a >= 1; };
    return image && alpha >= 1 && !image->sprite() && !image->pictureOnly && !image->material() &&
           image->gauge == Image::Gauge::None && solid(image->fillColor) && solid(image->bottomColor);
}

// Shared edges count, so a box hides another of exactly the same bounds.
bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.min(), inner.min())) &&
           glm::all(glm::greaterThanEqual(outer.max(), inner.max()));
}

/// A text is where its words are drawn, which may be a small part of its rectangle, or beyond it: only the masks
/// above it and the screen cut them, as they are cut for the player.
std::optional<Rect> BoundsOf(const PlacedGraphic& placed) {
    const SceneObject& object = placed.graphic->object();
    const auto* text = dynamic_cast<const Text*>(placed.graphic);
    if (!text) {
        return VisibleScreenBounds(object);
    }
    // Text bounds are in the object's own space, so they go through its transform and then the
    // camera.
    const auto onScreen = [&](Vec2 local) { return WorldToScreen(placed.camera, object.LocalToWorld(Vec3(local, 0))); };
    const Vec2 from = onScreen(text->TextBounds().min());
    const Vec2 to = onScreen(text->TextBounds().max());
    // A mirrored object swaps the corners on the screen, so the lower and upper ends are picked
    // again on each axis.
    return VisibleScreenPart(object, Rect::FromCorners(glm::min(from, to), glm::max(from, to)));
}

// The fades multiply: a group at 0.5 over a graphic at 0.5 with a solid tint gives 0.25.
float AlphaOf(const PlacedGraphic& placed) {
    return placed.group.alpha * placed.graphic->alpha() * placed.graphic->tint().a;
}

/// Whether a graphic seen at `alpha` is there to be seen, or at least to be hit: a faded text or icon is not.
bool IsThere(const PlacedGraphic& placed, float alpha) {
    // An image with a tint of alpha 0 is still there if it is hittable, as long as its group is
    // not faded too.
    return alpha >= kFaintestAlpha ||
           (placed.graphic->hittable && placed.group.alpha >= kFaintestAlpha &&
            !dynamic_cast<const Text*>(placed.graphic) && !dynamic_cast<const Icon*>(placed.graphic));
}

// An object without a Control is not disabled, even if it listens for pointers.
bool IsDisabled(SceneObject& responder) {
    const Ref<Control> control = responder.GetComponent<Control>();
    // One that looks disabled is so to a player, though its tap is still answered.
    return control && (!control->operable() || control->looksDisabled());
}

/// Whether all that `hit` draws lies behind `object`.
bool IsBehind(const SceneObject& hit, const SceneObject& object, std::span<const PlacedGraphic> drawOrder) {
    // The order runs back to front, so the first graphic that belongs to either side settles it:
    // with hit before the object's tree the answer is yes, with any part of the tree before hit it
    // is no.
    for (const PlacedGraphic& placed : drawOrder) {
        if (&placed.graphic->object() == &hit || placed.graphic->object().IsWithin(object)) {
            return &placed.graphic->object() == &hit;
        }
    }
    return false;
}

std::string DescribeControl(SceneObject& object, const Rect& bounds) {
    const Ref<Toggle> toggle = object.GetComponent<Toggle>();
    // Disabled is asked first, because Obstacle also refuses a disabled taker and the control
    // would otherwise be listed as covered.
    const std::string_view reach = IsDisabled(object) ? "disabled" : FindOpening(object, bounds) ? "tap" : "covered";
    // The place given is the middle of the bounds, even when the opening was found elsewhere in
    // them.
    const Vec2 place = ScreenToUnits(bounds.center());
    return fmt::format(" [{}{} {:.0f},{:.0f}]", reach,
                       !toggle          ? ""
                       : toggle->isOn() ? " on"
                                        : " off",
                       place.x, place.y);
}

/// Objects that say nothing themselves are folded into the path of those below them.
std::vector<std::string> DescribeTree(SceneObject& object, const std::vector<Sight>& sights) {
    std::string own;
    bool shown = false;
    for (const Sight& sight : sights) {
        shown = shown || sight.object->IsWithin(object);
        if (sight.object == &object) {
            own += !sight.text.empty() ? " " + Quoted(sight.text) : !sight.icon.empty() ? " icon:" + sight.icon : "";
        }
    }
    // A tree without a single sight gives no lines, so its parent does not count it as a branch.
    if (!shown) {
        return {};
    }
    // Responder climbs from the object, so it gives the object back only if that one listens
    // itself. A caption inside a button therefore gets no note of its own.
    if (const auto bounds =
            Responder(&object) == &object && object.rect() ? VisibleScreenBounds(object) : std::nullopt) {
        own += DescribeControl(object, *bounds);
    }
    std::vector<std::vector<std::string>> branches;
    for (const auto& child : object.childList()) {
        if (auto lines = DescribeTree(*child, sights); !lines.empty()) {
            branches.push_back(std::move(lines));
        }
    }
    // One silent object over one branch is folded: "Panel" over "Button [tap 10,20]" becomes
    // "Panel/Button [tap 10,20]". With two branches or more it needs a line of its own, for both
    // to hang from.
    if (own.empty() && branches.size() <= 1) {
        std::vector<std::string> lines = branches.empty() ? std::vector<std::string>() : branches.front();
        if (!lines.empty()) {
            lines.front().insert(0, PlainName(object) + "/");
        }
        return lines;
    }
    std::vector<std::string> lines{PlainName(object) + own};
    for (const auto& branch : branches) {
        for (const std::string& line : branch) {
            lines.push_back("  " + line);
        }
    }
    return lines;
}

} // namespace

std::vector<Sight> Look() {
    return Look(GraphicsInDrawOrder());
}

std::vector<Sight> Look(std::span<const PlacedGraphic> drawOrder) {
    return Look(drawOrder, [](const SceneObject&) { return true; });
}

std::vector<Sight> Look(std::span<const PlacedGraphic> drawOrder, FunctionRef<bool(const SceneObject&)> wanted) {
    std::vector<Sight> sights;
    for (const PlacedGraphic& placed : drawOrder) {
        const bool kept = wanted(placed.graphic->object());
        // One that is not wanted is still placed when it may hide those that are, which are drawn before it.
        if (!kept && sights.empty()) {
            continue;
        }
        const float alpha = AlphaOf(placed);
        const bool opaque = IsOpaqueBox(placed.graphic, alpha);
        // The bounds are worked out last, and only for a graphic that is wanted or may hide one
        // that is.
        const std::optional<Rect> bounds = (kept || opaque) && IsThere(placed, alpha) ? BoundsOf(placed) : std::nullopt;
        if (!bounds) {
            continue;
        }
        // Whatever is in the list by now was drawn earlier and so lies behind this box. The box
        // itself must be added after this step, or it would enclose and erase itself. A sight
        // covered only in part keeps its full bounds, and two boxes that cover it only between
        // them do not remove it.
        if (opaque) {
            std::erase_if(sights, [&](const Sight& behind) { return Encloses(*bounds, behind.bounds); });
        }
        if (kept) {
            const auto* text = dynamic_cast<const Text*>(placed.graphic);
            const auto* icon = dynamic_cast<const Icon*>(placed.graphic);
            sights.push_back({placed.graphic, &placed.graphic->object(), *bounds, alpha, text ? text->plainText() : "",
                              icon ? icon->icon() : ""});
        }
    }
    return sights;
}

// Opaque boxes in front are not considered, so a yes may still be an object that Look leaves out.
bool MayBeSeen(SceneObject& object) {
    bool there = false;
    // Once one graphic is found, the remaining visits skip the costly part.
    object.ForEachInTree(Include::ActiveOnly, [&](SceneObject& each) {
        Graphic* graphic = there ? nullptr : EnabledComponent<Graphic>(each);
        if (graphic) {
            const PlacedGraphic placed{graphic, UiCameraOf(each), EffectiveGroup(each)};
            there = IsThere(placed, AlphaOf(placed)) && BoundsOf(placed);
        }
    });
    return there;
}

// Gives null for null, and also when nothing up to the root listens.
SceneObject* Responder(SceneObject* object) {
    const auto listens = [](const std::unique_ptr<Component>& each) {
        return AsListener<PointerClickListener>(each.get()) || AsListener<PointerDownListener>(each.get()) ||
               AsListener<DragListener>(each.get());
    };
    while (object && std::ranges::none_of(object->componentList(), listens)) {
        object = object->parent().get();
    }
    return object;
}

std::string Obstacle(SceneObject& object, Vec2 point) {
    return Obstacle(object, point, GraphicsInDrawOrder());
}

// The checks go from the general to the particular: no event system, a tap that lands elsewhere,
// then a taker that is disabled.
std::string Obstacle(SceneObject& object, Vec2 point, std::span<const PlacedGraphic> drawOrder) {
    if (!EventSystem::Current()) {
        return "pointer events are off";
    }
    SceneObject* hit = HitTest(point, drawOrder).object.get();
    SceneObject* own = Responder(&object);
    // The tap lands if the hit is inside the object, or if both lead to the same responder, as a
    // caption and its button's background do. An object with no responder is also satisfied by a
    // hit behind it, or by no hit at all.
    SceneObject* taker = Responder(hit);
    // What takes no pointers itself, such as a caption, leaves the tap to whatever lies behind it.
    const bool lands = hit ? hit->IsWithin(object) || (own ? taker == own : IsBehind(*hit, object, drawOrder)) : !own;
    if (!lands) {
        return hit ? "the tap would land on " + hit->path() : "it lets pointers pass";
    }
    // With no taker at all there is nothing to be disabled, and the result is empty.
    return taker && IsDisabled(*taker) ? taker->path() + " is disabled" : "";
}

std::optional<Vec2> FindOpening(SceneObject& object, const Rect& bounds) {
    return FindOpening(object, bounds, GraphicsInDrawOrder());
}

std::optional<Vec2> FindOpening(SceneObject& object, const Rect& bounds, std::span<const PlacedGraphic> drawOrder) {
    if (bounds.empty()) {
        return std::nullopt;
    }
    // The middle comes first, then left and right, then near the top and the bottom. For bounds
    // from 100,200 with size 50 by 40, the second try is 110,220.
    for (const Vec2& part : {Vec2(0.5f), Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.5f, 0.85f), Vec2(0.5f, 0.15f)}) {
        const Vec2 point = bounds.min() + bounds.size() * part;
        if (Obstacle(object, point, drawOrder).empty()) {
            return point;
        }
    }
    return std::nullopt;
}

std::string DescribeView() {
    std::string text = fmt::format("scene {}, frame {}{}\n", Scenes::active().name(), Clock::frame(),
                                   EventSystem::Current() ? "" : ", pointer events off");
    // One look serves all the roots, so each tree is described from the same sights.
    const std::vector<Sight> sights = Look();
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        for (const std::string& line : DescribeTree(*root, sights)) {
            text += "  " + line + "\n";
        }
    }
    return text;
}

std::string PlainName(const SceneObject& object) {
    return ReplaceAll(object.name(), "(Clone)", "");
}

// Follows the screen size at the time of the call, so a result kept across a resize no longer
// fits.
float PixelsPerUnit() {
    return ScreenScaler().ScaleFor(Screen::size());
}

// Units count down from the top and pixels up from the bottom, hence the flip. At 2 pixels per
// unit on a screen 1000 high, 10,20 becomes 20,960, and ScreenToUnits takes it back.
Vec2 UnitsToScreen(Vec2 units) {
    return {units.x * PixelsPerUnit(), Screen::size().y - units.y * PixelsPerUnit()};
}

Vec2 ScreenToUnits(Vec2 point) {
    return Vec2(point.x, Screen::size().y - point.y) / PixelsPerUnit();
}

} // namespace drevan::drive
