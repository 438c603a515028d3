#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/pvp.h"

namespace drevan {

class AllAlphaAnimation;

/// A PvP notice that covers the whole home screen: a page of its own mode, not a dialog. It fades in, and its OK and
/// No buttons run the actions it was opened with. A page derived from it answers only to its own mode.
class PvPDialog : public HomeUIBase {
public:
    /// Keeps the actions and has the home scene change to that mode, whose pages then open.
    void Open(Callback<void()> buttonCallBack, Callback<void()> buttonNoCallBack, TransitMode transitMode);

    void Open() override;
    bool isOnTransitMode(TransitMode) const override { return true; }
    /// No when it has that action, else OK when it has that one.
    void BackKeyClose() override;

    void OnClickOk();
    void OnClickNo();
    /// Shows the header and footer again; the page stays until the action changes it.
    void OnClickClose();

protected:
    Ref<AllAlphaAnimation> _alphaAnim;
    Callback<void()> _buttonCallBack;
    Callback<void()> _buttonNoCallback;

private:
    COMPONENT(PvPDialog, HomeUIBase);
};

/// A notice page of one mode of the PvP block.
#define DREVAN_PVP_DIALOG_PAGE(Name, Mode)                                                                             \
    class Name : public PvPDialog {                                                                                    \
    public:                                                                                                            \
        bool isOnTransitMode(TransitMode mode) const override {                                                        \
            return mode == transit::Mode;                                                                              \
        }                                                                                                              \
                                                                                                                       \
    private:                                                                                                           \
        COMPONENT(Name, PvPDialog);                                                                                    \
    }

DREVAN_PVP_DIALOG_PAGE(PvPAreaDialogPage, PvP_PvPAreaDialog);
DREVAN_PVP_DIALOG_PAGE(PvPSoulWarningDialogPage, PvP_SoulWarningDialog);
DREVAN_PVP_DIALOG_PAGE(PvPRescueDialogPage, PvP_PvPRescueDialog);
DREVAN_PVP_DIALOG_PAGE(PvPEscapeDialog, PvP_EscapeDialog);
DREVAN_PVP_DIALOG_PAGE(PvPResurrectionBonusDialog, PvP_ResurrectionBonusDialog);
DREVAN_PVP_DIALOG_PAGE(PvPSpecialEscapeDialogPage, PvP_SpecialEscapeDialog);
DREVAN_PVP_DIALOG_PAGE(PvPRebootDialog, PvP_RebootDialog);
DREVAN_PVP_DIALOG_PAGE(PvPRebootPenaltyDialog, PvP_RebootPenaltyDialog);
DREVAN_PVP_DIALOG_PAGE(PvPRescueBonusDialog, PvP_RescueBonusDialog);
DREVAN_PVP_DIALOG_PAGE(PvPAreaInfoDialogPage, PvP_PvPAreaInfoDialog);

} // namespace drevan
