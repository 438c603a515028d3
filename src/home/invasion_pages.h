#pragma once

// What every page of the invasion's own content (a raid, the legion battle) does as it opens and closes: the
// invasion's backdrop and header over it, and the footer's back button and first entry.
namespace drevan::InvasionPages {

void OnOpen();
/// The user-information bar comes back and the header goes.
void OnClose();

} // namespace drevan::InvasionPages
