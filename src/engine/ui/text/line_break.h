#pragma once

namespace drevan {

/// A space that may hang past the end of a line. The no-break space is not one.
bool IsBreakingSpace(char32_t code);

/// Whether a line may end between two neighbours: after spaces and hyphens, and in Japanese text between words, but
/// never before closing marks and small kana or after opening brackets. A word too long for its line is cut anyway.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace drevan
