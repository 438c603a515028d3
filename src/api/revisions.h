#pragma once

// The server names the revisions of its assets and master tables in every answer. When one changes the client has to
// go back to the title and load again, but not in the middle of a battle or of the tutorial.
namespace drevan::QvApi {

void ResetUpdateRevision();
/// Takes over the revisions of the last answer, and tells whether a change has been seen since the reset.
bool UpdateRevision();
/// Whether a change has been seen and may interrupt the player now.
bool CheckUpdateRevision();
bool CheckUpdateRevision(bool isUpdateRevision);
bool IsRevisionUpdateScene();

} // namespace drevan::QvApi
