/*
 * Shows exactly one of the arrows by index and hides the others.
 */
#include "story/quests/pages/triple_arrow.h"

namespace drevan {

SCHEMA(TripleArrow, FIELDS(_arrowRoot));

void TripleArrow::InitData(int type) {
    // 2 stays 2, while 4 or -1 becomes 0.
    const int shown = type >= 1 && type <= 3 ? type : 0;
    for (int i = 0; i < std::ssize(_arrowRoot); ++i) {
        if (_arrowRoot[i]) {
            _arrowRoot[i]->SetActive(i == shown);
        }
    }
}

} // namespace drevan
