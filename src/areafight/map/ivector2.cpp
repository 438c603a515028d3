/*
 * Writes a cell as text, turning each component to float so that fractional formats such as "F1"
 * apply.
 */
#include "areafight/map/ivector2.h"

#include "engine/core/format.h"

namespace drevan {

std::string IVector2::ToString(std::string_view format) const {
    return "(" + FormatArgument(float(x)).ToString(format) + ", " + FormatArgument(float(y)).ToString(format) + ")";
}

} // namespace drevan
