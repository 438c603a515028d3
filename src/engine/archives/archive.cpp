/*
 * Turns the entries of a zip file into assets and remembers them for as long as someone holds
 * them. Names are looked up without regard to case, and Load, LoadMain and LoadAll all go through
 * Take, which picks a decoder and calls Decode only when no fitting asset is still alive. Resolve
 * also searches other archives through a shared list that constructors add to and destructors
 * erase from. Decoders receive the archive itself, so loading one asset can lead to loading
 * others.
 */
#include "engine/archives/archive.h"

#include "engine/archives/decoder.h"
#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/archives/zip_reader.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace drevan {
namespace {

// In the order of opening, which decides between two archives of the same name in Resolve. The
// pointers do not own anything.
std::vector<Archive*>& OpenArchives() {
    // Never destroyed: an archive may be closed while the program ends.
    static auto* archives = new std::vector<Archive*>();
    return *archives;
}

std::shared_ptr<Asset> DecodeText(AssetSource& source) {
    auto text = std::make_shared<TextAsset>();
    text->bytes = std::move(source.bytes);
    text->origin = source.origin;
    return text;
}

/// A JSON file does not say what it is: it is whichever data asset is asked for.
std::shared_ptr<Asset> DecodeJson(AssetSource& source) {
    // Static so that the lambda below can reach it without a capture; it must be set before the
    // type is used.
    static const Schema* reading = nullptr;
    for (const Schema* schema : Schema::All()) {
        if (source.type == *schema->outline().type && schema->outline().newAsset) {
            void* record = nullptr;
            auto asset = schema->outline().newAsset(record);
            reading = schema;
            const Type type{.kind = Type::Kind::Record, .schema = []() -> const Schema& { return *reading; }};
            ReadJson(source.bytes, type, record, {.strict = true});
            return asset;
        }
    }
    return source.type == typeid(Asset) ? DecodeText(source) : nullptr;
}

// Take and LoadAll compare decoder pointers with the addresses of these objects, so they have to
// stay named objects.
const auto bytesDecoder = AssetDecoder::For<TextAsset>(".bytes", DecodeText);
const auto textDecoder = AssetDecoder::For<TextAsset>(".txt", DecodeText);
const auto jsonDecoder = AssetDecoder::For<Asset>(".json", DecodeJson);

} // namespace

std::shared_ptr<Archive> Archive::Open(const std::filesystem::path& file) {
    auto zip = ZipReader::Open(file);
    return zip ? std::make_shared<Archive>(std::move(zip)) : nullptr;
}

std::shared_ptr<Archive> Archive::FromBytes(std::string bytes) {
    auto zip = ZipReader::FromBytes(std::move(bytes));
    return zip ? std::make_shared<Archive>(std::move(zip)) : nullptr;
}

// The first line of the zip comment is the archive's own name and the others are the archives it
// needs: "ui\nfonts\nshared" gives the name "ui" and the needs "fonts" and "shared". `_zip` has to
// be declared before `_needs`, whose initializer reads it.
Archive::Archive(std::unique_ptr<ZipReader> zip) : _zip(std::move(zip)), _needs(Split(_zip->comment(), '\n')) {
    _name = _needs.front();
    _needs.erase(_needs.begin());
    for (size_t index = 0; index < _zip->count(); ++index) {
        const std::string file = _zip->NameOf(index);
        // Without a dot, rfind gives npos and the minimum is the full length, so the extension is
        // empty.
        const size_t dot = std::min(file.rfind('.'), file.size());
        _entries.push_back({file.substr(0, dot), file.substr(dot)});
        // The first entry keeps a name: with "Hero.png" before "hero.json", a lookup finds the
        // picture. The second is still reached by List and LoadAll.
        _indexByLowerName.emplace(ToLower(_entries.back().name), index);
    }
    OpenArchives().push_back(this);
}

Archive::~Archive() {
    std::erase(OpenArchives(), this);
}

bool Archive::Contains(std::string_view name) const {
    return _indexByLowerName.contains(ToLower(name));
}

