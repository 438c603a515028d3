/*
 * Sorts finished assets by destination, checks their names and dependencies, and writes them as
 * zip archives and loose files with a manifest. The constructor adds each asset and then closes
 * the dependency sets, so Write finds them complete. The maps hold pointers to the caller's
 * products, not copies. Write first produces the archives in parallel and then builds the
 * manifest, because that lists the size, checksum and digest of each finished archive.
 */
#include "pack/assembly.h"

#include "engine/core/strings.h"
#include "pack/fingerprint.h"
#include "pack/parallel.h"
#include "pack/text.h"
#include "pack/zip_writer.h"

namespace drevan::pack {
namespace {

const std::string ManifestArchive = "manifest/assetlist";
// Lower than a real index, so in the ordered map of NameGroups the group without a language comes
// first.
constexpr int AllLanguages = -1;

/// Names become paths and parts of addresses.
void CheckName(const std::string& name, const Product& asset) {
    // The parameter is unsigned because isalnum is undefined for negative char values.
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || std::string_view("_-./+@").find(c) != std::string::npos;
    };
    // Refusing a leading dot keeps out .. as well, so ../x cannot lead out of the output folder.
    const auto isElement = [](const std::string& element) { return !element.empty() && !element.starts_with('.'); };
    if (!std::ranges::all_of(name, isPlain) || !std::ranges::all_of(Split(name, '/'), isElement)) {
        throw ContentError(asset.origin, 0, fmt::format("\"{}\" cannot name an asset or an archive", name));
    }
}

// emplace leaves a taken name alone, so holder is the first product that claimed it and the
// message can name both.
void Claim(std::map<std::string, const Product*>& names, const std::string& name, const Product& asset) {
    if (const auto [holder, added] = names.emplace(name, &asset); !added) {
        throw ContentError(asset.origin, 0,
                           fmt::format("\"{}\" is also made by {}", asset.destination.name, holder->second->origin));
    }
}

// The prefix ends in a slash, so a language whose name merely begins like another is not mistaken
// for it.
int LanguageOf(const std::string& archive) {
    for (size_t index = 0; index < Languages.size(); ++index) {
        if (archive.starts_with(fmt::format("language/{}/", Languages[index]))) {
            return static_cast<int>(index);
        }
    }
    return AllLanguages;
}

Json NameGroups(const std::map<int, std::vector<std::string>>& byLanguage) {
    Json groups = Json::array();
    for (const auto& [language, names] : byLanguage) {
        groups.push_back({{"m_LangIndex", language}, {"m_ABNames", names}});
    }
    return groups;
}

} // namespace

Assembly::Assembly(const std::vector<Product>& assets) {
    for (const Product& asset : assets) {
        Add(asset);
    }
    CloseNeeds();
}

void Assembly::Add(const Product& asset) {
    const Destination& to = asset.destination;
    CheckName(to.name, asset);
    // Loose files are claimed under their full path with its case and ending. Bundles use the
    // lower-case name without the ending, so Icon and icon clash within an archive even when their
    // endings differ.
    switch (to.kind) {
    case Destination::Kind::Web: return Claim(_looseFiles, "web/" + to.name + asset.detail, asset);
    case Destination::Kind::SandboxTable: return Claim(_looseFiles, "tables/" + to.name + asset.detail, asset);
    case Destination::Kind::BuiltIn: return Claim(_builtIn.assets, ToLower(to.name), asset);
    case Destination::Kind::Archive: break;
    }

    CheckName(to.archive, asset);
    // Write puts the manifest at this path itself, so an asset there would collide with it.
    if (to.archive == ManifestArchive) {
        throw ContentError(asset.origin, 0, "that archive is the manifest's");
    }
    Bundle& bundle = _archives[to.archive];
    Claim(bundle.assets, ToLower(to.name), asset);
    // One asset on demand puts the whole archive on demand.
    bundle.onDemand |= to.onDemand;
    bundle.needs.insert(to.needs.begin(), to.needs.end());
    // With several main assets, the first one added wins.
    if (to.main && !bundle.main) {
        bundle.main = &asset;
    }
}

