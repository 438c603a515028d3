/*
 * Counts how often the console command names an archive, and derives from that count the hash
 * listed for it when the manifest is served. ServedManifest edits a copy of the "assetlist"
 * document and puts it in place of the packed archive's first entry. The command and the served
 * manifest meet only in the shared ManifestState.
 */
#include "sandbox/server/manifest.h"

#include <fmt/format.h>
#include <zip.h>

#include "data/codec/obfuscated_text.h"
#include "engine/core/files.h"
#include "sandbox/core/chance.h"
#include "sandbox/core/command.h"

namespace drevan::sandbox {
namespace {

struct ManifestState {
    /// How often each archive has been given a new hash.
    std::map<std::string, int> rehashed;
};
STORED(ManifestState, rehashed);

std::string WithFirstEntryReplaced(std::string_view archive, std::string_view bytes) {
    const TemporaryDirectory folder;
    const auto file = folder.path() / "manifest.zip";
    WriteFileAtomic(file, archive);

    // With a last argument of 0, zip_source_buffer neither copies nor frees `bytes`, and they are
    // read only in zip_close, so they must outlive that call.
    zip_t* zip = zip_open(file.c_str(), 0, nullptr);
    zip_source_t* source = zip ? zip_source_buffer(zip, bytes.data(), bytes.size(), 0) : nullptr;
    // A failed zip_close leaves the archive open, so that case needs the discard too.
    if (!source || zip_file_replace(zip, 0, source, 0) != 0 || zip_close(zip) != 0) {
        zip_discard(zip);
        throw std::runtime_error("the manifest cannot be rewritten");
    }
    return ReadFile(file);
}

std::string Rehash(World& world, Words& words) {
    const std::string name = words.Next();
    const Json& records = world.tables().Document("assetlist").at("m_ABData");
    Require(std::ranges::any_of(records, [&](const Json& record) { return record.at("m_ABName") == name; }), Malformed,
            "there is no such archive");
    ++world.Shared<ManifestState>().rehashed[name];
    return "";
}

const Command command("rehash ARCHIVE", "list an archive under a new hash, as if it had been updated", Rehash);

} // namespace

std::string ServedManifest(Host& host, std::string packed) {
    World world(host, "", Turn::Shared);
    const auto& rehashed = world.Shared<ManifestState>().rehashed;
    if (rehashed.empty()) {
        return packed;
    }
    Json manifest = world.tables().Document("assetlist");
    for (Json& record : manifest.at("m_ABData")) {
        if (const auto found = rehashed.find(record.at("m_ABName")); found != rehashed.end()) {
            const std::string hash = record.at("m_Hash");
            // The count is joined to the listed hash, not to the one served last, so replies agree
            // until the next rehash: "ab12" rehashed twice becomes the first four characters of
            // the digest of "ab122".
            record["m_Hash"] = Digest(fmt::format("{}{}", hash, found->second)).substr(0, hash.size());
        }
    }
    return WithFirstEntryReplaced(packed, ObfuscatedText::Encode(manifest.dump(), 1));
}

} // namespace drevan::sandbox
