/*
 * The loader's code is a template; only its schema stands here.
 */
#include "assets/loaders/async_archive_loader.h"

namespace drevan {

SCHEMA(AsyncThreadHelpLoader);

} // namespace drevan
