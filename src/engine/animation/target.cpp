/*
 * Finds the property that a channel's keys drive, and reads and writes it in one common form. Find
 * settles the object and, where needed, the component with the field's type and offset; the other
 * methods build on these. Numbers go through Read and Write as a Vec4, while texts, enums and
 * assets go through ReadWord and WriteWord as strings, and takesWords tells which pair applies.
 * For a Field, a null _type stands for the component's enabled switch.
 */
#include "engine/animation/target.h"

#include "engine/archives/resources.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/layout/binder.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace drevan::animation {
namespace {

using Kind = Type::Kind;

// Climbs through the base schemas, so a channel that names a base type also finds a derived
// component.
bool IsNamed(const Schema* schema, std::string_view name) {
    return schema && (schema->name() == name || IsNamed(schema->outline().base, name));
}

bool IsNumbers(const Type& type) {
    if (type.kind != Kind::Record) {
        return type.kind == Kind::Real || type.kind == Kind::Integer || type.kind == Kind::Bool;
    }
    // A record must fit into the four parts of a Vec4.
    const auto parts = type.schema().fields();
    return parts.size() <= 4 &&
           std::ranges::all_of(parts, [](const Field& part) { return part.type->kind == Kind::Real; });
}

} // namespace

// Each part of the path is looked up from the node found for the part before: "a/b" takes
// characters 0 to 1, then 2 to 3. An empty path gives the root, and a part that is not found ends
// the search with null.
Ref<SceneObject> FindNode(SceneObject& root, std::string_view path) {
    Ref<SceneObject> node = &root;
    for (size_t start = 0; node && start < path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        node = node->FindInTree(path.substr(start, end - start));
        start = end + 1;
    }
    return node;
}

// A missing object gives no target, which Poser::Bind passes over. An object that is there but
// cannot take the keys throws instead.
std::optional<Target> Target::Find(SceneObject& root, const Channel& channel) {
    Target target;
    target._object = FindNode(root, channel.node);
    if (!target._object) {
        return std::nullopt;
    }
    // Poser turns Rotation keys into quaternions, so they drive the same property as Orientation
    // and must share its slot.
    target._property = channel.property == Property::Rotation ? Property::Orientation : channel.property;
    const auto refuse = [&](std::string_view reason) {
        throw std::runtime_error(fmt::format("the animated object {} {}", target._object->path(), reason));
    };
    if (channel.property == Property::Field && !target.FindField(channel.field)) {
        refuse(fmt::format("has no field '{}' that keys can drive", channel.field));
    }
    if (channel.property == Property::Color && !(target._component = target._object->GetComponent<Graphic>())) {
        refuse("has no colour");
    }
    if (channel.property == Property::Size && !target._object->rect()) {
        refuse("has no size");
    }
    // Width 0 marks keys made of words, which only a text, enum or asset field can take.
    if (channel.keys->width == 0 && !target.takesWords()) {
        refuse(fmt::format("cannot take the values '{}'", Join(channel.keys->words, " ")));
    }
    return target;
}

// The path names a component, then a field, then parts within that field. The first component that
// matches is used.
bool Target::FindField(std::string_view path) {
    const std::vector<std::string> names = Split(path, '.');
    const auto components = _object->componentList();
    const auto found =
        std::ranges::find_if(components, [&](const auto& each) { return IsNamed(&each->schema(), names.front()); });
    if (found == components.end() || names.size() < 2) {
        return false;
    }
    _component = found->get();
    // Leaves _type null, by which the other methods know the enabled switch.
    if (names.size() == 2 && names[1] == "enabled") {
        return true;
    }
    const Schema* schema = &_component->schema();
    // Offsets add up on the way in: a record at 16 with a part at 4 gives 20. Below anything but a
    // record the schema is null, so a further name fails.
    for (const std::string& name : std::span(names).subspan(1)) {
        const Field* field = schema ? layout::FindField(*schema, name) : nullptr;
        if (!field) {
            return false;
        }
        _type = field->type;
        _offset += field->offset;
        schema = _type->kind == Kind::Record ? &_type->schema() : nullptr;
    }
    return takesWords() || IsNumbers(*_type);
}

// Poser gives equal targets one slot, so this decides which channels are mixed with each other.
bool Target::IsSame(const Target& other) const {
    return _object.get() == other._object.get() && _property == other._property &&
           _component.get() == other._component.get() && _type == other._type && _offset == other._offset;
}

// Properties without a field type, the enabled switch among them, are numbers.
bool Target::takesWords() const {
    return _type && (_type->kind == Kind::Text || _type->kind == Kind::Enum || _type->kind == Kind::Asset);
}

// These have nothing in between and are switched, not mixed. Integers are mixed, then rounded when
// written.
bool Target::isStepped() const {
    return _property == Property::Active ||
           (_property == Property::Field && (!_type || _type->kind == Kind::Bool || takesWords()));
}

// Worked out at each use; the component must still exist.
void* Target::fieldData() const {
    return static_cast<char*>(_component->schemaData()) + _offset;
}

// An object with a rect is placed by its anchored position, which has no depth.
Vec3 Target::Place() const {
    const Ref<UiRect> rect = _object->rect();
    return rect ? Vec3(rect->anchoredPosition(), 0) : _object->localPosition();
}

