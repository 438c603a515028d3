#pragma once

#include "engine/core/enum.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drevan {

/// The names of a mode type whose values are not all declared in one place: its own header names those that the game
/// began with, as the text of an enumeration, and a feature names a value of its own where it declares it. Schemas,
/// logs and the journeys read the modes by these names. A name or a number taken twice is refused as it is added,
/// naming both, and so is a name added once the table was read, which the table would not hold.
class ModeNames {
public:
    /// `declared` as `ENUM` takes it: "A = 1, B, C = 10".
    ModeNames(const char* type, const char* declared);

    void Add(std::string_view name, int value);
    /// The declared names in their order, then the added ones by number. From then on nothing can be added.
    EnumSource Source();

private:
    const char* _type;
    EnumTable _declared;
    std::vector<std::pair<std::string, int>> _added;
    std::string _text;
    bool _read = false;
};

} // namespace drevan
