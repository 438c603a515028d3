/*
 * Runs converters and keeps their products in the store, so that unchanged work is not repeated.
 * Convert wraps a source in a SourceJob, which answers the converter, notes the files and listings
 * it asks for and collects its products. Those inputs are known only after a run, so lookup takes
 * two steps: a key from the source itself finds the inputs noted earlier, and a second key adds
 * their present state. Merge has its inputs at hand and needs just one key.
 */
#include "pack/conversion.h"

#include "engine/core/strings.h"
#include "pack/text.h"

namespace drevan::pack {
namespace {

// A job's inputs are noted as a path with one of these in front.
constexpr char FileInput = 'F';
// Both marks are one character long, since KeyWithInputs cuts them off with substr(1).
constexpr char ListInput = 'L';

Product MakeProduct(Product::Kind kind, const Destination& to, std::string_view detail, std::string origin,
                    std::string bytes) {
    // Taken before the bytes are moved away below.
    std::string digest = Digest(bytes);
    return {kind, to, std::string(detail), std::move(origin), std::move(bytes), std::move(digest)};
}

class SourceJob final : public Job {
public:
    SourceJob(const Source& source, const ContentTree& tree) : _source(source), _tree(tree) {
        const std::string_view file = FileNameOf(source.path);
        _name = file.substr(0, file.find('.'));
        for (const std::string& word : SplitWords(source.options)) {
            const size_t equals = word.find('=');
            // The first "=" splits the word, so "a=b=c" gives "a" the value "b=c". When a key is
            // repeated, the last value stays.
            _options[word.substr(0, equals)] = equals == std::string::npos ? "" : word.substr(equals + 1);
            _unread.insert(word.substr(0, equals));
        }
        // Asking through Option also marks `as` as read, so Run does not complain about it.
        const std::optional<std::string> named = Option("as");
        converter = named ? Converter::Named(*named) : Converter::ForFile(file);
        if (!converter) {
            FailOptions("there is no such converter");
        }
    }

    void Run() {
        try {
            // The constructor throws when it finds no converter, so the pointer is set here.
            converter->definition().convert(*this);
        } catch (const ContentError&) {
            // A ContentError already names its place. It must be caught before std::exception, its
            // base, or Fail would put a second path in front.
            throw;
        } catch (const std::exception& error) {
            Fail(0, error.what());
        }
        // Only after the conversion is it known which options were asked for. A hit in the store
        // skips this check, but its key covers the options, and products are kept only after a run
        // that passed.
        if (!_unread.empty()) {
            FailOptions(fmt::format("the option \"{}\" means nothing here", *_unread.begin()));
        }
    }

    const std::string& path() const override { return _source.path; }
    const std::string& name() const override { return _name; }
    const std::string& text() const override { return _source.text; }

    std::optional<std::string> Option(std::string_view key) override {
        const auto found = _options.find(key);
        if (found == _options.end()) {
            return std::nullopt;
        }
        _unread.erase(found->first);
        return found->second;
    }

    Destination DestinationOf(std::string_view name) override {
        const auto filled = [&](std::string_view key) {
            std::optional<std::string> value = Option(key);
            if (value) {
                // "archive=ui/" is short for "archive=ui/{name}", which gives "ui/a" for the name
                // "a".
                value = ReplaceAll(value->ends_with('/') ? *value + "{name}" : *value, "{name}", name);
            }
            return value;
        };
        // The first of archive, serve and resource wins. The losers are not asked for here, and
        // neither are demand, main and needs without an archive, so Run reports them unless the
        // converter reads them itself.
        if (const auto archive = filled("archive")) {
            const bool onDemand = Option("demand").has_value();
            auto destination = Destination::InArchive(*archive, filled("asset").value_or(std::string(name)), onDemand);
            destination.main = Option("main").has_value();
            if (const auto needs = filled("needs")) {
                destination.needs = Split(*needs, ',');
            }
            return destination;
        }
        if (const auto served = filled("serve")) {
            return Destination::Web(*served);
        }
        // Without a slash, rfind gives npos, and adding 1 wraps to 0: a file at the top has an
        // empty folder.
        const std::string folder = path().substr(0, path().rfind('/') + 1);
        return Destination::BuiltIn(filled("resource").value_or(folder + std::string(name)));
    }

    std::string Read(std::string_view file) override {
        std::optional<std::string> bytes = _tree.Read(file);
        if (!bytes) {
            Fail(0, fmt::format("cannot read {}", file));
        }
        inputs.insert(FileInput + std::string(file));
        return std::move(*bytes);
    }

    std::vector<std::string> List(std::string_view folder) override {
        // Noted even if the folder is empty, so that a file added later changes the key.
        inputs.insert(ListInput + std::string(folder));
        return _tree.List(folder);
    }