Vec3 Target::WholePixels(Vec3 offset) const {
    // On the screen's canvases an offset moves by whole pixels: a frame in which a slow movement has not yet come
    // to the next pixel shows the same as the one before, and is not drawn again.
    const Canvas* canvas = _object->rect() ? Canvas::RootOf(*_object) : nullptr;
    if (!canvas || !canvas->isOverlay()) {
        return offset;
    }
    // One pixel in canvas units: at scale 2 it is 0.5, so an offset of 0.7 becomes round(1.4) *
    // 0.5 = 0.5. Depth is kept as it is.
    const float pixel = 1 / canvas->scale();
    return {std::round(offset.x / pixel) * pixel, std::round(offset.y / pixel) * pixel, offset.z};
}

void Target::SetPlace(Vec3 place) {
    if (const Ref<UiRect> rect = _object->rect()) {
        rect->SetAnchoredPosition(place);
    } else {
        _object->SetLocalPosition(place);
    }
}

Vec4 Target::Read() const {
    switch (_property) {
    case Property::Position: return {Place(), 0};
    case Property::Scale: return {_object->localScale(), 0};
    case Property::Size: return {_object->rect()->sizeDelta(), 0, 0};
    case Property::Active: return Vec4(_object->active() ? 1 : 0);
    case Property::Orientation: {
        const Quat rotation = _object->localRotation();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Property::Color: {
        const Color color = static_cast<Graphic&>(*_component).color();
        return {color.r, color.g, color.b, color.a};
    }
    // Without a group alpha reads as 1. Only Write adds the group.
    case Property::Alpha: {
        const auto group = _object->GetComponent<CanvasGroup>();
        return Vec4(group ? group->alpha() : 1);
    }
    default: break;
    }
    // An offset also reads as zero. That makes zero its rest value, so Poser::Restore puts the
    // object back at _home.
    if (_property != Property::Field || takesWords()) {
        return Vec4(0);
    }
    if (!_type) {
        return Vec4(_component->enabled() ? 1 : 0);
    }
    if (_type->kind != Kind::Record) {
        return Vec4(float(ReadReal(*_type, fieldData())));
    }
    Vec4 value(0);
    for (int index = 0; const Field& part : _type->schema().fields()) {
        value[index++] = float(ReadReal(*part.type, part.In(fieldData())));
    }
    return value;
}

void Target::Write(Vec4 value) {
    // The object may have gone since the target was found.
    if (!_object) {
        return;
    }
    switch (_property) {
    case Property::Position: return SetPlace(value);
    case Property::Orientation:
        // A weighted sum of quaternions seldom has unit length, so it is normalised. The
        // constructor takes w first.
        return _object->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Property::Scale: return _object->SetLocalScale(value);
    case Property::Size: return _object->rect()->SetSizeDelta(value);
    case Property::Alpha: return _object->GetOrAddComponent<CanvasGroup>()->SetAlpha(value.x);
    case Property::Active: return _object->SetActive(value.x != 0);
    case Property::Offset:
        // When something else has moved the object, that is its new home.
        _home = _placed == Place() ? _home : Place();
        // From a home of 10, an offset of 3 places the object at 13. If it is at 20 by the next
        // write, 20 becomes its home and an offset of 4 gives 24.
        SetPlace(_home + WholePixels(Vec3(value)));
        // Read back rather than kept from the sum, so that the next comparison is with what the
        // object really holds.
        _placed = Place();
        return;
    default: return WriteField(value);
    }
}

void Target::WriteField(Vec4 value) {
    if (!_component) {
        return;
    }
    // Before the test of _type, which is null for a colour too and would make it pass for the
    // enabled switch.
    if (_property == Property::Color) {
        return static_cast<Graphic&>(*_component).SetColor({value.r, value.g, value.b, value.a});
    }
    if (!_type) {
        return _component->SetEnabled(value.x != 0);
    }
    // Compared as stored: a mixed 2.4 written to an integer that holds 2 rounds to 2, and the
    // component is not told.
    const Vec4 before = Read();
    if (_type->kind == Kind::Record) {
        for (int index = 0; const Field& part : _type->schema().fields()) {
            WriteReal(*part.type, part.In(fieldData()), value[index++]);
        }
    } else if (_type->kind == Kind::Real) {
        WriteReal(*_type, fieldData(), value.x);
    } else {
        WriteInteger(*_type, fieldData(), RoundToInt(value.x));
    }
    if (Read() != before) {
        _component->OnDataChanged();
    }
}

// An empty asset field reads as "none", the word by which WriteWord clears it.
std::string Target::ReadWord() const {
    if (_type->kind != Kind::Asset) {
        return ValueText(*_type, fieldData());
    }
    const auto asset = _type->getAsset(fieldData());
    return asset ? asset->assetName() : "none";
}

void Target::WriteWord(const std::string& word) {
    // An unchanged word ends here, before an asset is loaded or the component is told.
    if (!_component || word == ReadWord()) {
        return;
    }
    if (_type->kind == Kind::Asset) {
        _type->setAsset(fieldData(), word == "none" ? nullptr : Resources::Load(word, *_type->target));
    } else if (!ParseValue(*_type, fieldData(), word)) {
        Log::Error("{} cannot be animated to '{}'", _object->path(), word);
    }
    _component->OnDataChanged();
}

} // namespace drevan::animation
