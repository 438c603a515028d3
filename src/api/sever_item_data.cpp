#include "api/sever_item_data.h"

namespace drevan {

SCHEMA(SeverItemData, FIELDS(itemId, category, amount, itemLevel));

} // namespace drevan
