#pragma once

#include "sandbox/core/account.h"

// An account as the wire has it. The client replaces each list whole.
namespace drevan::sandbox {

/// "player"
Json PlayerJson(const Account& account);
/// One element of "units".
Json UnitJson(const Account& account, const Unit& unit);
/// "units", ascending by serial.
Json UnitsJson(const Account& account);
/// "items"
Json ItemsJson(const Account& account);
/// "decks"
Json DecksJson(const Account& account);
/// "areaFightDecks"
Json AreaFightDecksJson(const Account& account);

/// The whole answer to "player/getdata", with every feature's `PlayerDataShare`.
Json PlayerDataJson(Account& account);

} // namespace drevan::sandbox
