#pragma once

#include <string>
#include <utility>

namespace drevan {

/// Base of everything that is loaded by name and shared: textures, sprites, clips, tuning data.
/// It is held by `std::shared_ptr`, so releasing one that is still shown is harmless.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& assetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }

private:
    std::string _assetName;
};

} // namespace drevan
