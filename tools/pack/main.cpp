/*
 * Turns the command line into one call of pack::Pack, and its outcome into an exit code: 0 when
 * the output is up to date, 1 when Pack throws.
 */
#include <CLI/CLI.hpp>

#include "engine/core/build_info.h"
#include "pack/packer.h"

namespace {

std::filesystem::path DefaultCache() {
    // A variable that is set but empty counts as unset here; without HOME either, the cache lands
    // below the working folder.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return std::filesystem::path(cache) / "drevan-pack";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".cache/drevan-pack";
}

} // namespace

int main(int argc, char** argv) {
    using namespace drevan;

    std::string content;
    std::string out;
    std::string cache = DefaultCache();
    CLI::App app("Packs the game's content into built-in resources, archives and their manifest.", "drevan-pack");
    app.set_version_flag("--version", std::string(BuildInfo::Version()));
    app.add_option("--content", content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "The folder to fill")->required();
    // The command line wins over the variable, and the variable over DefaultCache.
    app.add_option("--cache", cache, "Where converted results are kept")->envname("DREVAN_PACK_CACHE");
    CLI11_PARSE(app, argc, argv);

    try {
        const pack::Summary summary = pack::Pack({content, out, cache});
        // Silent when no file was written, even if conversions ran.
        if (summary.filesWritten > 0) {
            fmt::print("Packed {} assets: {} conversions, {} files written\n", summary.assets, summary.conversions,
                       summary.filesWritten);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "drevan-pack: cannot pack {}:\n{}\n", content, error.what());
        return 1;
    }
}