std::vector<std::string> Archive::List(std::string_view ending) const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) {
        if ((entry.name + entry.extension).ends_with(ending)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

bool Archive::isSceneArchive() const {
    return !_entries.empty() && _entries.front().name.starts_with("Scenes/");
}

std::shared_ptr<Asset> Archive::Load(std::string_view name, std::type_index type) {
    const auto found = _indexByLowerName.find(ToLower(name));
    return found == _indexByLowerName.end() ? nullptr : Take(found->second, type);
}

std::shared_ptr<const MappedBytes> Archive::Map(std::string_view name) const {
    const auto found = _indexByLowerName.find(ToLower(name));
    return found == _indexByLowerName.end() ? nullptr : _zip->MapStored(found->second);
}

std::shared_ptr<Asset> Archive::LoadMain(std::type_index type) {
    return _entries.empty() ? nullptr : Take(0, type);
}

std::vector<std::shared_ptr<Asset>> Archive::LoadAll(std::type_index type, std::string_view folder) {
    // The slash keeps "UI" from matching "UIKit/Button"; an empty folder matches everything.
    const std::string prefix = ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::shared_ptr<Asset>> assets;
    for (size_t index = 0; index < _entries.size(); ++index) {
        const AssetDecoder* decoder = AssetDecoder::Find(_entries[index].extension, type);
        // Take can read any entry as text, so texts are limited here to the two text extensions.
        const bool isListed = type == typeid(TextAsset) ? decoder == &bytesDecoder || decoder == &textDecoder
                                                        : decoder && decoder->Lists(type);
        if (isListed && ToLower(_entries[index].name).starts_with(prefix)) {
            if (auto asset = Take(index, type)) {
                assets.push_back(std::move(asset));
            }
        }
    }
    return assets;
}

std::shared_ptr<Asset> Archive::Resolve(std::string_view name, std::type_index type) {
    // A name found here settles the search, even if it cannot be read as that type. After that
    // only direct needs are searched, in their listed order, because Load does not look further as
    // Resolve would.
    if (Contains(name)) {
        return Load(name, type);
    }
    for (const std::string& need : _needs) {
        for (Archive* other : OpenArchives()) {
            if (other->_name == need && other->Contains(name)) {
                return other->Load(name, type);
            }
        }
    }
    return Resources::Find(name, type);
}

std::shared_ptr<Asset> Archive::Take(size_t index, std::type_index type) {
    Entry& entry = _entries[index];
    const AssetDecoder* decoder = type == typeid(TextAsset) ? &bytesDecoder : AssetDecoder::Find(entry.extension, type);
    if (!decoder) {
        return nullptr;
    }
    std::shared_ptr<Asset> asset = entry.readings[decoder].asset.lock();
    const Asset* known = asset.get();
    // One decoder serves all JSON data types, so a living asset may be of another type than the
    // one asked for. It is then read again, and the new asset takes its place in the entry.
    if (!known || (decoder == &jsonDecoder && type != typeid(*known))) {
        asset = Decode(index, *decoder, type);
        entry.readings[decoder].asset = asset;
    }
    return asset;
}

std::shared_ptr<Asset> Archive::Decode(size_t index, const AssetDecoder& decoder, std::type_index type) {
    Entry& entry = _entries[index];
    const std::string comment = _zip->CommentOf(index);
    const std::string origin = comment.empty() ? entry.name + entry.extension : comment;
    // The reference survives nested loads: they may add readings to this map, but a std::map does
    // not move its elements.
    bool& underWay = entry.readings[&decoder].underWay;
    // The asset is remembered only after decoding, so without this flag two assets that need each
    // other would recurse without end.
    if (std::exchange(underWay, true)) {
        throw std::runtime_error(origin + ": it needs itself");
    }
    try {
        AssetSource source{entry.name, origin, _zip->Read(index), type, *this};
        std::shared_ptr<Asset> asset = decoder.Decode(source);
        underWay = false;
        if (asset && asset->assetName().empty()) {
            // "Scenes/Town" becomes "Town". Without a slash, npos + 1 is 0 and the whole name is
            // kept.
            asset->SetAssetName(entry.name.substr(entry.name.rfind('/') + 1));
        }
        return asset;
    } catch (const std::exception& error) {
        underWay = false;
        // Avoids naming the same origin twice. If a needs b and b needs a, the inner a throws, b
        // puts its own origin in front, and the outer a passes that on unchanged. The qualifier is
        // needed because the member Contains hides the free function.
        if (drevan::Contains(error.what(), origin)) {
            throw;
        }
        throw std::runtime_error(origin + ": " + error.what());
    }
}

} // namespace drevan
