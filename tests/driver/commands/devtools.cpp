// Checks of the developers' tools, which the release build leaves out.

#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/battle_tracker.h"
#include "devtools/sound_test.h"
#include "driver/client.h"
#include "driver/command.h"
#include "driver/target.h"
#include "engine/scene/scene.h"

namespace drevan::drive {
namespace {

// Registers two commands that ask a developers' tool for its state until a condition holds. Both
// hand a predicate to WaitUntil with the patience read from the line, and throw a Failure naming
// the word they looked for when it gives up. They only read the tools, so other lines must cause
// what they wait for. With DREVAN_DEVTOOLS off neither command is registered, and a script that
// uses them has nothing to call.
const Command expectTracked("expect-tracked TEXT [within=TIME]",
                            "waits until an entry of the battle tracker's log holds the text, or a key's words",
                            [](Client& client, const Line& line) {
                                const Word& wanted = line.words[0];
                                const auto holds = [&] {
                                    // The log is dumped afresh at each check, so entries written
                                    // during the wait count. Entries from before this line count
                                    // too, since no starting point is remembered.
                                    return std::ranges::any_of(
                                        BattleTracker::DumpList(),
                                        [&](const std::string& entry) { return HoldsWords(wanted, entry); });
                                };
                                if (!client.WaitUntil(Client::Patience(line), holds)) {
                                    throw Failure("the battle tracker's log holds no entry with " + wanted.text);
                                }
                            });

const Command expectSoundTest("expect-sound-test SHEET [within=TIME]",
                              "waits until the sound test's row of that cue sheet sounds the cue it played last",
                              [](Client& client, const Line& line) {
                                  const std::string& sheet = line.words[0].text;
                                  const auto sounds = [&] {
                                      // Looks the rows up again at each check, so one that appears
                                      // during the wait is found.
                                      return std::ranges::any_of(
                                          Scenes::FindComponents<SoundTestItem>(), [&](const Ref<SoundTestItem>& item) {
                                              // Both must hold for the same row: another sheet's
                                              // row that plays does not satisfy the line.
                                              return item->sheetName() == sheet && item->IsPlaying();
                                          });
                                  };
                                  if (!client.WaitUntil(Client::Patience(line), sounds)) {
                                      throw Failure("the sound test plays nothing of " + sheet);
                                  }
                              });

} // namespace
} // namespace drevan::drive

#endif
