/*
 * Stores a material's values and texture slots as named lists, searched from the front. The
 * constructor fills them from the shader's declarations, and later setters change an entry or add
 * one. AddTo feeds the whole state into a print.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/frame_print.h"
#include "engine/render/texture.h"

namespace drevan {

// Starts with the shader's initial values and an empty slot for each of its textures. An unknown
// shader throws.
Material::Material(std::string_view shaderName) : _shader(Shader::Find(shaderName)) {
    if (!_shader) {
        throw std::invalid_argument("there is no shader \"" + std::string(shaderName) + "\"");
    }
    for (const Shader::Property& property : _shader->properties) {
        Set(property.name, property.initial);
    }
    for (std::string_view texture : _shader->textures) {
        SlotFor(texture);
    }
}

// The copy has its own values and slots but shares the textures they point to.
std::shared_ptr<Material> Material::Copy() const {
    return std::make_shared<Material>(*this);
}

bool Material::Has(std::string_view property) const {
    return FindSlot(property) || std::ranges::find(_values, property, &Value::name) != _values.end();
}

// An unknown property reads as zeros, so as a colour it is transparent black. Has tells a missing
// value from a stored zero.
Vec4 Material::vector(std::string_view property) const {
    const auto found = std::ranges::find(_values, property, &Value::name);
    return found == _values.end() ? Vec4(0) : found->value;
}

Color Material::color(std::string_view property) const {
    const Vec4 value = vector(property);
    return {value.x, value.y, value.z, value.w};
}

// Accepts names that the shader does not declare and adds them.
void Material::Set(std::string_view property, Vec4 value) {
    const auto found = std::ranges::find(_values, property, &Value::name);
    if (found == _values.end()) {
        _values.push_back({std::string(property), value});
    } else {
        found->value = value;
    }
}

std::shared_ptr<Texture> Material::texture(std::string_view property) const {
    const Slot* slot = FindSlot(property);
    return slot ? slot->texture : nullptr;
}

void Material::Set(std::string_view property, std::shared_ptr<Texture> texture) {
    // A null texture empties the slot but keeps it, with its scale and offset.
    SlotFor(property).texture = std::move(texture);
}

// May come before the texture is set, since the slot is made if missing.
void Material::SetTiling(std::string_view property, Vec2 scale, Vec2 offset) {
    Slot& slot = SlotFor(property);
    slot.scale = scale;
    slot.offset = offset;
}

const Material::Slot* Material::FindSlot(std::string_view property) const {
    const auto found = std::ranges::find(_slots, property, &Slot::name);
    return found == _slots.end() ? nullptr : &*found;
}

// Unlike FindSlot, adds an empty slot when there is none, so only code that changes the material
// may use it.
Material::Slot& Material::SlotFor(std::string_view property) {
    const auto found = std::ranges::find(_slots, property, &Slot::name);
    return found == _slots.end() ? _slots.emplace_back(std::string(property), nullptr) : *found;
}

void Material::AddTo(FramePrint& print) const {
    // The counts go in first, so that the print tells where the values end and the slots begin.
    print.Add(_shader).Add(_values.size()).Add(_slots.size());
    for (const Value& value : _values) {
        print.AddText(value.name).Add(value.value);
    }
    for (const Slot& slot : _slots) {
        print.AddText(slot.name).AddTexture(slot.texture.get()).Add(slot.scale).Add(slot.offset);
    }
}

} // namespace drevan
