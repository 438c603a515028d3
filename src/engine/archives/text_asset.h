#pragma once

#include <string>

#include "engine/core/asset.h"

namespace drevan {

/// Text or raw bytes. Any stored asset can be asked for as one.
class TextAsset : public Asset {
public:
    std::string bytes;
    /// The content file it was packed from, for error messages.
    std::string origin;
};

} // namespace drevan
