#include "ui/test_navigator.h"

namespace drevan {

SCHEMA(TestNavigator);

} // namespace drevan
