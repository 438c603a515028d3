/*
 * Runs a whole pack: sources are converted, what they derive is converted in turn, pieces are
 * merged into assets, and the assets are written. Work runs in parallel, but its results are
 * collected in an order that does not depend on the threads. The output folder is opened only
 * after everything has been converted, merged and assembled, so a mistake found before then leaves
 * it as it was.
 */
#include "pack/packer.h"

#include "pack/assembly.h"
#include "pack/conversion.h"
#include "pack/converter.h"
#include "pack/parallel.h"

#include <map>

namespace drevan::pack {
namespace {

constexpr int MaxDerivations = 8;

/// The products of all the work, in its order.
std::vector<Product> Gather(size_t count, const std::function<std::vector<Product>(size_t)>& work) {
    std::vector<std::vector<Product>> results(count);
    // Each call writes only its own slot, so no lock is needed, and the slots keep the order of
    // the work whichever thread ends first.
    InParallel(count, [&](size_t index) { results[index] = work(index); });
    std::vector<Product> products;
    for (std::vector<Product>& result : results) {
        std::ranges::move(result, std::back_inserter(products));
    }
    return products;
}

/// Lets each converter look over all its files at once, before anything is converted.
void SurveyAll(const std::vector<Source>& sources) {
    std::map<const Converter*, std::vector<Piece>> files;
    for (const Source& source : sources) {
        const Converter* converter = Converter::ForFile(FileNameOf(source.path));
        if (!converter || !converter->definition().survey) {
            continue;
        }
        // A file with several pack lines is several sources, but only one file.
        std::vector<Piece>& taken = files[converter];
        // Compares with the last path only, which relies on the sources of one file standing next
        // to each other.
        if (taken.empty() || taken.back().path != source.path) {
            taken.push_back({source.path, source.text});
        }
    }
    for (auto& [converter, pieces] : files) {
        std::ranges::stable_sort(pieces, {}, &Piece::path);
        converter->definition().survey(pieces);
    }
}

/// Converts the sources, and what they derive, into assets and pieces.
std::vector<Product> ConvertAll(std::vector<Source> sources, Conversion& conversion) {
    std::vector<Product> products;
    for (int depth = 0; !sources.empty(); ++depth) {
        // The first sources are depth 0, so eight generations of derived ones are converted and a
        // ninth throws. Without the limit, a source that keeps deriving others would never let the
        // loop end.
        if (depth > MaxDerivations) {
            throw ContentError(sources.front().path, 0, "derives sources without end");
        }
        std::vector<Source> derived;
        for (Product& product : Gather(sources.size(), [&](size_t i) { return conversion.Convert(sources[i]); })) {
            if (product.kind == Product::Kind::DerivedSource) {
                // The detail serves as the options unless the derived text has `pack:` lines of
                // its own.
                const Source file{product.origin, std::move(product.bytes), product.detail, product.origin};
                std::ranges::move(ExpandOptions(file), std::back_inserter(derived));
            } else {
                products.push_back(std::move(product));
            }
        }
        sources = std::move(derived);
    }
    return products;
}

/// Replaces the pieces by the assets that they make.
std::vector<Product> MergeAll(std::vector<Product> products, Conversion& conversion) {
    // Pieces found at different depths arrive one depth after the other; sorting by origin gives
    // each merge an order that does not depend on depth.
    std::ranges::stable_sort(products, {}, &Product::origin);
    std::vector<Product> assets;
    std::vector<std::vector<Product>> groups;
    std::map<std::tuple<std::string, Destination::Kind, std::string, std::string>, size_t> groupOf;
    for (Product& product : products) {
        if (product.kind == Product::Kind::Asset) {
            assets.push_back(std::move(product));
            continue;
        }
        const Destination& to = product.destination;
        // Offers the next free number, groups.size(), and gets the old one back when the key is
        // known. The resize below then adds one group or none.
        const size_t group =
            groupOf.try_emplace({product.detail, to.kind, to.archive, to.name}, groups.size()).first->second;
        groups.resize(groupOf.size());
        groups[group].push_back(std::move(product));
    }
    std::ranges::move(Gather(groups.size(), [&](size_t i) { return conversion.Merge(groups[i]); }),
                      std::back_inserter(assets));
    return assets;
}

} // namespace

Summary Pack(const Folders& folders) {
    const ContentTree tree(folders.content);
    const Store store(folders.cache);
    Conversion conversion(tree, store);
    std::vector<Source> sources = tree.Sources();
    SurveyAll(sources);
    const std::vector<Product> assets = MergeAll(ConvertAll(std::move(sources), conversion), conversion);
    const Assembly assembly(assets);

    // The constructor deletes the notes in the folder, so it must not run before the assembly has
    // succeeded.
    OutputFolder out(folders.out);
    assembly.Write(out);
    out.Finish();
    return {assets.size(), conversion.runs(), out.written()};
}

} // namespace drevan::pack
