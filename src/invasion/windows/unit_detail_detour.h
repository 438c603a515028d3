#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace drevan {

class BaseInvasionDialog;
class CharaParamBase;
class Image;

/// A unit's page over the invasion's windows: a detour that the stack's screens wait through, and whose back comes
/// back to them. Plays the OK sound; without a unit's page in the scene nothing more. `openCallback` runs before the
/// page shows, and `closeCallback`, when given, is its back in place of the page before it.
void ToUnitDetail(const CharaParamBase& unit, Callback<void()> openCallback, Callback<void()> closeCallback);

/// A unit's page over a list dialog: the dialog and the dim behind it go while the page is up and come again, without
/// home's footer, when it closes; the dialog keeps its place on the dialog layer meanwhile. The page's back is the
/// dialog's: the page has gone back to where it was opened from already, and a second step back would land on the
/// unit's page, empty, and leave the player there.
void ToUnitDetailOver(BaseInvasionDialog& dialog, Ref<Image> dim, const CharaParamBase& unit);

} // namespace drevan
