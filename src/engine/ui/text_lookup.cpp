#include "engine/ui/text_lookup.h"

namespace drevan::TextLookup {
namespace {

Source& Installed() {
    static Source source;
    return source;
}

} // namespace

void Install(Source source) {
    Installed() = std::move(source);
}

std::optional<std::string> Find(const std::string& key) {
    return Installed() ? Installed()(key) : std::nullopt;
}

} // namespace drevan::TextLookup
