#pragma once

#include <memory>

namespace drevan {

class CharaParam;
class PartyEditManager;

/// The party's top area, opened on one of its pages from outside it: the footer's strip, a unit's level-up, the lab.
namespace PartyArea {

/// Changes to the party's top area and opens that page of its panel; `marksFooter` then lights the footer's party
/// button. Nothing more in a scene without the party's panel.
void Open(void (PartyEditManager::*page)(), bool marksFooter);
/// The level-up page on that unit, the footer's party button lit.
void OpenBuildup(std::shared_ptr<CharaParam> unit);

} // namespace PartyArea
} // namespace drevan
