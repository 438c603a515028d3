#pragma once

#include <atomic>
#include <vector>

#include "pack/content_tree.h"
#include "pack/product.h"
#include "pack/store.h"

namespace drevan::pack {

/// Runs converters, unless the store already has what they would make. Safe to use from several threads.
class Conversion {
public:
    Conversion(const ContentTree& tree, const Store& store) : _tree(tree), _store(store) {}

    std::vector<Product> Convert(const Source& source);
    /// The pieces are those of one converter for one destination, in order.
    std::vector<Product> Merge(const std::vector<Product>& pieces);

    /// How often a converter really ran.
    int runs() const { return _runs; }

private:
    std::string KeyWithInputs(const std::string& key, const std::vector<std::string>& inputs) const;

    const ContentTree& _tree;
    const Store& _store;
    std::atomic<int> _runs = 0;
};

} // namespace drevan::pack
