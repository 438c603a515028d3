/*
 * Builds the error for a repeated id outside the template, naming the row type.
 */
#include "data/master/master_table.h"

#include "engine/core/log.h"

namespace drevan {

void ThrowRepeatedId(const std::type_info& rowType, int64_t id) {
    throw Fault(fmt::format("two rows of {} have the id {}", TypeName(rowType), id));
}

} // namespace drevan
