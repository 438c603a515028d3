/*
 * Saves and finds a job's products and the names of its inputs in files named by key. KeepProducts
 * and FindProducts must agree on the record's layout, as a record that does not fit it is reported
 * as absent. The inputs go into a separate file, whose name has a suffix.
 */
#include "pack/store.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "pack/text.h"

namespace drevan::pack {

// The bytes are left out because they follow the JSON. A new field must be listed here to be kept.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Destination, kind, name, archive, onDemand, main, needs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Product, kind, destination, detail, origin, digest)

// A record is one line of JSON that lists the products and their sizes, and then their bytes.

std::optional<std::vector<Product>> Store::FindProducts(const std::string& key) const {
    const std::optional<std::string> record = TryReadFile(FileOf(key));
    if (!record) {
        return std::nullopt;
    }
    try {
        // Without a line break npos + 1 wraps to 0, and parsing the empty text throws, so the
        // record counts as absent.
        size_t offset = record->find('\n') + 1;
        std::vector<Product> products;
        for (const auto& row : nlohmann::json::parse(std::string_view(*record).substr(0, offset))) {
            const size_t size = row.at("size");
            products.emplace_back(row.get<Product>()).bytes = record->substr(offset, size);
            offset += size;
        }
        // The sizes must use up the record exactly, which rejects one that was cut short.
        return offset == record->size() ? std::optional(std::move(products)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Store::KeepProducts(const std::string& key, const std::vector<Product>& products) const {
    auto rows = nlohmann::json::array();
    std::string bytes;
    for (const Product& product : products) {
        rows.emplace_back(product)["size"] = product.bytes.size();
        bytes += product.bytes;
    }
    // dump() escapes line breaks within strings, so the first one ends the JSON.
    Keep(key, rows.dump() + '\n' + bytes);
}

std::vector<std::string> Store::FindInputs(const std::string& key) const {
    return SplitWords(TryReadFile(FileOf(key + ".inputs")).value_or(""), "\n");
}

void Store::KeepInputs(const std::string& key, const std::vector<std::string>& inputs) const {
    // Names are split at line breaks again, so none may contain one.
    Keep(key + ".inputs", Join(inputs, "\n"));
}

void Store::Keep(const std::string& key, std::string_view bytes) const {
    try {
        WriteFileAtomic(FileOf(key), bytes);
    } catch (const std::system_error&) {
        // Packing goes on without the cache.
    }
}

} // namespace drevan::pack
