/*
 * Dereferences the home hub's `homeData`, which the `HomeHubPart` constructor fills.
 */
#include "home/home_data.h"

#include "shell/shared_objects_home.h"

namespace drevan {

HomeData& HomeContents() {
    return *HomeHub().homeData;
}

} // namespace drevan
