#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sandbox/core/json.h"

namespace drevan::sandbox {

/// Values of an answer written as text ahead of it. A list of thousands of objects, such as a crowded ranking, costs
/// milliseconds to build as a document and as much again to write out, where writing its text at once costs a tenth
/// of that; nothing in the server reads such a list back. The document holds a stand-in for each, a string that no
/// other text of the answer can match, and is written out with each part in its place.
class WrittenParts {
public:
    /// The stand-in for `json`, which must be one whole JSON value.
    Json Hold(std::string json);
    /// The same for a text kept from an earlier answer, which is written from where it lies.
    Json Hold(std::shared_ptr<const std::string> json);
    /// `document` as `dump` writes it, with each stand-in still in it replaced by its part.
    std::string Write(const Json& document) const;
    bool empty() const { return _parts.empty(); }

private:
    std::vector<std::shared_ptr<const std::string>> _parts;
};

/// Appends `text` as a JSON string, escaped as the document would write it.
void AppendJsonString(std::string& out, const std::string& text);

} // namespace drevan::sandbox