    void Emit(const Destination& destination, std::string_view extension, std::string bytes) override {
        products.push_back(MakeProduct(Product::Kind::Asset, destination, extension, path(), std::move(bytes)));
    }

    void Derive(std::string_view fileName, std::string text, std::string_view options) override {
        const std::string derivedPath = fmt::format("{}>{}", path(), fileName);
        products.push_back(MakeProduct(Product::Kind::DerivedSource, {}, options, derivedPath, std::move(text)));
    }

    void Contribute(const Destination& destination, std::string piece) override {
        const Converter::Definition& definition = converter->definition();
        // Checked here so that Merge can call the function without asking. The converter's name
        // goes along as the product's detail, by which Merge finds it again.
        if (!definition.merge) {
            Fail(0, "its converter contributes a piece but has no merge function");
        }
        products.push_back(MakeProduct(Product::Kind::Piece, destination, definition.name, path(), std::move(piece)));
    }

    const Converter* converter = nullptr;
    std::vector<Product> products;
    // Sorted and free of repeats, so the key does not depend on the order or number of reads.
    std::set<std::string> inputs;

private:
    [[noreturn]] void FailOptions(std::string_view message) const {
        throw ContentError(_source.optionsPath, _source.optionsLine, message);
    }

    const Source& _source;
    const ContentTree& _tree;
    std::string _name;
    std::map<std::string, std::string, std::less<>> _options;
    std::set<std::string> _unread;
};

struct MergeOutput final : Output {
    void Emit(const Destination& destination, std::string_view extension, std::string bytes) override {
        products.push_back(MakeProduct(Product::Kind::Asset, destination, extension, origin, std::move(bytes)));
    }

    std::string origin;
    std::vector<Product> products;
};

// The fingerprint makes products of older converter code miss in the store.
Key KeyOf(const Converter& converter) {
    return Key().Add(converter.definition().name).Add(converter.fingerprint());
}

} // namespace

std::vector<Product> Conversion::Convert(const Source& source) {
    SourceJob job(source, _tree);
    if (job.Option("skip")) {
        return {};
    }
    const std::string key = KeyOf(*job.converter).Add(source.path).Add(source.options).Add(source.text).digest();
    // If a noted file or listing has changed since, the second key differs, nothing is found and
    // the converter runs again.
    if (auto products = _store.FindProducts(KeyWithInputs(key, _store.FindInputs(key)))) {
        return std::move(*products);
    }

    ++_runs;
    job.Run();
    const std::vector<std::string> inputs(job.inputs.begin(), job.inputs.end());
    _store.KeepProducts(KeyWithInputs(key, inputs), job.products);
    if (!inputs.empty()) {
        _store.KeepInputs(key, inputs);
    }
    return std::move(job.products);
}

std::string Conversion::KeyWithInputs(const std::string& key, const std::vector<std::string>& inputs) const {
    Key whole = Key().Add(key);
    for (const std::string& input : inputs) {
        whole.Add(input);
        if (input.starts_with(ListInput)) {
            // Covers the names alone; the content of a listed file counts only if the job also
            // read it.
            whole.Add(Join(_tree.List(input.substr(1)), "\n"));
        } else if (input.starts_with(FileInput)) {
            const std::optional<std::string> bytes = _tree.Read(input.substr(1));
            // A noted file that is gone now changes the key instead of raising an error; the new
            // run then decides whether it is needed.
            whole.Add(bytes ? Digest(*bytes) : "absent");
        }
    }
    return whole.digest();
}

// There must be at least one piece, as the first one supplies the converter, the destination and
// the origin.
std::vector<Product> Conversion::Merge(const std::vector<Product>& pieces) {
    const Converter& converter = *Converter::Named(pieces.front().detail);
    Destination destination = pieces.front().destination;
    Key inputs = KeyOf(converter);
    for (const Product& piece : pieces) {
        inputs.Add(piece.destination).Add(piece.origin).Add(piece.digest);
        // One piece that asks for onDemand or main is enough to set it for the merged asset. The
        // needs are strung together, repeats included.
        destination.onDemand |= piece.destination.onDemand;
        destination.main |= piece.destination.main;
        destination.needs.insert(destination.needs.end(), piece.destination.needs.begin(),
                                 piece.destination.needs.end());
    }
    if (auto products = _store.FindProducts(inputs.digest())) {
        return std::move(*products);
    }

    ++_runs;
    std::vector<Piece> given;
    for (const Product& piece : pieces) {
        given.push_back({piece.origin, piece.bytes});
    }
    MergeOutput output;
    // Set before the merge, because Emit copies it into each product.
    output.origin = pieces.front().origin;
    converter.definition().merge(destination, given, output);
    _store.KeepProducts(inputs.digest(), output.products);
    return std::move(output.products);
}

} // namespace drevan::pack
