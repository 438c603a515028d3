#pragma once

/// What every kind of window plays, through the `UiSoundLink`. They are silent where there is no hub.
namespace drevan::DialogSounds {

void PlayOpen();
void PlayClose();
/// For a choice that is made, not a window that is left.
void PlayOk();

} // namespace drevan::DialogSounds
