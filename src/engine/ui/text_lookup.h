#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// Where texts with a key get their words. The game installs its string table here.
namespace drevan::TextLookup {

/// Answers none for a key it lacks. It is asked whenever the text is read, so a change of language shows at once.
using Source = std::function<std::optional<std::string>(const std::string& key)>;

/// An empty source removes the one installed.
void Install(Source source);
std::optional<std::string> Find(const std::string& key);

/// Changes whenever the words of a key may have: with a new source, and when the installed one says so by
/// `MarkChanged`, as it must whenever it would answer otherwise. A text out of sight compares it in place of its words.
uint64_t version();
void MarkChanged();

} // namespace drevan::TextLookup
