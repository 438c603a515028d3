#pragma once

#include "data/save/party_mode.h"
#include "engine/core/callback.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/home_modes.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/scene_interface.h"

#include <optional>

namespace drevan {

enum class EventCategory;

/// The doors of the quest hub's top, its own buttons, each into the hub of one kind of battle.
enum class HubDoor { Story, Event, PvP, RaidBoss, AreaFight };

/// A mode of the quest hub, declared with a constant `QuestModeEntry::Maker` in the source of the panel that shows it
/// (the story's chapters, the events, a mode's top): changing the hub's mode opens the entry of the new one, and the
/// hub has the mode while the entry's panel is in the scene. A mode that only other pages show (the PvP top's menus)
/// may declare its back key alone, without `open`: the hub then shows nothing of its own for it and does not have it.
struct QuestModeEntry {
    QuestMode mode = QuestMode::Top;
    /// Whether this scene holds the panel; always, without.
    Callback<bool()> present;
    /// Sets the panel up and asks the page host for its page; without `isTransit`, a mode that another page change
    /// shows sets itself up only.
    Callback<void(bool isTransit)> open;
    /// The back key (and the back of the hub's header) in this mode; nothing without.
    Callback<void()> back;
    /// The event whose hub this mode is: a return to the home scene that asks for the mode first goes through the
    /// invasion's state (`returnTo`), and a ward of that event leads here.
    std::optional<EventCategory> eventHub;
    /// How a return to the home scene opens this mode when it asks for it first (`HomeInfo::firstDispMode`); without,
    /// the hub changes to it and the request is spent.
    Callback<void()> returnTo;
    /// Whether a link may jump straight to this mode (`HomeManager::DirectPageJump`).
    bool jumpable = false;
    /// The door of the hub's top into this mode, greyed out while the hub does not have it.
    std::optional<HubDoor> door;
    /// What that door does (the mode's data asked for again, a sound), which is also how another page enters the mode
    /// as the door does; without, the door changes the hub to the mode.
    Callback<void()> enter;
    /// The past seasons of this event's hub, opened from elsewhere than its top with that way back.
    Callback<void(Callback<void()> back)> history;

    /// Registers a mode: a constant in the panel's source file.
    struct Maker {
        explicit Maker(QuestModeEntry entry);
    };
};

/// Null for a mode that nothing registered: the hub shows nothing of its own for it.
const QuestModeEntry* FindQuestMode(QuestMode mode);
/// Null for a category that no mode is the hub of.
const QuestModeEntry* FindEventHub(EventCategory category);
/// Null for a door that no mode declares.
const QuestModeEntry* FindHubDoor(HubDoor door);
/// What the hub top's door does: the mode's own way in, or the page host's change to the mode; nothing for a door
/// that no mode declares.
void EnterThroughDoor(HubDoor door);

/// The entry of a mode shown by the scene's one `T` (`AreaPanel`): the mode is there while the panel is, and `open`
/// sets the panel up with the page host at hand; the rest of `entry` as it is given.
template <class T>
QuestModeEntry PanelMode(QuestModeEntry entry, void (*open)(T& panel, PageNavigator& host)) {
    entry.present = [] { return bool(AreaPanel<T>()); };
    entry.open = [open](bool) {
        if (const Ref<T> panel = AreaPanel<T>(); panel && PageNavigator::IsExist()) {
            open(*panel, PageNavigator::Instance());
        }
    };
    return entry;
}

/// A back key that the scene's one `T` takes; nothing without the panel.
template <class T>
Callback<void()> PanelBack(void (T::*back)()) {
    return [back] {
        if (const Ref<T> panel = AreaPanel<T>()) {
            ((*panel).*back)();
        }
    };
}

/// The entry of a mode whose page is one of several that the scene's one `T` holds (`AreaPanel`): the mode is there
/// while `T` holds that page (`holds`), and `open` sets it up; the rest of `entry` as it is given.
template <class T>
QuestModeEntry PagesMode(QuestModeEntry entry, bool (T::*holds)() const, void (T::*open)()) {
    entry.present = [holds] {
        const Ref<T> pages = AreaPanel<T>();
        return pages && ((*pages).*holds)();
    };
    entry.open = [open](bool) {
        if (const Ref<T> pages = AreaPanel<T>()) {
            ((*pages).*open)();
        }
    };
    return entry;
}

/// The quest hub as the panels of its modes reach it: what their buttons do there. The hub registers itself while it
/// is in the scene.
class QuestHub : public SceneInterface<QuestHub> {
public:
    /// The back of the story's and the events' pages: to the hub's top.
    virtual void OnClickChangeButton() = 0;
    /// The back of a mode's top, which each mode leads where it came from.
    virtual void OnClickBackButton() = 0;
    /// A story episode was chosen: its party next.
    virtual void OnSelectStoryQuest() = 0;
    /// The event hub leaves by itself: only the mode changes.
    virtual void ResetMode() = 0;
    /// The event hub's banner could not be shown.
    virtual void OnBannerError() = 0;
    /// The mode shown, and the one it was entered from: a party selection and the catalogue are never where a visit
    /// started, so that from them it stays the mode the visit began in.
    virtual QuestMode questMode() const = 0;
    virtual QuestMode beforeMode() const = 0;

    /// What a feature's party selection does where the hub's own would not; each left empty is the hub's.
    struct PartyWay {
        /// The start once the party is chosen and saved.
        Callback<void()> launch;
        /// The back of the party page; the hub's leads to the mode the visit began in.
        Callback<void()> back;
        /// After a save that started nothing; the hub's leads to the story.
        Callback<void()> saved;
    };
    /// The party selection in that mode, on fresh copies of the parties; `keepsDeck` shows the deck shown last.
    virtual void SelectParty(PartyMode mode, bool keepsDeck, PartyWay way) = 0;

    /// For a panel's button: that action of the hub in the scene, nothing without one.
    static Callback<void()> Action(void (QuestHub::*action)()) {
        return [action] {
            if (IsExist()) {
                (Instance().*action)();
            }
        };
    }

protected:
    ~QuestHub() = default;
};

} // namespace drevan
