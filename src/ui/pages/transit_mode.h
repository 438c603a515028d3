#pragma once

namespace drevan {

struct EnumSource;

/// Every page of every scene. The values are numbered in blocks by scene (title 0, home 100, party 200, ...), and
/// tutorial and guide data refer to the numbers. Each block's values are named in its header of `ui/pages/modes/`,
/// as `transit::Home_HomeTop`, so that a new page recompiles only the files that name a value of its block.
enum class TransitMode : int;

/// The names and values of every mode, for schemas, the journeys and logs. It is declared here, with the type, so that
/// a `TransitMode` field is read and written by name wherever the type is seen.
EnumSource DescribeEnum(TransitMode);

namespace transit {

/// No page.
inline constexpr TransitMode Transit_None{-1};

} // namespace transit

/// Both ends included.
constexpr bool IsBetween(TransitMode mode, TransitMode first, TransitMode last) {
    return mode >= first && mode <= last;
}

} // namespace drevan

#define TRANSIT_MODE_CONSTANT(name, value) inline constexpr ::drevan::TransitMode name{value};

/// Declares the constants of one block of modes, `LIST(MODE)` giving `MODE(name, value)` for each.
#define DECLARE_TRANSIT_MODES(LIST)                                                                                    \
    namespace drevan::transit {                                                                                        \
    LIST(TRANSIT_MODE_CONSTANT)                                                                                        \
    }                                                                                                                  \
    static_assert(true)
