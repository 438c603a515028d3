/*
 * Takes a command line apart from the front: `_rest` holds what has not been taken, trimmed anew
 * after each word, so it is empty exactly when no word is left.
 */
#include "sandbox/core/words.h"

#include <utility>

#include "engine/core/strings.h"
#include "sandbox/core/refusal.h"

namespace drevan::sandbox {

Words::Words(std::string_view line) : _rest(Trim(line)) {}

std::string Words::Peek() const {
    return _rest.substr(0, _rest.find_first_of(" \t"));
}

std::string Words::Next() {
    Require(!empty(), Malformed, "a word is missing");
    std::string word = Peek();
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

int Words::Int() {
    const std::string word = Next();
    const auto number = ParseInt(word);
    Require(number.has_value(), Malformed, word + " is not a number");
    return *number;
}

bool Words::Take(std::string_view word) {
    // At the end of the line `Peek` gives an empty text, so looking for an optional word there is
    // false, not a refusal.
    if (Peek() != word) {
        return false;
    }
    Next();
    return true;
}

std::string Words::Rest() {
    return std::exchange(_rest, {});
}

} // namespace drevan::sandbox
