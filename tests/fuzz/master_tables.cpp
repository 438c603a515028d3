#include "data/codec/obfuscated_text.h"
#include "engine/archives/archive.h"
#include "engine/archives/text_asset.h"
#include "engine/core/build_info.h"
#include "fuzz/runner/engine.h"
#include "fuzz/runner/fuzz_target.h"
#include "units/master/master_data_holder.h"

#include <stdexcept>

/// One master table's JSON, led by a line with the table's name ("ItemTable"). It takes that table's place among the
/// packed ones, and all are decoded into their records as a load of the master data does.
FUZZ_TARGET(input) {
    using namespace drevan;
    fuzz::StandingEngine();
    static const auto packed =
        Archive::Open(BuildInfo::PackedContentDirectory() / "archives" / "table.zip")->LoadAll<TextAsset>();
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) {
        return;
    }
    const auto fuzzed = std::make_shared<TextAsset>();
    fuzzed->SetAssetName(std::string(input.substr(0, lineEnd)));
    fuzzed->bytes = ObfuscatedText::Encode(input.substr(lineEnd + 1), 1);
    fuzzed->origin = fuzzed->assetName();
    std::vector<std::shared_ptr<TextAsset>> tables = {fuzzed};
    tables.insert(tables.end(), packed.begin(), packed.end());
    MasterDataHolder holder;
    holder.AddCacheMasterData(tables);
    try {
        holder.DecodeTables();
    } catch (const std::runtime_error&) {
    }
}
