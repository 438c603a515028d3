/*
 * Builds a Material from JSON text: the shader is settled first, then each key is sorted into a
 * texture, a value or nothing by asking the material what it knows.
 */
#include "engine/render/material_json.h"

#include <nlohmann/json.hpp>

#include "engine/render/picture.h"

namespace drevan {
namespace {

Vec4 ReadValue(const nlohmann::json& value) {
    if (value.is_string()) {
        const Color color = Color::Parse(value.get<std::string>()).value();
        return {color.r, color.g, color.b, color.a};
    }
    if (!value.is_array()) {
        return {value.get<float>(), 0, 0, 0};
    }
    // Missing components come from (0, 0, 0, 1), so [0.2, 0.4] gives (0.2, 0.4, 0, 1), whereas a
    // bare 0.5 gives (0.5, 0, 0, 0). Elements past the fourth are not read.
    Vec4 vector(0, 0, 0, 1);
    for (int i = 0; i < 4 && i < std::ssize(value); ++i) {
        vector[i] = value[i].get<float>();
    }
    return vector;
}

} // namespace

std::shared_ptr<Material> ReadMaterial(std::string_view json, std::string_view defaultShader,
                                       FunctionRef<std::shared_ptr<Texture>(const std::string& name)> findTexture) {
    // The key to name in the error message; it stays "shader" while the text is parsed and the
    // shader is looked up.
    std::string reading = "shader";
    try {
        // The two flags make a syntax error throw and let the text contain comments.
        const auto document = nlohmann::json::parse(json, nullptr, true, true);
        auto material = std::make_shared<Material>(document.value("shader", std::string(defaultShader)));
        for (const auto& [key, value] : document.items()) {
            reading = key;
            if (material->FindSlot(key)) {
                auto texture = findTexture(value.get<std::string>());
                if (!texture) {
                    throw DamagedData("there is no texture " + value.dump());
                }
                material->Set(key, std::move(texture));
            } else if (key.starts_with('_') || material->Has(key)) {
                material->Set(key, ReadValue(value));
            }
        }
        return material;
    } catch (const std::exception& error) {
        throw DamagedData("damaged material at \"" + reading + "\": " + error.what());
    }
}

} // namespace drevan
