#include "results/result_own_pages.h"

namespace drevan {

SCHEMA(ResultOwnPages);

} // namespace drevan
