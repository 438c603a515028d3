#pragma once

#include <memory>
#include <string>

#include "api/records.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace drevan {

class SceneObject;
struct Response_login_startup;

/// All that the API client does to the screens and asks of them. Tests of the client put another in its place.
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

    static GameLink& Get();
    /// Until the engine ends.
    static void Replace(std::unique_ptr<GameLink> link);

    virtual ~GameLink() = default;

    /// The dialog's object; empty when none could be made.
    virtual Ref<SceneObject> ShowDialog(const Dialog& dialog);
    virtual void PressDialogButton(SceneObject& dialog);
    /// Takes the loading screen out of a dialog's way.
    virtual void HideLoadingScreen();
    /// Covers the screen at once, before a change of scene.
    virtual void FadeOut();

    virtual void ChangeScene(const std::string& from, Place to);
    virtual void Reload(Page page);

    virtual void ApplyUpdateNotice(const UpdateNotice& notice);
    /// The agreements and notices of a start-up.
    virtual void ApplyStartup(const Response_login_startup& response);
    virtual Tutorial tutorial() const;
};

} // namespace drevan
