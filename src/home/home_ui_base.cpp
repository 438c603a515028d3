#include "home/home_ui_base.h"

namespace drevan {

SCHEMA(HomeUIBase);

void HomeUIBase::Open() {
    Super::Open();
    // TODO(home): with a home scene, become its current panel if shown, and SetWindowText(titleTextTag()).
}

void HomeUIBase::Close() {
    Super::Close();
    // TODO(home): with a home scene whose current panel this is, leave it with none.
}

} // namespace drevan
