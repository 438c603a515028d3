#pragma once

#include "engine/core/callback.h"
#include "engine/core/function_ref.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "ui/pages/dialog_layer.h"

namespace drevan {

class Component;
class DialogBase;
class Scene;
class UIBase;

/// Every dialog open over the pages, and the one place that decides which of them the back key reaches.
///
/// They lie on layers of one kind, each in the order its dialogs opened. The web pages' dialogs and the
/// system's stand in every scene (the title, a battle, the result), so their layers are kept here for the run:
/// `WebViewDialogManager` and `DialogManager` put their dialogs on them as they open and take them off as they go.
/// The dialogs over the home scene's screens lie on its stack's layer (`ScreenStack`, reached through
/// `PageNavigator::Screens()`), which goes with the scene. A page's own small panels that open as dialogs in its
/// scene (a result's) lie on a fourth layer while they are shown; the back key passes them by, as their page hears it.
///
/// The back key tries them from the top down, once a frame:
/// 1. the web pages' topmost shown dialog, unless it is closing: one sliding out passes the key to what lies under it;
/// 2. the system's topmost shown dialog (during a download only an error dialog hears it, and nothing under it
///    does). One fading out holds the press, as it holds taps, and the press acts once it has gone (`HoldBackKey`);
/// 3. the overlay (`SetBackKeyOverlay`);
/// 4. for a panel that is one of the stack's screens, the stack: nothing unless that screen is on top and its page
///    shown, then the layer's oldest dialog (which may spend it on something of its own, `LayerDialog::TakeBackKey`),
///    else the screen. Any other panel has the key itself.
class OpenDialogs : public Service {
public:
    static OpenDialogs& Get() { return GetService<OpenDialogs>(); }

    /// The web pages' dialogs, oldest first.
    DialogLayer<DialogBase>& WebPages() { return _webPages; }
    /// The system's dialogs (the factories' of `DialogManager`), oldest first.
    DialogLayer<DialogBase>& System() { return _system; }

    /// The panels that pages show as dialogs in their own scenes, oldest first: each is on it while it is shown.
    DialogLayer<Component>& Panels() { return _panels; }
    /// Whether one of those panels of `scene` is shown: what is drawn in front of the interface keeps out of its way.
    bool IsPanelShown(const Scene& scene) const;

    /// The last web page's dialog opened that is shown and that `accept` takes, closing ones included.
    Ref<DialogBase> TopWebPage(FunctionRef<bool(DialogBase&)> accept);
    /// The system's dialog that is shown, taken by `accept`, and drawn over the others, closing ones included. Places
    /// are compared within each canvas's children, and as plain numbers across the canvases.
    Ref<DialogBase> TopSystem(FunctionRef<bool(DialogBase&)> accept) const;

    /// Whether a web page's dialog or a system's dialog is shown, closing ones included: the pages under them are not
    /// at rest.
    bool IsAnyShown();

    /// The web page's dialog and then the system's dialog that the back key reaches, as above; none when it would go
    /// past them.
    Ref<DialogBase> WebPageForBackKey();
    Ref<DialogBase> SystemForBackKey(bool downloading) const;

    /// The back key for the dialogs over every page, and the overlay: true when one of them took it, or when it was
    /// taken in this frame already (every active panel offers the same press).
    bool TakeBackKey();
    /// The back key as `panel` hears it: true when a dialog, the overlay or the screens' stack took it; false leaves
    /// it to the panel.
    bool TakeBackKey(UIBase& panel);

    /// The back key of this frame has done its work elsewhere: nothing else hears it.
    void UseBackKeyInThisFrame();

    /// A press is never lost to a system dialog going: one pressed while it fades out, or while the page that its
    /// close action opened is still coming in (`HoldBackKeyAfterDialog`), is held and pressed again once the pages
    /// hear the key (`PressHeldBackKey`), at most a second after it came and in the scene it came in.
    void HoldBackKey();
    /// Holds the press of a panel that is not hearing the key only because its host has just changed its page, when
    /// a system dialog went within that change.
    void HoldBackKeyAfterDialog();
    /// Presses the held key again, as the back key of the next frame, for a panel that hears the key now, once no
    /// system dialog fades out.
    void PressHeldBackKey();
    /// A press heard now makes the held one needless.
    void SpendHeldBackKey() { _heldBackKeyFrame = -1; }
    /// The manager's close of a system dialog.
    void NoteSystemDialogGone();
    static constexpr int kHeldBackKeyFrames = 60;
    void SetBackKeyOverlay(Callback<bool()> take) { _overlay = std::move(take); }

private:
    DialogLayer<DialogBase> _webPages;
    DialogLayer<DialogBase> _system;
    DialogLayer<Component> _panels;
    Callback<bool()> _overlay;
    int _backKeyFrame = -1;
    /// The frame of the press held, -1 for none.
    int _heldBackKeyFrame = -1;
    /// `Scenes::changes()` when it was held: a press for a scene that has gone is dropped.
    int _heldBackKeyScenes = -1;
    int _systemGoneFrame = -1;
};

} // namespace drevan
