#include "engine/core/encoding.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "fuzz/runner/fuzz_target.h"

#include <cstdlib>

using namespace drevan;

/// Patterns and names come from tables, servers and players: no text may make these throw or overrun.
FUZZ_TARGET(text) {
    Format(text, INT64_MIN, -0.0049f, 9.99e300, 0, "text", DateTime());
    UrlDecode(text);
    Base64Decode(text);
    if (Base64Decode(Base64Encode(text)) != text || !IsValidUtf8(Utf16Substring(Trim(text), 1, 5))) {
        std::abort();
    }
}
