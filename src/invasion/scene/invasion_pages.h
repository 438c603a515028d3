#pragma once

#include "ui/pages/transit_mode.h"

// What every page of the invasion's own content (a raid, the legion battle) does as it opens and closes: the
// invasion's backdrop and header over it, and the footer's back button and first entry.
namespace drevan::InvasionPages {

void OnOpen();
/// The user-information bar comes back and the header goes.
void OnClose();
/// Where the page's back button leads: back to the invasion top or to the content's own list when the page was opened
/// from there, to the invasion top when it was opened from anywhere but a party page; from a party page the back mode
/// stays as it was.
TransitMode BackMode(TransitMode previous, TransitMode contentList, TransitMode kept);
/// The invasion top is fetched again; another page is shown as it is.
void GoBack(TransitMode back);

} // namespace drevan::InvasionPages
