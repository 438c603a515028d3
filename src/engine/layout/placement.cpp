/*
 * Turns an element's placement attributes into a transform and, for objects with a rectangle, into
 * anchors, pivot, position and size. SetObjectAttribute gathers the attributes first: a later
 * value replaces an earlier one, and `size` is split into `width` and `height`, so the reading
 * code looks at those two alone. PlaceObject then reads the gathered element and leaves the
 * rectangle to PlaceRect. AddSizeHints is a separate step because its check on `grow` looks at the
 * parent's components.
 */
#include "engine/layout/placement.h"

#include "engine/layout/values.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/fit_content.h"
#include "engine/ui/arrange/size_hint.h"
#include "engine/ui/arrange/stack.h"

#include <fmt/format.h>
#include <map>

namespace drevan::layout {
namespace {

constexpr std::string_view kCommonAttributes[] = {"id", "name", "active", "layer", "pos", "rotation", "scale"};
constexpr std::string_view kRectAttributes[] = {"anchor", "inset", "size", "width", "height", "pivot", "grow", "float"};
constexpr std::string_view kLengthOf[] = {"width", "height"};

bool IsAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

/// The box in the parent, in fractions, that a rectangle is pinned or stretched to.
Rect ReadAnchor(const Element& own) {
    static const std::map<std::string_view, Vec2> named = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},     {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", Vec2(0.5f)}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},  {"bottom-right", {1, 0}}};
    const std::string text = own.ValueOr("anchor", "center");
    if (text == "fill") {
        return {0, 0, 1, 1};
    }
    if (const auto found = named.find(text); found != named.end()) {
        return Rect::FromCorners(found->second, found->second);
    }
    // A lone unknown word is refused here with the list of choices, so only text with a space in
    // it goes on to be read as numbers.
    if (!Contains(text, " ")) {
        RefuseValue(own.Require("anchor"), "fill, center, a side such as top, a corner such as top-left, or fractions");
    }
    // With two numbers the last two are also the first two, which gives a point. Four numbers give
    // a box: `0 0 0.5 1` is the left half of the parent.
    const std::vector<float> parts = ReadNumbers(own.Require("anchor"), {2, 4});
    return Rect::FromCorners({parts[0], parts[1]}, {parts[parts.size() - 2], parts.back()});
}

/// Nothing for an axis that stretches.
std::optional<float> ReadLength(const Element& own, int axis) {
    const Attribute* length = own.Find(kLengthOf[axis]);
    if (!length || length->value == "fill") {
        return std::nullopt;
    }
    // A `fit` length starts at 0; AddSizeHints adds the FitContent that covers this axis.
    return length->value == "fit" ? 0 : Read<float>(*length);
}

/// Reads one to three numbers over `fallback`; `single` says what one alone means.
Vec3 ReadVector(const Element& own, std::string_view name, Vec3 fallback, Vec3 single) {
    const Attribute* attribute = own.Find(name);
    if (!attribute) {
        return fallback;
    }
    // A zero `single` means that one number alone is refused, as for `pos`. With two numbers z
    // comes from the fallback, so a scale of `2 3` becomes (2, 3, 1).
    const std::vector<float> parts =
        single == Vec3(0) ? ReadNumbers(*attribute, {2, 3}) : ReadNumbers(*attribute, {1, 2, 3});
    return parts.size() == 1 ? single * parts[0] : Vec3(parts[0], parts[1], parts.size() == 3 ? parts[2] : fallback.z);
}

void PlaceRect(UiRect& rect, const Element& own, Vec2 offset) {
    const Rect anchor = ReadAnchor(own);
    const Padding inset = own.Find("inset") ? Read<Padding>(own.Require("inset")) : Padding();
    const Vec2 low(inset.left, inset.bottom);
    const Vec2 high(inset.right, inset.top);
    Vec2 min = anchor.min();
    Vec2 max = anchor.max();
    Vec2 pivot;
    Vec2 position;
    Vec2 sizeDelta;
    for (int axis = 0; axis < 2; ++axis) {
        const bool spans = min[axis] != max[axis];
        // An anchor that spans this axis already settles its size, so `width` or `height` is not
        // read for it.
        const std::optional<float> length = spans ? std::nullopt : ReadLength(own, axis);
        // Without a `pivot`, a fixed length at an edge pivots on that edge and anything else on
        // its middle. This must look at `min` before the lines below widen the anchor to the whole
        // parent.
        pivot[axis] = own.Find("pivot")                              ? Read<Vec2>(own.Require("pivot"))[axis]
                      : length && (min[axis] == 0 || min[axis] == 1) ? min[axis]
                                                                     : 0.5f;
        if (!length && !spans) {
            min[axis] = 0;
            max[axis] = 1;
        }
        // A stretched axis with insets 10 and 30 gets a size delta of -40 and, with pivot 0.5, the
        // position 10 - 20 = -10.
        sizeDelta[axis] = length.value_or(-low[axis] - high[axis]);
        if (!length || min[axis] == 0) {
            position[axis] = low[axis] + sizeDelta[axis] * pivot[axis];
        } else if (min[axis] == 1) {
            // Insets count inwards, hence the minus at the far edge: length 100, inset 10 and
            // pivot 1 give -10, while pivot 0.5 gives -60.
            position[axis] = -high[axis] - sizeDelta[axis] * (1 - pivot[axis]);
        } else {
            position[axis] = (low[axis] - high[axis]) / 2;
        }
    }
    rect.Place(min, max, pivot, position + offset, sizeDelta);
}

} // namespace

bool IsObjectAttribute(std::string_view name) {
    return IsAmong(kCommonAttributes, name) || IsAmong(kRectAttributes, name);
}

void SetObjectAttribute(Element& own, const Attribute& attribute) {
    if (attribute.name != "size") {
        own.Remove(attribute.name);
        own.attributes.push_back(attribute);
        return;
    }
    // One word serves for both lengths, because front and back are then the same entry. Going
    // through this function again lets a later `size` replace an earlier `width`, and the other
    // way round.
    const std::vector<std::string> lengths = SplitWords(attribute.value);
    if (lengths.empty() || lengths.size() > 2) {
        RefuseValue(attribute, "a width and a height");
    }
    SetObjectAttribute(own, {"width", lengths.front(), attribute.place, attribute.scope});
    SetObjectAttribute(own, {"height", lengths.back(), attribute.place, attribute.scope});
}

void PlaceObject(SceneObject& object, const Element& own, bool hasRect) {
    const Vec3 position = ReadVector(own, "pos", Vec3(0), Vec3(0));
    object.SetLocalPosition(position);
    // A single number is an angle about kForward, while a single scale applies to the three axes
    // alike.
    object.SetLocalEuler(ReadVector(own, "rotation", Vec3(0), kForward));
    object.SetLocalScale(ReadVector(own, "scale", Vec3(1), Vec3(1)));
    if (hasRect) {
        return PlaceRect(*object.AddComponent<UiRect>(), own, position);
    }
    for (const Attribute& attribute : own.attributes) {
        if (IsAmong(kRectAttributes, attribute.name)) {
            throw LayoutError(attribute.place, fmt::format("<{}> has no rectangle for '{}'", own.tag, attribute.name));
        }
    }
}

void AddSizeHints(SceneObject& object, const Element& own) {
    if (const Attribute* grow = own.Find("grow")) {
        // An object without a parent skips this check, as there is nothing yet to look for a Stack
        // on.
        if (object.parent() && !object.parent()->GetComponent<Stack>()) {
            throw LayoutError(grow->place, "'grow' needs a Row or a Column around it");
        }
        object.GetOrAddComponent<SizeHint>()->grow = Read<float>(*grow);
    }
    if (const Attribute* floating = own.Find("float")) {
        object.GetOrAddComponent<SizeHint>()->floating = Read<bool>(*floating);
    }
    if (own.ValueOr("width") == "fit") {
        object.GetOrAddComponent<FitContent>()->fitWidth = true;
    }
    if (own.ValueOr("height") == "fit") {
        object.GetOrAddComponent<FitContent>()->fitHeight = true;
    }
}

} // namespace drevan::layout
