/*
 * Registers the records of two party calls with their fields; the picture-book request has none.
 */
#include "lists/picture_book/picture_book_calls.h"

namespace drevan {

SCHEMA(Request_party_pictureBook);
SCHEMA(Responce_party_pictureBook, FIELDS(userData, userUnitDatas));
SCHEMA(Request_party_favorite, FIELDS(selectUnit));
SCHEMA(Responce_party_favorite, FIELDS(userData));

} // namespace drevan
