#include "areafight/area_fight_asset_data.h"

namespace drevan {

SCHEMA(AreaFightAssetData);

} // namespace drevan
