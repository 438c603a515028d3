#pragma once

#include "sandbox/core/account.h"

// Souls, the invasion's fight stamina that raids and PvP share: a stock that the invasion's settings fill, spent by a
// fight and recovered one at a time.
namespace drevan::sandbox {

/// The stock now, recovered as time has passed.
int SoulsNow(const Account& account);
/// The most the stock holds, to which it recovers.
int MostSouls(const Account& account);
/// Refuses with that code when the stock is short.
void SpendSouls(Account& account, int count, int codeIfShort);
/// The player has that many, as if they had just been spent down to it.
void SetSouls(Account& account, int count);
/// "pvpTicket", "pvpTicketMax" and "pvpTicketSpendUtcTime" of the invasion's user record.
void AddSoulsJson(const Account& account, Json& user);

} // namespace drevan::sandbox
