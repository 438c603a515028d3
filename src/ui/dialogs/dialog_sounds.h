#pragma once

/// What every kind of window plays. They are silent where there is no hub.
namespace drevan::DialogSounds {

void PlayOpen();
void PlayClose();

} // namespace drevan::DialogSounds