/// The client follows dependencies one level only.
void Assembly::CloseNeeds() {
    // Checked for all archives before the closing starts, since at() below relies on each need
    // existing, and here the asset that asks can still be named.
    for (const auto& [name, bundle] : _archives) {
        for (const auto& [key, asset] : bundle.assets) {
            for (const std::string& need : asset->destination.needs) {
                if (!_archives.contains(need)) {
                    throw ContentError(asset->origin, 0,
                                       fmt::format("needs \"{}\", but there is no such archive", need));
                }
            }
        }
    }
    for (auto& [name, bundle] : _archives) {
        std::vector<std::string> open(bundle.needs.begin(), bundle.needs.end());
        // If A needs B and B needs C, open starts as B, C is appended, and A ends up needing both.
        // Only names new to the set are appended, so a cycle comes to an end. The loop goes by
        // index because push_back can move the elements.
        for (size_t i = 0; i < open.size(); ++i) {
            for (const std::string& need : _archives.at(open[i]).needs) {
                if (bundle.needs.insert(need).second) {
                    open.push_back(need);
                }
            }
        }
        // In a cycle an archive reaches itself, and it must not be listed as its own dependency.
        bundle.needs.erase(name);
    }
}

void Assembly::Write(OutputFolder& folder) const {
    std::map<std::string, OutputFolder::File> files;
    std::vector<std::function<void()>> writes = {[&] { WriteBundle(folder, "", _builtIn); }};
    for (const auto& archive : _archives) {
        // The slot in files is created here, while one thread runs. The tasks then fill separate
        // slots and never change the map itself.
        writes.push_back(
            [&, &file = files[archive.first]] { file = WriteBundle(folder, archive.first, archive.second); });
    }
    for (const auto& loose : _looseFiles) {
        writes.push_back([&] { folder.Put(loose.first, loose.second->digest, [&] { return loose.second->bytes; }); });
    }
    InParallel(writes.size(), [&](size_t index) { writes[index](); });

    // Must follow the parallel writes, which fill in files.
    const std::string manifest = Manifest(files);
    // Both copies are made from the same manifest text, so they share one key.
    const std::string key = Key().Add(FingerprintOf("")).Add(manifest).digest();
    folder.Put("tables/assetlist.json", key, [&] { return manifest; });
    folder.Put("archives/" + ManifestArchive + ".zip", key, [&] {
        return WriteZip({{.name = "assetlist.bytes", .bytes = InContainer(manifest)}}, ManifestArchive);
    });
}

/// The main asset comes first. An entry's comment is its origin; the archive's is its name and then its needs, a line
/// each.
OutputFolder::File Assembly::WriteBundle(OutputFolder& folder, const std::string& archive, const Bundle& bundle) {
    std::string comment = archive;
    for (const std::string& need : bundle.needs) {
        comment += '\n' + need;
    }
    // The key takes in what the zip is made of: the comment with its needs, and each asset's
    // destination, ending, origin and digest. Something new that affects the zip has to be added
    // here too, or the key would not show the change.
    Key key = Key().Add(FingerprintOf("")).Add(comment);
    std::vector<ZipEntry> entries;
    for (const auto& [name, asset] : bundle.assets) {
        // The built-in file is written again after nearly every edit, and never travels.
        const bool compressed = !archive.empty() && asset->detail != ".png";
        const ZipEntry entry{asset->destination.name + asset->detail, asset->origin, asset->bytes, compressed};
        // The others follow in the order of their lower-case names: with a, b and c, where c is
        // main, the entries are c, a, b.
        entries.insert(asset == bundle.main ? entries.begin() : entries.end(), entry);
        key.Add(asset->destination).Add(asset->detail).Add(asset->origin).Add(asset->digest);
    }
    // An empty archive name stands for the built-in bundle.
    const std::string path = archive.empty() ? "resources.zip" : "archives/" + archive + ".zip";
    return folder.Put(path, key.digest(), [&] { return WriteZip(entries, comment); });
}

std::string Assembly::Manifest(const std::map<std::string, OutputFolder::File>& files) const {
    // Each archive lands in one of the two lists, grouped by language, while records covers them
    // all.
    std::map<int, std::vector<std::string>> batch;
    std::map<int, std::vector<std::string>> onDemand;
    Json records = Json::array();
    for (const auto& [name, bundle] : _archives) {
        (bundle.onDemand ? onDemand : batch)[LanguageOf(name)].push_back(name);
        const OutputFolder::File& file = files.at(name);
        records.push_back({{"m_ABName", name},
                           {"m_CRC", file.crc},
                           {"m_Dependency", bundle.needs},
                           {"m_Size", file.size},
                           {"m_Hash", file.digest}});
    }
    return Json{
        {"m_ABNameList", NameGroups(batch)}, {"m_OnDemandABNameList", NameGroups(onDemand)}, {"m_ABData", records}}
        .dump();
}

} // namespace drevan::pack
