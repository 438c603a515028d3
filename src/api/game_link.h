#pragma once

#include <memory>
#include <string>

#include "api/records.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace drevan {

class SceneObject;
struct Response_login_startup;

/// All that the API client does to the screens and asks of them. The client lies below every screen and names none:
/// the screens register the link that does it (`GameLink::Maker`), and tests of the client put another in its place.
class GameLink {
public:
    enum class Place { Title, Home };
    /// What can be opened afresh without the title.
    enum class Page { WholeHome, HomeTop, FriendTop, PvpTop, Invasion };

    struct Dialog {
        std::string title = {};
        std::string message = {};
        std::string button = {};
        Callback<void()> onButton = {};
        /// A second button, to the right, when it has a text.
        std::string rightButton = {};
        Callback<void()> onRightButton = {};
        bool tall = false;
    };

    struct Tutorial {
        bool isUser = false;
        bool isPlaying = false;
        int playingId = 0;
        bool isDrawing = false;
    };

    /// A constant in the screens' own source file: each run of the engine makes its link with `make` on first use.
    struct Maker {
        explicit Maker(std::unique_ptr<GameLink> (*make)());
    };

    /// Throws when no screens registered a link and none was put in place.
    static GameLink& Get();
    /// Until the engine ends.
    static void Replace(std::unique_ptr<GameLink> link);

    virtual ~GameLink() = default;

    /// The dialog's object; empty when none could be made.
    virtual Ref<SceneObject> ShowDialog(const Dialog& dialog) = 0;
    virtual void PressDialogButton(SceneObject& dialog) = 0;
    /// Takes the loading screen out of a dialog's way.
    virtual void HideLoadingScreen() = 0;
    /// Covers the screen at once, before a change of scene.
    virtual void FadeOut() = 0;

    virtual void ChangeScene(const std::string& from, Place to) = 0;
    virtual void Reload(Page page) = 0;

    virtual void ApplyUpdateNotice(const UpdateNotice& notice) = 0;
    /// The agreements and notices of a start-up.
    virtual void ApplyStartup(const Response_login_startup& response) = 0;
    virtual Tutorial tutorial() const = 0;
};

} // namespace drevan
