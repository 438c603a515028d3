#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pack/product.h"

namespace drevan::pack {

/// What converters made, kept under the digest of their inputs. Any number of packers may share the folder.
/// A damaged record reads as absent, and one that cannot be written is only made again next time.
class Store {
public:
    explicit Store(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::optional<std::vector<Product>> FindProducts(const std::string& key) const;
    void KeepProducts(const std::string& key, const std::vector<Product>& products) const;

    /// What a job asked for besides its source when it last ran.
    std::vector<std::string> FindInputs(const std::string& key) const;
    void KeepInputs(const std::string& key, const std::vector<std::string>& inputs) const;

private:
    std::filesystem::path FileOf(const std::string& key) const { return _folder / key.substr(0, 2) / key.substr(2); }
    void Keep(const std::string& key, std::string_view bytes) const;

    std::filesystem::path _folder;
};

} // namespace drevan::pack
