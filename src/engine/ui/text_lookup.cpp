/*
 * Keeps one process-wide source of words and a counter that rises whenever that source is replaced
 * or reports a change.
 */
#include "engine/ui/text_lookup.h"

namespace drevan::TextLookup {
namespace {

Source& Installed() {
    static Source source;
    return source;
}

uint64_t& Version() {
    static uint64_t version = 0;
    return version;
}

} // namespace

void Install(Source source) {
    Installed() = std::move(source);
    MarkChanged();
}

uint64_t version() {
    return Version();
}

void MarkChanged() {
    ++Version();
}

std::optional<std::string> Find(const std::string& key) {
    // Calling an empty std::function throws, so without a source every key answers none.
    return Installed() ? Installed()(key) : std::nullopt;
}

} // namespace drevan::TextLookup
