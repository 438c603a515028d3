#pragma once

#include <memory>
#include <string_view>

#include "engine/core/function_ref.h"
#include "engine/render/material.h"

namespace drevan {

/// Reads {"shader": name, property: value, ...}. A value is a number, up to four numbers, "#rrggbb[aa]", or for a
/// texture property the texture's name. Keys that neither start with "_" nor name a property of the shader are passed
/// over. Throws DamagedData.
std::shared_ptr<Material> ReadMaterial(std::string_view json, std::string_view defaultShader,
                                       FunctionRef<std::shared_ptr<Texture>(const std::string& name)> findTexture);

} // namespace drevan
