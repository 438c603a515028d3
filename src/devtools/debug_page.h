#pragma once

#include "ui/pages/manager_page_base.h"

namespace drevan {

/// Marks a page host that has developer pages.
class IDebugPage {};

namespace DebugPageUtility {
/// Such a host needs nothing that an ordinary one lacks.
template <class T>
using DebugPage = ManagerPageBase<T>;
} // namespace DebugPageUtility

} // namespace drevan
