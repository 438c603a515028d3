#include "results/first/result_mode_page.h"

namespace drevan {

SCHEMA(ResultModePage);

} // namespace drevan
