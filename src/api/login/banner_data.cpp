/*
 * Names the fields that make up each banner record's schema.
 */
#include "api/login/banner_data.h"

namespace drevan {

SCHEMA(BannerData, FIELDS(id, bannerURL, priority, jumpScene, releaseTimeList, index));
SCHEMA(SimpleBanner, FIELDS(bannerURL, releaseTime));

} // namespace drevan
