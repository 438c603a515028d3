// Checks of the developers' tools.

#include "devtools/battle_tracker.h"
#include "driver/client.h"
#include "driver/command.h"

namespace drevan::drive {
namespace {

const Command expectTracked("expect-tracked TEXT [within=TIME]",
                            "waits until an entry of the battle tracker's log holds the text",
                            [](Client& client, const Line& line) {
                                const std::string& wanted = line.words[0].text;
                                const auto holds = [&] {
                                    return std::ranges::any_of(BattleTracker::DumpList(),
                                                               [&](const std::string& entry) {
                                                                   return entry.find(wanted) != std::string::npos;
                                                               });
                                };
                                if (!client.WaitUntil(Client::Patience(line), holds)) {
                                    throw Failure("the battle tracker's log holds no entry with " + wanted);
                                }
                            });

} // namespace
} // namespace drevan::drive
