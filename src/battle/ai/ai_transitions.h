#pragma once

#include "battle/ai/ai_pattern_chara.h"
#include "battle/codec/ai_pattern.h"

namespace drevan::AIPattern {

/// A pattern that cannot be followed. Patterns are downloaded, so this is not a defect of the program.
class PatternError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `PatternError` for an unknown comparison.
bool ExecuteCompare(CompType type, int l, int r);

/// The state that a transition leads `chara` to, or `INVALID_STATEID`. The numbers of a `Percent` transition are
/// weights when it is a state's main one, and else cumulative percentages. Throws `PatternError`.
int GetNextStateId(const IAIPatternChara& chara, bool isMain, const AIPatternTransit& transit);

} // namespace drevan::AIPattern
