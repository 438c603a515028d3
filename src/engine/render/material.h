#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/shader.h"

namespace drevan {

class FramePrint;

class Texture;

/// A shader and values for its properties. Setting a property that the shader lacks is harmless, and reads back.
class Material : public Asset {
public:
    /// A texture property. Texture coordinates are multiplied by `scale`, then moved by `offset`.
    struct Slot {
        std::string name;
        std::shared_ptr<Texture> texture;
        Vec2 scale{1};
        Vec2 offset{0};
    };

    /// Throws std::invalid_argument for an unknown shader.
    explicit Material(std::string_view shaderName = "UI/Default");

    /// A material of one's own, with the same name and values. Textures stay shared.
    std::shared_ptr<Material> Copy() const;

    const Shader& shader() const { return *_shader; }
    std::string_view shaderName() const { return _shader->name; }
    bool Has(std::string_view property) const;

    /// Numbers, vectors and colours share one store; an unknown property reads as zero.
    Vec4 vector(std::string_view property) const;
    float number(std::string_view property) const { return vector(property).x; }
    Color color(std::string_view property = "_Color") const;
    void Set(std::string_view property, Vec4 value);
    void Set(std::string_view property, float value) { Set(property, Vec4(value, 0, 0, 0)); }
    void Set(std::string_view property, Color value) { Set(property, Vec4(value.r, value.g, value.b, value.a)); }
    /// An integer property, such as a count of divisions. It shares the store of numbers, exact to 2^24.
    void SetInt(std::string_view property, int value) { Set(property, float(value)); }
    int integer(std::string_view property) const { return ToInt(number(property)); }
    /// The main colour, "_Color".
    void SetColor(Color value) { Set("_Color", value); }

    std::shared_ptr<Texture> texture(std::string_view property = "_MainTex") const;
    void Set(std::string_view property, std::shared_ptr<Texture> texture);
    /// The main texture, "_MainTex".
    void SetTexture(std::shared_ptr<Texture> texture) { Set("_MainTex", std::move(texture)); }
    void SetTiling(std::string_view property, Vec2 scale, Vec2 offset = Vec2(0));
    const Slot* FindSlot(std::string_view property) const;
    /// Adds its shader and every value and texture that drawing with it reads.
    void AddTo(FramePrint& print) const;

private:
    struct Value {
        std::string name;
        Vec4 value;
    };

    Slot& SlotFor(std::string_view property);

    const Shader* _shader;
    std::vector<Value> _values;
    std::vector<Slot> _slots;
};

} // namespace drevan
