#pragma once

namespace drevan {

struct EnumSource;
class ModeNames;

/// Every page of every scene. The values are numbered in blocks by scene (title 0, home 100, party 200, ...), and
/// tutorial and guide data refer to the numbers. The blocks' values are named in their headers of `ui/pages/modes/`,
/// as `transit::Home_HomeTop`, so that a new page recompiles only the files that name a value of its block; a
/// feature's own page may instead declare its value in the feature's header with `DECLARE_TRANSIT_MODE`.
enum class TransitMode : int;

/// The names and values of every mode, for schemas, the journeys and logs. It is declared here, with the type, so that
/// a `TransitMode` field is read and written by name wherever the type is seen.
EnumSource DescribeEnum(TransitMode);
ModeNames& ModeNamesOf(TransitMode);

/// Names a page's mode where its feature declares it; a number or a name that another mode took stops the game as it
/// starts, naming both.
struct TransitModeName {
    TransitModeName(const char* name, TransitMode mode);
};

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

/// A feature's own page, `transit::NAME`, in the feature's header: `DECLARE_TRANSIT_MODE(Home_JournalTop, 169);`.
/// Its number is one in its scene's block that no other mode takes; those taken in home's block are listed by
/// `git grep -E '^ *(MODE|DECLARE_TRANSIT_MODE)\(\w+, 1[0-9]{2}\)' src`, and the `TransitModes` tests refuse a clash.
#define DECLARE_TRANSIT_MODE(name, value)                                                                              \
    namespace drevan::transit {                                                                                        \
    inline constexpr ::drevan::TransitMode name{value};                                                                \
    inline const ::drevan::TransitModeName name##Named{#name, name};                                                   \
    }                                                                                                                  \
    static_assert(true)

/// Declares the constants of one block of modes, `LIST(MODE)` giving `MODE(name, value)` for each.
#define DECLARE_TRANSIT_MODES(LIST)                                                                                    \
    namespace drevan::transit {                                                                                        \
    LIST(TRANSIT_MODE_CONSTANT)                                                                                        \
    }                                                                                                                  \
    static_assert(true)
